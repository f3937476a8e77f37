/*
 * Turns each analytics call into one AnalyticsCall value and passes it to a virtual Record, which
 * decides where it goes: a list in memory or a JSON line in a log. The overloads differ only in
 * how they fill that value, so both destinations see the same data. ToJson gives the logged form,
 * with keys in the order they are assigned. Callers reach the current SDK through a single slot
 * shared by Current and Set.
 */
#include "engine/Sdk/Analytics.hpp"

#include <utility>

#include "engine/Sdk/SdkSlot.hpp"

namespace Engine::Sdk {

namespace {

// The value's key names its type, so a reader can tell a 32-bit 3 ("int32":3) from a 64-bit one
// ("int64":3).
nlohmann::ordered_json ParameterJson(const AnalyticsParameter& parameter) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["name"] = parameter.Name;
    std::visit(
        [&json](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::string>) {
                json["text"] = value;
            } else if constexpr (std::is_same_v<V, std::int32_t>) {
                json["int32"] = value;
            } else if constexpr (std::is_same_v<V, std::int64_t>) {
                json["int64"] = value;
            } else {
                // Only double is left of the variant's four types. A type added to AnalyticsValue
                // would land here too, so it needs its own branch above.
                json["double"] = value;
            }
        },
        parameter.Value);
    return json;
}

}  // namespace

nlohmann::ordered_json ToJson(const AnalyticsCall& call) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    switch (call.Kind) {
        case AnalyticsCallKind::SetUserId:
            json["call"] = "SetUserId";
            json["userId"] = call.Value;
            break;
        case AnalyticsCallKind::SetUserProperty:
            json["call"] = "SetUserProperty";
            json["name"] = call.Name;
            json["value"] = call.Value;
            break;
        case AnalyticsCallKind::LogEvent:
            json["call"] = "LogEvent";
            json["event"] = call.Name;
            break;
        case AnalyticsCallKind::LogEventWithParameter:
            // The three event kinds share the call name "LogEvent"; a reader tells them apart by
            // "parameter", "parameters" or neither.
            json["call"] = "LogEvent";
            json["event"] = call.Name;
            // A hand-built call of this kind with no parameter writes null instead of reading the
            // front of an empty vector.
            json["parameter"] =
                call.Parameters.empty() ? nlohmann::ordered_json() : ParameterJson(call.Parameters.front());
            break;
        case AnalyticsCallKind::LogEventWithParameters: {
            json["call"] = "LogEvent";
            json["event"] = call.Name;
            // Starting from an explicit array makes an empty list come out as [] rather than null.
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const AnalyticsParameter& parameter : call.Parameters)
                list.push_back(ParameterJson(parameter));
            json["parameters"] = std::move(list);
            break;
        }
    }
    return json;
}

void AnalyticsCallSink::SetUserId(std::string_view userId) {
    // The fields are positional: Kind, Name, Value, Parameters. The user id goes into Value and
    // Name stays empty, which is where ToJson looks for it.
    Record({AnalyticsCallKind::SetUserId, {}, std::string(userId), {}});
}

void AnalyticsCallSink::SetUserProperty(std::string_view name, std::string_view value) {
    Record({AnalyticsCallKind::SetUserProperty, std::string(name), std::string(value), {}});
}

void AnalyticsCallSink::LogEvent(std::string_view name) {
    Record({AnalyticsCallKind::LogEvent, std::string(name), {}, {}});
}

void AnalyticsCallSink::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    // The text is copied into an owned string, so the recorded call does not depend on the
    // caller's buffer.
    LogOne(name, parameter, std::string(value));
}

void AnalyticsCallSink::LogEvent(std::string_view name, std::string_view parameter, std::int32_t value) {
    LogOne(name, parameter, value);
}

void AnalyticsCallSink::LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
    LogOne(name, parameter, value);
}

void AnalyticsCallSink::LogEvent(std::string_view name, std::string_view parameter, double value) {
    LogOne(name, parameter, value);
}

void AnalyticsCallSink::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    // The call holds its own copy of the list, so the widening below leaves the caller's vector
    // untouched.
    AnalyticsCall call{AnalyticsCallKind::LogEventWithParameters, std::string(name), {}, parameters};
    for (AnalyticsParameter& parameter : call.Parameters) {
        if (const auto* narrow = std::get_if<std::int32_t>(&parameter.Value)) {
            // The cast reads the number through narrow before the assignment replaces the
            // variant's content; narrow must not be used after it.
            parameter.Value = static_cast<std::int64_t>(*narrow);
        }
    }
    Record(std::move(call));
}

// Unlike the list form, this keeps the value's type: a 32-bit integer stays 32-bit.
void AnalyticsCallSink::LogOne(std::string_view name, std::string_view parameter, AnalyticsValue value) {
    AnalyticsCall call{AnalyticsCallKind::LogEventWithParameter, std::string(name), {}, {}};
    call.Parameters.push_back({std::string(parameter), std::move(value)});
    Record(std::move(call));
}

std::vector<AnalyticsCall> RecordingAnalyticsSdk::Calls() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so later calls or a Clear do not change what the caller
    // holds.
    return calls_;
}

void RecordingAnalyticsSdk::Clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void RecordingAnalyticsSdk::Record(AnalyticsCall call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

DesktopAnalyticsSdk::DesktopAnalyticsSdk() : log_(std::string(FileName)) {}

void DesktopAnalyticsSdk::Record(AnalyticsCall call) {
    log_.Append(ToJson(call));
}

namespace {

// The slot is built on first use, not at program start, and lives in one function so that Current
// and Set work on the same one. The lambda supplies the desktop SDK.
SdkSlot<IAnalyticsSdk>& AnalyticsSlot() {
    static SdkSlot<IAnalyticsSdk> slot(
        [] { return std::shared_ptr<IAnalyticsSdk>(std::make_shared<DesktopAnalyticsSdk>()); });
    return slot;
}

}  // namespace

// The caller shares ownership, so an SDK it holds stays alive after Set installs another. Code
// that keeps the pointer goes on talking to the old one.
std::shared_ptr<IAnalyticsSdk> Analytics::Current() {
    return AnalyticsSlot().Current();
}

void Analytics::Set(std::shared_ptr<IAnalyticsSdk> sdk) {
    AnalyticsSlot().Set(std::move(sdk));
}

}  // namespace Engine::Sdk
