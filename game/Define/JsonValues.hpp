#pragma once
// Strict reading of the plain values in level files, shared by the records'
// from_json functions. Errors are Engine::FormatException with a short,
// printable quote of the offending value.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Core/Errors.hpp"

namespace Velmora::Tappel::JsonValues {

// The value's JSON text, cut to a readable length.
std::string Quote(const nlohmann::ordered_json& value);

// A JSON integer within the signed 32-bit range (1.0 and "1" are refused).
std::int32_t ReadInt32(const nlohmann::ordered_json& value);

// Runs read() and prefixes any Engine::FormatException it throws with the
// member path ("ArrayBox[2]: ..."), so nested errors name where they are.
template <typename Read>
void Within(const std::string& path, Read&& read) {
    try {
        read();
    } catch (const Engine::FormatException& error) {
        throw Engine::FormatException(path + ": " + error.what());
    }
}

}  // namespace Velmora::Tappel::JsonValues
