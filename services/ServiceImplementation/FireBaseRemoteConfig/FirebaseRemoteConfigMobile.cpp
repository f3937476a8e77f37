/*
 * Fetches remote configuration once at start-up and then answers lookups by parsing the text the
 * SDK holds for a key. Start launches a routine that checks the Firebase dependencies, fetches,
 * and hands the finished task to OnFetchCompleted, which sets the success flag and fires the
 * signal. The typed getters depend on that flag and give the caller's default until it is set; the
 * text getter needs only the key.
 */
#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigMobile.hpp"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

#include "engine/Sdk/RemoteConfig.hpp"
#include "engine/Text/NumberParse.hpp"
#include "engine/Text/TimeSpan.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/RemoteConfigInitializeSucceededSignal.hpp"

namespace ServiceImplementation::FireBaseRemoteConfig {

namespace Sdk = Engine::Sdk;

void FirebaseRemoteConfigMobile::Start() {
    StartRoutine([this]() { return CheckDependenciesAndFetch(); });
}

Engine::Async::Task<> FirebaseRemoteConfigMobile::CheckDependenciesAndFetch() {
    std::shared_ptr<Sdk::IRemoteConfigSdk> sdk = Sdk::RemoteConfig::Current();
    // The task is kept in a variable so that its final state can be inspected after the await.
    Engine::Async::Task<Sdk::DependencyStatus> check = sdk->CheckAndFixDependencies();
    // A failed or cancelled task throws from co_await. The exception is swallowed because the
    // state test below handles both cases, and the same pattern is used for the fetch.
    try {
        co_await check;
    } catch (...) {
    }
    if (!check.IsSucceeded()) {
        // A failed check would otherwise leave the flag false without a word.
        logger_->Error("Could not check Firebase dependencies; remote configuration is not fetched.");
        co_return;
    }
    // On a pool thread from here until the fetch completes.
    const Sdk::DependencyStatus status = check.Result();
    // The check can succeed as a task and still report that the dependencies are unusable, so its
    // result needs a test of its own.
    if (status != Sdk::DependencyStatus::Available) {
        logger_->Error(fmt::format("Could not resolve all Firebase dependencies: {0}",
                                  Sdk::DependencyStatusName(status)));
        co_return;
    }
    // In Firebase a zero cache expiration treats values fetched earlier as stale, so the server is
    // asked again.
    Engine::Async::Task<> fetch = sdk->Fetch(Engine::TimeSpan::Zero());
    try {
        co_await fetch;
    } catch (...) {
    }
    // Reached on success, fault and cancellation alike; the callee tells them apart.
    OnFetchCompleted(fetch);
}

// Reports twice: first the outcome of the task, then the status the SDK recorded. A throttled
// fetch whose task faulted therefore logs the general error and after it the time at which the
// throttling ends.
void FirebaseRemoteConfigMobile::OnFetchCompleted(const Engine::Async::Task<>& fetch) {
    std::shared_ptr<Sdk::IRemoteConfigSdk> sdk = Sdk::RemoteConfig::Current();
    if (fetch.IsCanceled()) {
        logger_->Log("Fetch canceled.");
    } else if (fetch.IsFaulted()) {
        logger_->Log("Fetch encountered an error.");
    } else {
        logger_->Log("Fetch completed successfully!");
        // Set before the signal is fired, so that a handler calling a typed getter is not turned
        // away by the flag. Nothing here resets it.
        isConfigFetchedSucceed_ = true;
        signalBus_->Fire(RemoteConfigInitializeSucceededSignal{});
    }
    switch (sdk->LastFetchStatus()) {
        case Sdk::FetchStatus::Success:
            sdk->Activate().Forget();
            break;
        case Sdk::FetchStatus::Pending:
            logger_->Log("Latest Fetch call still pending.");
            break;
        case Sdk::FetchStatus::Failure:
            switch (sdk->LastFetchFailureReason()) {
                case Sdk::FetchFailureReason::Invalid:
                    break;
                case Sdk::FetchFailureReason::Throttled:
                    logger_->Log("Fetch throttled until " + sdk->ThrottledEndTime().ToLocalTime().ToString());
                    break;
                case Sdk::FetchFailureReason::Error:
                    logger_->Log("Fetch failed for unknown reason");
                    break;
            }
            break;
    }
}

// Asks the SDK for its key list on each call and scans it linearly, so every getter costs time in
// proportion to the number of keys. When there is no list, the key counts as absent.
bool FirebaseRemoteConfigMobile::HasKey(std::string_view key) const {
    const std::optional<std::vector<std::string>> keys = Sdk::RemoteConfig::Current()->Keys();
    if (!keys) return false;
    return std::find(keys->begin(), keys->end(), key) != keys->end();
}

// The common gate of the typed getters. On false, text is left untouched and the caller returns
// its default; a key that exists is still refused while the flag is unset.
bool FirebaseRemoteConfigMobile::TypedValue(std::string_view key, std::string& text) const {
    if (!HasKey(key) || !isConfigFetchedSucceed_) return false;
    text = Sdk::RemoteConfig::Current()->GetValue(key);
    return true;
}

void FirebaseRemoteConfigMobile::WarnUnparsed(std::string_view key, std::string_view text,
                                              std::string_view type) const {
    // The arguments follow the placeholders (key, type, text), which is not the order of the
    // parameters.
    logger_->Warning(fmt::format("Remote config value of {0} is not a {1}: \"{2}\"", key, type, text));
}

std::string FirebaseRemoteConfigMobile::GetRemoteConfigStringValue(std::string_view key,
                                                                   std::string_view defaultValue) {
    // The success flag is not tested here, so a value the SDK already holds can be returned before
    // this run's fetch ends.
    if (!HasKey(key)) return std::string(defaultValue);
    return Sdk::RemoteConfig::Current()->GetValue(key);
}

bool FirebaseRemoteConfigMobile::GetRemoteConfigBoolValue(std::string_view key, bool defaultValue) {
    std::string text;
    if (!TypedValue(key, text)) return defaultValue;
    if (const std::optional<bool> value = Engine::Numbers::TryParseBool(text)) return *value;
    WarnUnparsed(key, text, "boolean");
    return false;
}

std::int64_t FirebaseRemoteConfigMobile::GetRemoteConfigLongValue(std::string_view key, std::int64_t defaultValue) {
    std::string text;
    if (!TypedValue(key, text)) return defaultValue;
    // The number getters share this pattern: for the text "abc" and a default of 10 the parse
    // gives no value, a warning is logged and 10 is returned.
    if (const auto value = Engine::Numbers::TryParseInt64(text)) return *value;
    WarnUnparsed(key, text, "64-bit integer");
    return defaultValue;
}

double FirebaseRemoteConfigMobile::GetRemoteConfigDoubleValue(std::string_view key, double defaultValue) {
    std::string text;
    if (!TypedValue(key, text)) return defaultValue;
    if (const auto value = Engine::Numbers::TryParseDouble(text)) return *value;
    WarnUnparsed(key, text, "number");
    return defaultValue;
}

// The highest value it can return is 2147483647; a key that may hold 3000000000 needs the 64-bit
// getter.
std::int32_t FirebaseRemoteConfigMobile::GetRemoteConfigIntValue(std::string_view key, std::int32_t defaultValue) {
    std::string text;
    if (!TypedValue(key, text)) return defaultValue;
    if (const auto value = Engine::Numbers::TryParseInt32(text)) return *value;
    WarnUnparsed(key, text, "32-bit integer");
    return defaultValue;
}

// A float holds every whole number exactly only up to 16777216, so larger or finer values belong
// in the double getter.
float FirebaseRemoteConfigMobile::GetRemoteConfigFloatValue(std::string_view key, float defaultValue) {
    std::string text;
    if (!TypedValue(key, text)) return defaultValue;
    if (const auto value = Engine::Numbers::TryParseFloat(text)) return *value;
    WarnUnparsed(key, text, "number");
    return defaultValue;
}

}  // namespace ServiceImplementation::FireBaseRemoteConfig
