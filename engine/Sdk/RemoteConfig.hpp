#pragma once
// The remote-configuration service SDK, as the game calls it.
//
//     auto sdk = Engine::Sdk::RemoteConfig::Current();
//     DependencyStatus status = co_await sdk->CheckAndFixDependencies();  // goes on on a pool thread
//     co_await sdk->Fetch(TimeSpan());                                    // goes on on the main thread
//     sdk->Activate().Forget();
//     std::string interval = sdk->GetValue("show_interstitial_ads_interval");
//
// Two value sets: the active one, which GetValue and Keys read, and the fetched
// one, which Activate makes active. Values are texts.
//
// When things happen:
// - CheckAndFixDependencies answers on a pool thread (its awaiter goes on
//   there), or faults.
// - Fetch may be called from any thread; its outcome (completed, faulted,
//   cancelled) reaches the main thread on a later dispatcher pump. The last
//   fetch status, failure reason and fetched values change in that same step,
//   just before the task completes, so its awaiter reads the new status.
// - Activate completes inside the call: values read after it are the new ones.
//   A caller that fires a signal before activating (as the start-up flow does)
//   lets the handlers see the old values and later frames the new ones.
//
// The desktop stand-in (DesktopRemoteConfigSdk) keeps the active values in
// remote_config.json in the persistent-data folder, so they survive a run, and
// fetches from the JSON object file given by RemoteConfig::SetFetchFile or the
// TAPPEL_REMOTE_CONFIG_FILE setting. With no file the fetch fails (reason
// Error), as a device without the service would. Tests script a
// ScriptedRemoteConfigSdk.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Async/Task.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Text/DateTime.hpp"
#include "engine/Text/TimeSpan.hpp"

namespace Engine::Sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};
// "Available", "UnavailableMissing", ...
std::string_view DependencyStatusName(DependencyStatus status);

// Pending: no fetch has ended yet, or one is running.
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

using RemoteConfigValues = OrderedMap<std::string, std::string>;

class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;

    virtual Async::Task<DependencyStatus> CheckAndFixDependencies() = 0;
    // cacheAge: values fetched less than this long ago are reused.
    virtual Async::Task<> Fetch(TimeSpan cacheAge) = 0;
    // True when fetched values were made active; false when there were none
    // not yet active.
    virtual Async::Task<bool> Activate() = 0;
    // The active keys in order; no value when the SDK has no key list.
    virtual std::optional<std::vector<std::string>> Keys() = 0;
    // The active value's text; "" for an absent key.
    virtual std::string GetValue(std::string_view key) = 0;
    virtual FetchStatus LastFetchStatus() = 0;
    // Meaningful when the last fetch status is Failure.
    virtual FetchFailureReason LastFetchFailureReason() = 0;
    // When a throttled fetch may be retried (UTC); the zero date when never throttled.
    virtual DateTime ThrottledEndTime() = 0;
};

// What the stand-in and the scripted fake share: the two value sets, the last
// fetch's status, and the hop of a fetch's outcome to the main thread.
class RemoteConfigValueSets : public IRemoteConfigSdk {
public:
    RemoteConfigValueSets();

    Async::Task<bool> Activate() override;
    std::optional<std::vector<std::string>> Keys() override;
    std::string GetValue(std::string_view key) override;
    FetchStatus LastFetchStatus() override;
    FetchFailureReason LastFetchFailureReason() override;
    DateTime ThrottledEndTime() override;

    RemoteConfigValues ActiveValues() const;
    // The values of the last completed fetch that are not yet active.
    std::optional<RemoteConfigValues> FetchedValues() const;

protected:
    struct FetchOutcome {
        Async::TaskStatus Status = Async::TaskStatus::Succeeded;  // Succeeded, Faulted or Canceled
        RemoteConfigValues Values;                                // when succeeded
        FetchFailureReason Reason = FetchFailureReason::Error;    // when faulted
        DateTime ThrottledEnd;                                    // when throttled
        std::exception_ptr Error;                                 // when faulted
        bool ReuseFetched = false;                                // succeeded from the cache
    };

    // Marks a fetch running and hands its outcome to the main thread.
    Async::Task<> PostFetchOutcome(FetchOutcome outcome);
    void SetActiveValues(RemoteConfigValues values);
    void SetKeysMissing(bool missing);
    // When the last fetch succeeded (UTC), if one did in this run.
    std::optional<DateTime> LastSuccessTime() const;
    // Called on the main thread after Activate changed the active values.
    virtual void OnActivated(const RemoteConfigValues& active);

private:
    struct State;
    std::shared_ptr<State> state_;
};

// For tests: scripted answers, and a record of what was asked. The dependency
// check answers inside the call (no pool thread); a fetch's outcome still
// arrives on a later dispatcher pump. The first fetch completes with no values
// unless scripted otherwise; each script holds for every later fetch.
class ScriptedRemoteConfigSdk : public RemoteConfigValueSets {
public:
    Async::Task<DependencyStatus> CheckAndFixDependencies() override;
    Async::Task<> Fetch(TimeSpan cacheAge) override;

    void SetDependencyStatus(DependencyStatus status);
    // The dependency check faults with this error.
    void FailDependencyCheck(std::exception_ptr error);
    void SucceedFetch(RemoteConfigValues values);
    void FailFetch(FetchFailureReason reason, DateTime throttledEnd = {});
    void CancelFetch();
    // Values active before any fetch (as if kept from an earlier run).
    void SetActive(RemoteConfigValues values) { SetActiveValues(std::move(values)); }
    void SetKeyListMissing(bool missing) { SetKeysMissing(missing); }

    int DependencyCheckCount() const;
    std::vector<TimeSpan> FetchCacheAges() const;
    int ActivateCount() const;
    Async::Task<bool> Activate() override;

private:
    mutable std::mutex mutex_;
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    std::exception_ptr dependencyError_;
    FetchOutcome next_;
    int dependencyChecks_ = 0;
    std::vector<TimeSpan> cacheAges_;
    int activations_ = 0;
};

// The desktop stand-in.
class DesktopRemoteConfigSdk : public RemoteConfigValueSets {
public:
    static constexpr std::string_view ActiveValuesFileName = "remote_config.json";

    // Reads the active values kept in the persistent-data folder.
    DesktopRemoteConfigSdk();

    Async::Task<DependencyStatus> CheckAndFixDependencies() override;
    Async::Task<> Fetch(TimeSpan cacheAge) override;

    std::filesystem::path ActiveValuesPath() const { return activePath_; }

protected:
    void OnActivated(const RemoteConfigValues& active) override;

private:
    std::filesystem::path activePath_;
};

// The values of a JSON object as texts: a string as it stands, any other value
// as its JSON text (10, 0.5, true, null as ""). Throws FormatException when the
// text is not a JSON object.
RemoteConfigValues ParseRemoteConfigValues(std::string_view json);

class RemoteConfig {
public:
    static std::shared_ptr<IRemoteConfigSdk> Current();
    // Null goes back to the desktop stand-in (made anew on next use).
    static void Set(std::shared_ptr<IRemoteConfigSdk> sdk);

    // The file the desktop stand-in fetches from: the one set here, else the
    // TAPPEL_REMOTE_CONFIG_FILE setting, else none. An empty path clears it.
    static void SetFetchFile(std::filesystem::path file);
    static std::filesystem::path FetchFile();

    // Drops the implementation and the fetch file setting.
    static void ResetForTests();
};

}  // namespace Engine::Sdk
