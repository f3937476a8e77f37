#include "core/Scripts/Blueprints/Converters/VectorConverters.hpp"

#include <array>
#include <string>

#include "core/Scripts/Blueprints/Converters/CollectionConverters.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Text/NumberFormat.hpp"
#include "engine/Text/NumberParse.hpp"

namespace Blueprints {

namespace {

template <std::size_t N>
std::array<float, N> Components(std::string_view text, char delimiter) {
    const auto parts = SplitPlain(text, delimiter);
    if (parts.size() < N)
        throw Engine::FormatException("The vector '" + std::string(text) + "' needs " + std::to_string(N) +
                                      " components separated by '" + std::string(1, delimiter) + "'.");
    std::array<float, N> components{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto value = Engine::Numbers::TryParseFloat(parts[i]);
        if (!value)
            throw Engine::FormatException("The vector component '" + std::string(parts[i]) +
                                          "' is not a number.");
        components[i] = *value;
    }
    return components;
}

}  // namespace

std::any Vector2TextConverter::ConvertFromString(std::string_view text, TypeId) const {
    if (text.empty()) return {};
    const auto c = Components<2>(text, delimiter);
    return Engine::Vector2(c[0], c[1]);
}

std::string Vector2TextConverter::ConvertToString(const std::any& value, TypeId type) const {
    const auto* vector = std::any_cast<Engine::Vector2>(&value);
    if (vector == nullptr) return DefaultTypeConverter::ConvertToString(value, type);
    return Engine::Numbers::ToText(vector->X) + delimiter + Engine::Numbers::ToText(vector->Y);
}

std::any Vector3TextConverter::ConvertFromString(std::string_view text, TypeId) const {
    if (text.empty()) return {};
    const auto c = Components<3>(text, delimiter);
    return Engine::Vector3(c[0], c[1], c[2]);
}

std::string Vector3TextConverter::ConvertToString(const std::any& value, TypeId type) const {
    const auto* vector = std::any_cast<Engine::Vector3>(&value);
    if (vector == nullptr) return DefaultTypeConverter::ConvertToString(value, type);
    return Engine::Numbers::ToText(vector->X) + delimiter + Engine::Numbers::ToText(vector->Y) + delimiter +
           Engine::Numbers::ToText(vector->Z);
}

}  // namespace Blueprints
