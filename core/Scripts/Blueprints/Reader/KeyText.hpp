#pragma once
// The text form of a table key in messages: a text as it is, a number in
// decimal, an enum by its name, anything else by its cell converter.
#include <string>
#include <type_traits>

#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "engine/Core/EnumInfo.hpp"

namespace Blueprints {

template <class TKey>
std::string KeyText(const TKey& key) {
    if constexpr (std::is_same_v<TKey, std::string>) {
        return key;
    } else if constexpr (std::is_same_v<TKey, bool>) {
        return key ? "True" : "False";
    } else if constexpr (std::is_integral_v<TKey>) {
        return std::to_string(key);
    } else if constexpr (Engine::DeclaredEnum<TKey>) {
        return Engine::EnumInfo<TKey>::ToString(key);
    } else {
        return CsvUtils::TypeConverters().template GetConverter<TKey>()->ConvertToString(
            key, Engine::Reflection::TypeIdOf<TKey>());
    }
}

}  // namespace Blueprints
