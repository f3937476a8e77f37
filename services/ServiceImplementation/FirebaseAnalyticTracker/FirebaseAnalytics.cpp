/*
 * Passes each call on to the SDK object that Analytics::Current() returns, converting values to
 * types the SDK accepts. No state is kept here, and no name or length is checked: callers must do
 * that first, as FirebaseAnalyticTracker does for events.
 */
#include "services/ServiceImplementation/FirebaseAnalyticTracker/FirebaseAnalytics.hpp"

#include <vector>

#include "engine/Sdk/Analytics.hpp"

namespace ServiceImplementation::FirebaseAnalyticTracker::FirebaseAnalytics {

using Core::AnalyticServices::Data::AnalyticValue;
using Engine::Sdk::Analytics;

void SetUserId(std::string_view userId) { Analytics::Current()->SetUserId(userId); }

void SetUserProperty(const AnalyticDictionary& changedProps) {
    // Fetched once before the loop, so all the entries go to the same SDK object.
    auto sdk = Analytics::Current();
    for (const auto& [key, value] : changedProps) sdk->SetUserProperty(key, value.JsonText());
}

void LogEvent(std::string_view eventName) { Analytics::Current()->LogEvent(eventName); }

void LogEvent(std::string_view eventName, std::string_view parameterName, std::int64_t value) {
    Analytics::Current()->LogEvent(eventName, parameterName, value);
}

void LogEvent(std::string_view eventName, std::string_view parameterName, std::int32_t value) {
    Analytics::Current()->LogEvent(eventName, parameterName, value);
}

void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view value) {
    Analytics::Current()->LogEvent(eventName, parameterName, value);
}

void LogEvent(std::string_view eventName, std::string_view parameterName, double value) {
    Analytics::Current()->LogEvent(eventName, parameterName, value);
}

// The cast selects the double overload; without it the call would choose this same function again
// and recurse without end.
void LogEvent(std::string_view eventName, std::string_view parameterName, float value) {
    LogEvent(eventName, parameterName, static_cast<double>(value));
}

// Builds the whole parameter list first and sends it in one SDK call, keeping the dictionary's
// order. The type tests match those for a single parameter in OnEvent, so a change to one belongs
// in the other too.
void LogEvent(std::string_view eventName, const AnalyticDictionary& parameters) {
    std::vector<Engine::Sdk::AnalyticsParameter> list;
    list.reserve(parameters.Count());
    for (const auto& [key, value] : parameters) {
        Engine::Sdk::AnalyticsValue converted;
        if (const auto* i64 = value.Get<std::int64_t>())
            converted = *i64;
        else if (const auto* i32 = value.Get<std::int32_t>())
            converted = static_cast<std::int64_t>(*i32);
        else if (const auto* text = value.Get<std::string>())
            converted = *text;
        else if (const auto* d = value.Get<double>())
            converted = *d;
        else if (const auto* f = value.Get<float>())
            converted = static_cast<double>(*f);
        else
            converted = value.JsonText();
        // The converted value is moved because it is not used again; each turn of the loop starts
        // with a fresh one.
        list.push_back({key, std::move(converted)});
    }
    Analytics::Current()->LogEvent(eventName, list);
}

}  // namespace ServiceImplementation::FirebaseAnalyticTracker::FirebaseAnalytics
