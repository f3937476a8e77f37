/*
 * Takes events and user properties from the tracker base and passes them to the FirebaseAnalytics
 * functions. An event goes through the name check, then the parameter checks, and only then is a
 * send form chosen by the number of parameters: none, one typed value, or a list. The optional
 * customization object supplies the ignored events and renamed keys that the base asks for.
 */
#include "services/ServiceImplementation/FirebaseAnalyticTracker/FirebaseAnalyticTracker.hpp"

#include <fmt/format.h>

#include "engine/Console/Console.hpp"
#include "services/ServiceImplementation/FirebaseAnalyticTracker/FirebaseAnalytics.hpp"
#include "services/ServiceImplementation/FirebaseAnalyticTracker/FirebaseExtension.hpp"

namespace ServiceImplementation::FirebaseAnalyticTracker {

using Data::AnalyticDictionary;
using Data::AnalyticValue;

// BeginSetup runs in this body, not in the base constructor, because by now customization_ and
// trackerReady_ are built and virtual calls reach this class's overrides.
FirebaseAnalyticTracker::FirebaseAnalyticTracker(
    std::shared_ptr<Engine::DI::SignalBus> signalBus,
    std::shared_ptr<Core::AnalyticServices::AnalyticConfig> analyticConfig,
    std::shared_ptr<Data::AnalyticsEventCustomizationConfig> customization, Engine::DI::DiContainer& container)
    : BaseTracker(std::move(signalBus), std::move(analyticConfig), container.Registry()),
      customization_(std::move(customization)) {
    BeginSetup();
}

// Null means that no customization was supplied. Otherwise the pointer leads into the object that
// customization_ keeps alive, so it must not be kept beyond this tracker.
const Data::EventTypeSet* FirebaseAnalyticTracker::IgnoreEvents() const {
    return customization_ ? &customization_->IgnoreEvents : nullptr;
}

const Data::EventNameMap* FirebaseAnalyticTracker::CustomEventKeys() const {
    return customization_ ? &customization_->CustomEventKeys : nullptr;
}

Engine::Async::Task<> FirebaseAnalyticTracker::TrackerSetup() {
    // There is nothing to wait for, so readiness is signalled before the coroutine returns.
    trackerReady_.TrySetResult(true);
    co_return;
}

void FirebaseAnalyticTracker::SetUserId(const std::string& userId) { FirebaseAnalytics::SetUserId(userId); }

void FirebaseAnalyticTracker::OnChangedProps(const AnalyticDictionary& changedProps) {
    FirebaseAnalytics::SetUserProperty(changedProps);
}

// Stops at the first failing entry, checking each key before its value, so one bad parameter
// rejects the whole event and later entries go unreported. An empty dictionary passes.
bool FirebaseAnalyticTracker::CheckConventions(const AnalyticDictionary& data) const {
    for (const auto& [key, value] : data) {
        const std::string nameCheck = FirebaseExtension::IsNameValid(key);
        if (nameCheck != FirebaseExtension::Valid) {
            // A none value is printed as empty text, so a bad key 1st without a value reads "[1st,
            // ]".
            const std::string entry = fmt::format("[{0}, {1}]", key, value.IsNone() ? std::string() : value.Text());
            Engine::Console::LogError(fmt::format("Parameter name error: {0} {1}", entry, nameCheck));
            return false;
        }
        const std::string valueCheck = FirebaseExtension::IsParameterValueValid(value);
        if (valueCheck != FirebaseExtension::Valid) {
            // A none value passes the value check, so Text() is called here only on a real value.
            Engine::Console::LogError(fmt::format("Parameter value error: {0} {1}", value.Text(), valueCheck));
            return false;
        }
    }
    return true;
}

void FirebaseAnalyticTracker::OnEvent(const std::string& name, const AnalyticDictionary* data) {
    const std::string nameCheck = FirebaseExtension::IsNameValid(name);
    if (nameCheck != FirebaseExtension::Valid) {
        Engine::Console::LogError("Event name error: " + name + " " + nameCheck);
        return;
    }
    // A null dictionary means an event without parameters and skips the parameter checks; an empty
    // one takes the longer way below but is also sent by name alone.
    if (data == nullptr) {
        FirebaseAnalytics::LogEvent(name);
        Engine::Console::Log("OnEvent - " + name);
        return;
    }
    if (!CheckConventions(*data)) return;
    Engine::Console::Log("OnEvent - " + name + " - " + Data::ToJsonText(*data));
    // Two or more parameters go as a list, so past the next test exactly one entry is left and
    // EntryAt(0) is valid.
    if (data->Count() >= 2) {
        FirebaseAnalytics::LogEvent(name, *data);
        return;
    }
    if (data->Count() == 0) {
        FirebaseAnalytics::LogEvent(name);
        return;
    }
    const auto& [parameter, value] = data->EntryAt(0);
    // The stored type picks the overload: a 32-bit 5 goes out as an integer, a float 1.5 is
    // widened to a double, and a bool falls through to the last branch as JSON text.
    if (const auto* i64 = value.Get<std::int64_t>())
        FirebaseAnalytics::LogEvent(name, parameter, *i64);
    else if (const auto* i32 = value.Get<std::int32_t>())
        FirebaseAnalytics::LogEvent(name, parameter, *i32);
    else if (const auto* text = value.Get<std::string>())
        FirebaseAnalytics::LogEvent(name, parameter, std::string_view(*text));
    else if (const auto* d = value.Get<double>())
        FirebaseAnalytics::LogEvent(name, parameter, *d);
    else if (const auto* f = value.Get<float>())
        FirebaseAnalytics::LogEvent(name, parameter, *f);
    else
        FirebaseAnalytics::LogEvent(name, parameter, std::string_view(value.JsonText()));
}

}  // namespace ServiceImplementation::FirebaseAnalyticTracker
