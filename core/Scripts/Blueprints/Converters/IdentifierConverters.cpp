/*
 * Reads GUID cells with the engine's parser alone, and URI cells with a JSON fallback.
 */
#include "core/Scripts/Blueprints/Converters/IdentifierConverters.hpp"

#include <string>

#include "core/Scripts/Blueprints/Converters/Uri.hpp"
#include "engine/Core/Guid.hpp"
#include "engine/Text/Uri.hpp"

namespace Blueprints {

std::any GuidConverter::ConvertFromString(std::string_view text, TypeId) const {
    return Engine::Guid::Parse(text);
}

std::any UriConverter::ConvertFromString(std::string_view text, TypeId type) const {
    if (text.empty()) return {};
    // An absolute URI is kept as written, without JSON quotes; other non-empty text must be
    // readable as JSON.
    if (Engine::IsAbsoluteUri(text)) return Uri{std::string(text)};
    return DefaultTypeConverter::ConvertFromString(text, type);
}

}  // namespace Blueprints
