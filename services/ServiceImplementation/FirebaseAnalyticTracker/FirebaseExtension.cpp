/*
 * Checks names and values by fixed rules, without state or side effects, and returns a text that
 * callers compare with Valid.
 */
#include "services/ServiceImplementation/FirebaseAnalyticTracker/FirebaseExtension.hpp"

#include "engine/Text/Utf16.hpp"

namespace ServiceImplementation::FirebaseAnalyticTracker::FirebaseExtension {

namespace {
// The ranges are spelled out so that the result does not depend on the locale.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string IsNameValid(std::optional<std::string_view> name) {
    if (!name) return "Name is null";
    // The limit is inclusive: 40 units pass, 41 fail.
    if (Engine::Utf16Length(*name) > MaxNameLength) return "Name is too long";
    // A non-ASCII first character may be a letter; the next rule refuses it.
    if (name->empty() || (static_cast<unsigned char>(name->front()) < 0x80 && !IsAsciiLetter(name->front())))
        return "Name does not start with letter";
    // Goes byte by byte, so every byte of a non-ASCII character fails.
    for (char c : *name)
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') return "Name contains special characters";
    // The comparison is case-sensitive: "ga_level" is refused, while "Ga_level" and "game" pass.
    for (std::string_view reserved : {"firebase_", "google_", "ga_"})
        if (name->starts_with(reserved)) return "Name is reserved from google";
    return std::string(Valid);
}

std::string IsParameterValueValid(const Core::AnalyticServices::Data::AnalyticValue& value) {
    // Returns before Text() is asked of a none value.
    if (value.IsNone()) return std::string(Valid);
    if (Engine::Utf16Length(value.Text()) > MaxValueLength) return "Parameter too long";
    return std::string(Valid);
}

}  // namespace ServiceImplementation::FirebaseAnalyticTracker::FirebaseExtension
