#pragma once
// The analytics service SDK, as the game calls it.
//
//     auto sdk = Engine::Sdk::Analytics::Current();
//     sdk->SetUserProperty("device_model", "\"PC\"");
//     sdk->LogEvent("level_start", "level", std::int32_t{3});
//     sdk->LogEvent("ad_shown", {{"placement", std::string("home")}, {"revenue", 0.02}});
//
// The one-parameter forms keep their value types apart (text, 32-bit, 64-bit,
// double); the list form has integer, double and text parameters, in order.
// On the desktop the service is not there: the stand-in appends every call as
// one JSON line to analytics.jsonl in the persistent-data folder. Tests install
// a RecordingAnalyticsSdk. Main thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Sdk/JsonLinesLog.hpp"

namespace Engine::Sdk {

// The value of an event parameter. The list form never holds a 32-bit integer:
// the SDK's list parameters are 64-bit, so such values are widened.
using AnalyticsValue = std::variant<std::string, std::int32_t, std::int64_t, double>;

struct AnalyticsParameter {
    std::string Name;
    AnalyticsValue Value;

    bool operator==(const AnalyticsParameter&) const = default;
};

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void SetUserId(std::string_view userId) = 0;
    // value is the property's JSON text ("\"text\"", 12, true, null).
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::int32_t value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, double value) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

enum class AnalyticsCallKind {
    SetUserId,
    SetUserProperty,
    LogEvent,               // no parameters
    LogEventWithParameter,  // the one-parameter form
    LogEventWithParameters  // the list form
};

// One call as the SDK received it.
struct AnalyticsCall {
    AnalyticsCallKind Kind = AnalyticsCallKind::LogEvent;
    std::string Name;   // the event or property name; empty for SetUserId
    std::string Value;  // the user id, or the property's JSON text
    std::vector<AnalyticsParameter> Parameters;

    bool operator==(const AnalyticsCall&) const = default;
};

// The call's JSON form, as the desktop log writes it:
//   {"call":"SetUserId","userId":"u1"}
//   {"call":"SetUserProperty","name":"device_model","value":"\"PC\""}
//   {"call":"LogEvent","event":"game_launched"}
//   {"call":"LogEvent","event":"level_start","parameter":{"name":"level","int32":3}}
//   {"call":"LogEvent","event":"ad","parameters":[{"name":"a","int64":1},{"name":"b","double":0.5},
//                                                 {"name":"c","text":"x"}]}
nlohmann::ordered_json ToJson(const AnalyticsCall& call);

// Turns every call into an AnalyticsCall and hands it to Record.
class AnalyticsCallSink : public IAnalyticsSdk {
public:
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::int32_t value) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) override;
    void LogEvent(std::string_view name, std::string_view parameter, double value) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

protected:
    virtual void Record(AnalyticsCall call) = 0;

private:
    void LogOne(std::string_view name, std::string_view parameter, AnalyticsValue value);
};

// Keeps every call in order, for tests.
class RecordingAnalyticsSdk : public AnalyticsCallSink {
public:
    std::vector<AnalyticsCall> Calls() const;
    void Clear();

protected:
    void Record(AnalyticsCall call) override;

private:
    mutable std::mutex mutex_;
    std::vector<AnalyticsCall> calls_;
};

// The desktop stand-in: one JSON line per call in analytics.jsonl.
class DesktopAnalyticsSdk : public AnalyticsCallSink {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    DesktopAnalyticsSdk();
    std::filesystem::path LogPath() const { return log_.Path(); }

protected:
    void Record(AnalyticsCall call) override;

private:
    JsonLinesLog log_;
};

// The SDK the game talks to: the desktop stand-in unless one is set.
class Analytics {
public:
    static std::shared_ptr<IAnalyticsSdk> Current();
    // Null goes back to the desktop stand-in.
    static void Set(std::shared_ptr<IAnalyticsSdk> sdk);
    static void ResetForTests() { Set(nullptr); }
};

}  // namespace Engine::Sdk
