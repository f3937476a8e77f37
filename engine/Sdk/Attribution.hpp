#pragma once
// The attribution service SDK, as the game calls it.
//
//     auto sdk = Engine::Sdk::Attribution::Current();
//     sdk->Start({"app-token", AttributionEnvironment::Sandbox, true});
//     AttributionEvent event{"abc123"};
//     event.AddCallbackParameter("level", "3");
//     sdk->TrackEvent(event);
//
// On the desktop the service is not there: the stand-in appends every call as
// one JSON line to attribution.jsonl in the persistent-data folder. Tests
// install a RecordingAttributionSdk. Main thread.
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Sdk/JsonLinesLog.hpp"

namespace Engine::Sdk {

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionConfig {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Production;
    bool SendInBackground = false;

    bool operator==(const AttributionConfig&) const = default;
};

struct AttributionRevenue {
    double Amount = 0;
    std::string Currency;

    bool operator==(const AttributionRevenue&) const = default;
};

struct AttributionEvent {
    AttributionEvent() = default;
    explicit AttributionEvent(std::string token) : Token(std::move(token)) {}

    std::string Token;
    // Key and text value, in the order added.
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
    std::optional<AttributionRevenue> Revenue;
    std::optional<std::string> TransactionId;

    void AddCallbackParameter(std::string key, std::string value) {
        CallbackParameters.emplace_back(std::move(key), std::move(value));
    }
    void SetRevenue(double amount, std::string currency) {
        Revenue = AttributionRevenue{amount, std::move(currency)};
    }

    bool operator==(const AttributionEvent&) const = default;
};

struct AttributionAdRevenue {
    std::string Source;
    double Revenue = 0;
    std::string Currency;
    std::string Network;
    std::string AdUnit;
    std::string Placement;

    bool operator==(const AttributionAdRevenue&) const = default;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& adRevenue) = 0;
};

// One call as the SDK received it.
using AttributionCall = std::variant<AttributionConfig, AttributionEvent, AttributionAdRevenue>;

// The call's JSON form, as the desktop log writes it:
//   {"call":"Start","appToken":"t","environment":"Sandbox","sendInBackground":true}
//   {"call":"TrackEvent","token":"abc123","callbackParameters":[["level","3"]],
//    "revenue":{"amount":0.99,"currency":"USD"},"transactionId":"tx"}   (the last two when set)
//   {"call":"TrackAdRevenue","source":"s","revenue":0.01,"currency":"USD","network":"n",
//    "adUnit":"u","placement":"p"}
nlohmann::ordered_json ToJson(const AttributionCall& call);

// Keeps every call in order, for tests.
class RecordingAttributionSdk : public IAttributionSdk {
public:
    void Start(const AttributionConfig& config) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& adRevenue) override;

    std::vector<AttributionCall> Calls() const;
    // The calls of one kind, in order.
    std::vector<AttributionConfig> Starts() const { return Of<AttributionConfig>(); }
    std::vector<AttributionEvent> Events() const { return Of<AttributionEvent>(); }
    std::vector<AttributionAdRevenue> AdRevenues() const { return Of<AttributionAdRevenue>(); }
    void Clear();

private:
    template <class T>
    std::vector<T> Of() const {
        std::lock_guard lock(mutex_);
        std::vector<T> out;
        for (const AttributionCall& call : calls_) {
            if (const T* found = std::get_if<T>(&call)) out.push_back(*found);
        }
        return out;
    }
    void Record(AttributionCall call);

    mutable std::mutex mutex_;
    std::vector<AttributionCall> calls_;
};

// The desktop stand-in: one JSON line per call in attribution.jsonl.
class DesktopAttributionSdk : public IAttributionSdk {
public:
    static constexpr std::string_view FileName = "attribution.jsonl";

    DesktopAttributionSdk();
    void Start(const AttributionConfig& config) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& adRevenue) override;
    std::filesystem::path LogPath() const { return log_.Path(); }

private:
    JsonLinesLog log_;
};

// The SDK the game talks to: the desktop stand-in unless one is set.
class Attribution {
public:
    static std::shared_ptr<IAttributionSdk> Current();
    // Null goes back to the desktop stand-in.
    static void Set(std::shared_ptr<IAttributionSdk> sdk);
    static void ResetForTests() { Set(nullptr); }
};

}  // namespace Engine::Sdk
