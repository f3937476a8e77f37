/*
 * Passes attribution calls either to a list in memory or, as JSON lines, to a desktop log. Each
 * call is held as one of three structs in the AttributionCall variant, whose active type says
 * which call it was. ToJson visits the variant to produce the logged form. Current and Set share
 * one slot that holds the SDK in use.
 */
#include "engine/Sdk/Attribution.hpp"

#include "engine/Sdk/SdkSlot.hpp"

namespace Engine::Sdk {

namespace {

// Visitor with one overload per type in AttributionCall; a type added to the variant needs an
// overload here or std::visit does not compile.
struct CallJson {
    nlohmann::ordered_json operator()(const AttributionConfig& config) const {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        json["call"] = "Start";
        json["appToken"] = config.AppToken;
        json["environment"] =
            config.Environment == AttributionEnvironment::Sandbox ? "Sandbox" : "Production";
        json["sendInBackground"] = config.SendInBackground;
        return json;
    }

    nlohmann::ordered_json operator()(const AttributionEvent& event) const {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        json["call"] = "TrackEvent";
        json["token"] = event.Token;
        nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
        for (const auto& [key, value] : event.CallbackParameters) {
            // Each parameter is a [key, value] pair in an array, not an object member, so repeated
            // keys and their order survive: adding "level" twice writes two pairs.
            parameters.push_back(nlohmann::ordered_json::array({key, value}));
        }
        json["callbackParameters"] = std::move(parameters);
        // The optional parts are left out when unset, not written as null. A revenue of 0 or an
        // empty transaction id that was set is still written.
        if (event.Revenue) {
            json["revenue"] = {{"amount", event.Revenue->Amount}, {"currency", event.Revenue->Currency}};
        }
        if (event.TransactionId) json["transactionId"] = *event.TransactionId;
        return json;
    }

    nlohmann::ordered_json operator()(const AttributionAdRevenue& adRevenue) const {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        json["call"] = "TrackAdRevenue";
        json["source"] = adRevenue.Source;
        json["revenue"] = adRevenue.Revenue;
        json["currency"] = adRevenue.Currency;
        json["network"] = adRevenue.Network;
        json["adUnit"] = adRevenue.AdUnit;
        json["placement"] = adRevenue.Placement;
        return json;
    }
};

}  // namespace

nlohmann::ordered_json ToJson(const AttributionCall& call) {
    return std::visit(CallJson{}, call);
}

void RecordingAttributionSdk::Start(const AttributionConfig& config) {
    // The struct converts to the matching variant type, which is how Starts, Events and AdRevenues
    // later pick out their own calls.
    Record(config);
}

void RecordingAttributionSdk::TrackEvent(const AttributionEvent& event) {
    Record(event);
}

void RecordingAttributionSdk::TrackAdRevenue(const AttributionAdRevenue& adRevenue) {
    Record(adRevenue);
}

std::vector<AttributionCall> RecordingAttributionSdk::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void RecordingAttributionSdk::Clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

// Takes the mutex itself, as do Calls, Clear and Of. std::mutex is not recursive, so none of them
// may be called with it already held.
void RecordingAttributionSdk::Record(AttributionCall call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

DesktopAttributionSdk::DesktopAttributionSdk() : log_(std::string(FileName)) {}

void DesktopAttributionSdk::Start(const AttributionConfig& config) {
    // Wrapping the struct in the variant sends it through the same ToJson that callers can use on
    // recorded calls, so both give the same JSON.
    log_.Append(ToJson(AttributionCall(config)));
}

void DesktopAttributionSdk::TrackEvent(const AttributionEvent& event) {
    log_.Append(ToJson(AttributionCall(event)));
}

void DesktopAttributionSdk::TrackAdRevenue(const AttributionAdRevenue& adRevenue) {
    log_.Append(ToJson(AttributionCall(adRevenue)));
}

namespace {

// One slot for the whole process, built on first use; its lambda makes the desktop SDK.
SdkSlot<IAttributionSdk>& AttributionSlot() {
    static SdkSlot<IAttributionSdk> slot(
        [] { return std::shared_ptr<IAttributionSdk>(std::make_shared<DesktopAttributionSdk>()); });
    return slot;
}

}  // namespace

std::shared_ptr<IAttributionSdk> Attribution::Current() {
    return AttributionSlot().Current();
}

// Replaces the SDK that later calls to Current return; a pointer obtained earlier still refers to
// the previous one.
void Attribution::Set(std::shared_ptr<IAttributionSdk> sdk) {
    AttributionSlot().Set(std::move(sdk));
}

}  // namespace Engine::Sdk
