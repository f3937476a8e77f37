#pragma once
// The analytics service's naming limits, checked before anything is sent.
// Each check answers "Valid" or the reason.
//
// Names (events and parameters), first failing rule wins: none "Name is
// null"; more than 40 UTF-16 units "Name is too long"; empty or not starting
// with a letter "Name does not start with letter"; anything but ASCII letters,
// digits and underscores "Name contains special characters"; beginning with
// "firebase_", "google_" or "ga_" "Name is reserved from google".
// Values: none is valid; a text form longer than 100 UTF-16 units is
// "Parameter too long".
#include <optional>
#include <string>
#include <string_view>

#include "services/Core/AnalyticServices/Data/AnalyticValue.hpp"

namespace ServiceImplementation::FirebaseAnalyticTracker::FirebaseExtension {

inline constexpr std::string_view Valid = "Valid";
inline constexpr std::size_t MaxNameLength = 40;
inline constexpr std::size_t MaxValueLength = 100;

std::string IsNameValid(std::optional<std::string_view> name);
std::string IsParameterValueValid(const Core::AnalyticServices::Data::AnalyticValue& value);

}  // namespace ServiceImplementation::FirebaseAnalyticTracker::FirebaseExtension
