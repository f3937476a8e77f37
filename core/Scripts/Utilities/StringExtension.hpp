#pragma once
// Text conversions.
#include <string>
#include <string_view>

#include "core/Scripts/Utilities/ExtensionMethod.hpp"

namespace Tarnwell::Scripts::Utilities::StringExtension {

// The snake-case form of an identifier: every upper-case letter after the first
// character starts a new word ("LevelStart" gives "level_start", "URLOpened"
// gives "u_r_l_opened"); other characters pass unchanged. Letter case is ASCII
// only, whatever the process locale, so analytics names never change with the
// device's language.
std::string ToSnakeCase(std::string_view str);

// The JSON text of any object, as the serializer writes it.
template <class T>
std::string ToJson(const T& obj) {
    return ExtensionMethod::ToJson(obj);
}

}  // namespace Tarnwell::Scripts::Utilities::StringExtension
