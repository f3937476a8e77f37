#pragma once
// The program's adapter to the analytics service SDK
// (Engine::Sdk::Analytics): turns user properties and parameter dictionaries
// into typed SDK calls.
// - User properties: each entry, in order, as its value's JSON text.
// - The list form: 64-bit and 32-bit integers become integer parameters,
//   texts text parameters, doubles and floats double parameters; anything
//   else (bool, none, other objects) a text parameter holding its JSON text.
#include <cstdint>
#include <string>
#include <string_view>

#include "services/Core/AnalyticServices/Data/AnalyticValue.hpp"

namespace ServiceImplementation::FirebaseAnalyticTracker::FirebaseAnalytics {

using Core::AnalyticServices::Data::AnalyticDictionary;

void SetUserId(std::string_view userId);
void SetUserProperty(const AnalyticDictionary& changedProps);
void LogEvent(std::string_view eventName);
void LogEvent(std::string_view eventName, std::string_view parameterName, std::int64_t value);
void LogEvent(std::string_view eventName, std::string_view parameterName, std::int32_t value);
void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view value);
void LogEvent(std::string_view eventName, std::string_view parameterName, double value);
void LogEvent(std::string_view eventName, std::string_view parameterName, float value);
void LogEvent(std::string_view eventName, const AnalyticDictionary& parameters);

}  // namespace ServiceImplementation::FirebaseAnalyticTracker::FirebaseAnalytics
