/*
 * Formats the invalid-key message and keeps both parts, so handlers can read them without parsing
 * the text.
 */
#include "engine/Assets/AssetErrors.hpp"

#include <fmt/format.h>

namespace Engine::Assets {

InvalidKeyException::InvalidKeyException(std::string_view key, std::string_view typeName)
    : std::runtime_error(fmt::format(fmt::runtime(MessageFormat), key, typeName)),
      key_(key),
      typeName_(typeName) {}

}  // namespace Engine::Assets
