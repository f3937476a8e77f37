/*
 * Keeps a fetched and an active set of configuration values and gives the game an SDK object to
 * fetch and activate them. An SDK's Fetch works out a FetchOutcome and passes it to
 * PostFetchOutcome, which posts a job to the dispatcher; that job records the outcome and then
 * completes the task. Activate moves the fetched set over the active one and calls OnActivated,
 * which the desktop SDK uses to save the values to the file its constructor reads back. The
 * scripted SDK answers with an outcome chosen beforehand.
 */
#include "engine/Sdk/RemoteConfig.hpp"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Async/CompletionSource.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/Async/ThreadPool.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Sdk/SdkSlot.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Text/Clock.hpp"
#include "engine/Text/Json.hpp"

namespace Engine::Sdk {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

// Flattens the top-level members to texts: "x" stays x without quotes, 5 becomes "5", true becomes
// "true", [1,2] stays JSON as "[1,2]", and null becomes an empty text. Throws FormatException when
// the text is not JSON or its root is not an object, so callers never get a partly filled set.
RemoteConfigValues ParseRemoteConfigValues(std::string_view json) {
    const std::optional<Json::JsonValue> parsed = Json::TryParse(json);
    if (!parsed) throw FormatException("The remote configuration is not valid JSON.");
    const Json::JsonValue& root = *parsed;
    if (!root.is_object()) throw FormatException("The remote configuration is not a JSON object.");
    RemoteConfigValues values;
    for (const auto& [key, value] : root.items()) {
        std::string text;
        if (value.is_string()) {
            text = value.get<std::string>();
        } else if (!value.is_null()) {
            text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        }
        values.Set(key, std::move(text));
    }
    return values;
}

// ---------------------------------------------------------------------------
// The shared value sets

struct RemoteConfigValueSets::State {
    // Guards the members below. It is not recursive, so it is released before OnActivated runs or
    // a task is completed, as either may lead back into the methods that lock it.
    std::mutex Mutex;
    RemoteConfigValues Active;
    std::optional<RemoteConfigValues> Fetched;  // not yet active
    FetchStatus Status = FetchStatus::Pending;
    // A later success leaves this as it was, so it is meaningful only while Status is Failure.
    FetchFailureReason Reason = FetchFailureReason::Error;
    // Written only by a failure whose reason is Throttled.
    DateTime ThrottledEnd;
    // Empty until a fetch succeeds in this run; it is not saved with the values.
    std::optional<DateTime> LastSuccess;
    bool KeysMissing = false;
};

RemoteConfigValueSets::RemoteConfigValueSets() : state_(std::make_shared<State>()) {}

// Replaces the whole active set, so keys that the new set lacks disappear. With nothing newly
// fetched it returns false and OnActivated is not called; a second call right after a successful
// one does the same.
Async::Task<bool> RemoteConfigValueSets::Activate() {
    RemoteConfigValues active;
    {
        std::lock_guard lock(state_->Mutex);
        if (!state_->Fetched) return Async::FromResult(false);
        state_->Active = std::move(*state_->Fetched);
        state_->Fetched.reset();
        // Copied under the lock so that OnActivated can work on the values, and write them to
        // disk, without holding it.
        active = state_->Active;
    }
    OnActivated(active);
    return Async::FromResult(true);
}

std::optional<std::vector<std::string>> RemoteConfigValueSets::Keys() {
    std::lock_guard lock(state_->Mutex);
    // No list at all is a different answer from an empty list, which means that no values are
    // active.
    if (state_->KeysMissing) return std::nullopt;
    std::vector<std::string> keys;
    keys.reserve(state_->Active.Count());
    for (const auto& [key, value] : state_->Active) keys.push_back(key);
    return keys;
}

// An unknown key gives an empty text, just like a key whose value is empty. The text is copied
// while the lock is held, because the pointer leads into the active set, which Activate may
// replace.
std::string RemoteConfigValueSets::GetValue(std::string_view key) {
    std::lock_guard lock(state_->Mutex);
    const std::string* value = state_->Active.Find(std::string(key));
    return value ? *value : std::string();
}

FetchStatus RemoteConfigValueSets::LastFetchStatus() {
    std::lock_guard lock(state_->Mutex);
    return state_->Status;
}

FetchFailureReason RemoteConfigValueSets::LastFetchFailureReason() {
    std::lock_guard lock(state_->Mutex);
    return state_->Reason;
}

DateTime RemoteConfigValueSets::ThrottledEndTime() {
    std::lock_guard lock(state_->Mutex);
    return state_->ThrottledEnd;
}

RemoteConfigValues RemoteConfigValueSets::ActiveValues() const {
    std::lock_guard lock(state_->Mutex);
    return state_->Active;
}

std::optional<RemoteConfigValues> RemoteConfigValueSets::FetchedValues() const {
    std::lock_guard lock(state_->Mutex);
    return state_->Fetched;
}

// Does not call OnActivated, so the values the desktop SDK loads at start are not written straight
// back to their file. Fetched values stay waiting.
void RemoteConfigValueSets::SetActiveValues(RemoteConfigValues values) {
    std::lock_guard lock(state_->Mutex);
    state_->Active = std::move(values);
}

void RemoteConfigValueSets::SetKeysMissing(bool missing) {
    std::lock_guard lock(state_->Mutex);
    state_->KeysMissing = missing;
}

std::optional<DateTime> RemoteConfigValueSets::LastSuccessTime() const {
    std::lock_guard lock(state_->Mutex);
    return state_->LastSuccess;
}

// The default does nothing; a derived SDK overrides it to act on newly activated values.
void RemoteConfigValueSets::OnActivated(const RemoteConfigValues&) {}

// The status turns Pending at once, in the caller, and gets its final value only when the
// dispatcher runs the posted job. Until then the task stays open, even if the outcome is already
// known.
Async::Task<> RemoteConfigValueSets::PostFetchOutcome(FetchOutcome outcome) {
    {
        std::lock_guard lock(state_->Mutex);
        state_->Status = FetchStatus::Pending;
    }
    Async::CompletionSource<> completion;
    Async::Task<> task = completion.GetTask();
    // The state, not the object, goes along: an SDK dropped meanwhile leaves
    // nothing dangling, and a queue dropped unpumped cancels the task.
    Async::Dispatcher::Post([state = state_, outcome = std::move(outcome), completion]() mutable {
        {
            // The outcome is recorded, and the lock released, before the task completes below.
            // Code that waited for the task therefore finds the new status and values in place and
            // can call Activate straight away.
            std::lock_guard lock(state->Mutex);
            if (outcome.Status == Async::TaskStatus::Succeeded) {
                state->Status = FetchStatus::Success;
                state->LastSuccess = Clock::UtcNow();
                // A reused fetch carries no values of its own; storing its empty set would wipe
                // out fetched values still waiting for activation.
                if (!outcome.ReuseFetched) state->Fetched = std::move(outcome.Values);
            } else {
                state->Status = FetchStatus::Failure;
                // A canceled fetch has no reason of its own and is reported as Error, although its
                // task ends as canceled rather than failed.
                state->Reason = outcome.Status == Async::TaskStatus::Canceled ? FetchFailureReason::Error
                                                                              : outcome.Reason;
                if (state->Reason == FetchFailureReason::Throttled)
                    state->ThrottledEnd = outcome.ThrottledEnd;
            }
        }
        if (outcome.Status == Async::TaskStatus::Succeeded) {
            completion.TrySetResult();
        } else if (outcome.Status == Async::TaskStatus::Canceled) {
            completion.TrySetCanceled();
        } else {
            // An outcome without an exception still needs one to fail the task with, hence the
            // general IOException.
            completion.TrySetException(
                outcome.Error ? outcome.Error : std::make_exception_ptr(IOException("The fetch failed.")));
        }
    });
    return task;
}

// ---------------------------------------------------------------------------
// The scripted fake

Async::Task<DependencyStatus> ScriptedRemoteConfigSdk::CheckAndFixDependencies() {
    std::lock_guard lock(mutex_);
    // Counted before the error is looked at, so failed checks count too. A scripted error takes
    // precedence over the status.
    ++dependencyChecks_;
    if (dependencyError_) return Async::FromException<DependencyStatus>(dependencyError_);
    return Async::FromResult(dependencyStatus_);
}

// Records the cache age for tests to inspect but does not act on it. The outcome is copied, not
// used up, so each fetch repeats it until another one is scripted.
Async::Task<> ScriptedRemoteConfigSdk::Fetch(TimeSpan cacheAge) {
    FetchOutcome outcome;
    {
        std::lock_guard lock(mutex_);
        cacheAges_.push_back(cacheAge);
        outcome = next_;
    }
    return PostFetchOutcome(std::move(outcome));
}

void ScriptedRemoteConfigSdk::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(mutex_);
    dependencyStatus_ = status;
    // Without this, an earlier FailDependencyCheck would go on hiding the new status.
    dependencyError_ = nullptr;
}

void ScriptedRemoteConfigSdk::FailDependencyCheck(std::exception_ptr error) {
    std::lock_guard lock(mutex_);
    dependencyError_ = std::move(error);
}

void ScriptedRemoteConfigSdk::SucceedFetch(RemoteConfigValues values) {
    std::lock_guard lock(mutex_);
    // Starting from a fresh outcome, which stands for success, drops the reason, error and
    // throttle time of an earlier script.
    next_ = FetchOutcome{};
    next_.Values = std::move(values);
}

// The end time reaches ThrottledEndTime only when the reason is Throttled; with other reasons it
// is ignored.
void ScriptedRemoteConfigSdk::FailFetch(FetchFailureReason reason, DateTime throttledEnd) {
    std::lock_guard lock(mutex_);
    next_ = FetchOutcome{};
    next_.Status = Async::TaskStatus::Faulted;
    next_.Reason = reason;
    next_.ThrottledEnd = throttledEnd;
    next_.Error = std::make_exception_ptr(IOException(
        reason == FetchFailureReason::Throttled ? "The fetch was throttled." : "The fetch failed."));
}

void ScriptedRemoteConfigSdk::CancelFetch() {
    std::lock_guard lock(mutex_);
    next_ = FetchOutcome{};
    next_.Status = Async::TaskStatus::Canceled;
}

int ScriptedRemoteConfigSdk::DependencyCheckCount() const {
    std::lock_guard lock(mutex_);
    return dependencyChecks_;
}

std::vector<TimeSpan> ScriptedRemoteConfigSdk::FetchCacheAges() const {
    std::lock_guard lock(mutex_);
    return cacheAges_;
}

int ScriptedRemoteConfigSdk::ActivateCount() const {
    std::lock_guard lock(mutex_);
    return activations_;
}

// Counts each call, including those that return false because nothing was fetched. Its own mutex
// is released before the base class takes the state's.
Async::Task<bool> ScriptedRemoteConfigSdk::Activate() {
    {
        std::lock_guard lock(mutex_);
        ++activations_;
    }
    return RemoteConfigValueSets::Activate();
}

// ---------------------------------------------------------------------------
// The desktop stand-in

DesktopRemoteConfigSdk::DesktopRemoteConfigSdk()
    : activePath_(Storage::Paths::PersistentDataFolder() / ActiveValuesFileName) {
    // No saved file is normal before the first activation; the active set then starts empty.
    if (!Storage::Files::Exists(activePath_)) return;
    try {
        // Parsing finishes before the values are set, so a damaged file leaves the active set
        // empty rather than half filled.
        SetActiveValues(ParseRemoteConfigValues(Storage::Files::ReadAllText(activePath_)));
    } catch (const std::exception& error) {
        Console::LogWarning("The saved remote configuration in " + activePath_.string() +
                            " could not be read (" + error.what() + "); no values are active");
    }
}

Async::Task<DependencyStatus> DesktopRemoteConfigSdk::CheckAndFixDependencies() {
    Async::CompletionSource<DependencyStatus> answer;
    Async::Task<DependencyStatus> task = answer.GetTask();
    // The stand-in needs nothing; the answer still comes from a pool thread.
    // Should the pool be gone, the dropped job cancels the task.
    Async::ThreadPool::Shared().Submit(
        [answer]() mutable { answer.TrySetResult(DependencyStatus::Available); });
    return task;
}

Async::Task<> DesktopRemoteConfigSdk::Fetch(TimeSpan cacheAge) {
    FetchOutcome outcome;
    const std::optional<DateTime> lastSuccess = LastSuccessTime();
    // Reuses the earlier fetch only while it is younger than cacheAge. With a success at 12:00 and
    // an age of one hour, a call at 12:30 reuses it and one at 13:00 reads the file again. A zero
    // or negative age always reads.
    if (cacheAge > TimeSpan() && lastSuccess && Clock::UtcNow() - *lastSuccess < cacheAge) {
        outcome.ReuseFetched = true;
        return PostFetchOutcome(std::move(outcome));
    }
    const std::filesystem::path file = RemoteConfig::FetchFile();
    try {
        // Thrown inside the try so that a missing setting and an unreadable file end in the same
        // failed outcome. Nothing is thrown to the caller; the error arrives through the task.
        if (file.empty()) throw IOException("No remote configuration file is set.");
        outcome.Values = ParseRemoteConfigValues(Storage::Files::ReadAllText(file));
    } catch (const std::exception& error) {
        // No file set is the ordinary desktop case; a file that is set but
        // cannot be used is worth telling the developer.
        if (!file.empty()) {
            Console::LogWarning("The remote configuration file " + file.string() + " could not be read (" +
                                error.what() + ")");
        }
        outcome.Status = Async::TaskStatus::Faulted;
        outcome.Reason = FetchFailureReason::Error;
        // Keeps the exception with its own type, so whoever waits for the task gets the
        // FormatException or IOException itself.
        outcome.Error = std::current_exception();
    }
    return PostFetchOutcome(std::move(outcome));
}

// Each value is written as a JSON string, even one that came from a number: 5 was flattened to
// "5", is saved as "5" and is read back as the same text. A failed save is only logged, and the
// activation still succeeds.
void DesktopRemoteConfigSdk::OnActivated(const RemoteConfigValues& active) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : active) json[key] = value;
    try {
        Storage::Files::CreateDirectories(activePath_.parent_path());
        Storage::Files::WriteAllText(
            activePath_, json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    } catch (const std::exception& error) {
        Console::LogError("The active remote configuration could not be saved to " + activePath_.string() +
                          " (" + error.what() + "); it holds for this run only");
    }
}

// ---------------------------------------------------------------------------
// The SDK the game talks to

namespace {

SdkSlot<IRemoteConfigSdk>& RemoteConfigSlot() {
    static SdkSlot<IRemoteConfigSdk> slot(
        [] { return std::shared_ptr<IRemoteConfigSdk>(std::make_shared<DesktopRemoteConfigSdk>()); });
    return slot;
}

// An empty File means that none was set, which leaves the choice to the environment variable.
struct FetchFileSetting {
    std::mutex Mutex;
    std::filesystem::path File;
};

FetchFileSetting& FetchFileState() {
    static FetchFileSetting setting;
    return setting;
}

}  // namespace

std::shared_ptr<IRemoteConfigSdk> RemoteConfig::Current() {
    return RemoteConfigSlot().Current();
}

void RemoteConfig::Set(std::shared_ptr<IRemoteConfigSdk> sdk) {
    RemoteConfigSlot().Set(std::move(sdk));
}

void RemoteConfig::SetFetchFile(std::filesystem::path file) {
    FetchFileSetting& setting = FetchFileState();
    std::lock_guard lock(setting.Mutex);
    setting.File = std::move(file);
}

// A path given to SetFetchFile wins over the environment variable, which is read anew on each
// call. With neither, the path is empty and the desktop Fetch reports a failure.
std::filesystem::path RemoteConfig::FetchFile() {
    {
        FetchFileSetting& setting = FetchFileState();
        std::lock_guard lock(setting.Mutex);
        if (!setting.File.empty()) return setting.File;
    }
    const char* value = std::getenv("TAPPEL_REMOTE_CONFIG_FILE");
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

void RemoteConfig::ResetForTests() {
    Set(nullptr);
    // The empty path puts the environment variable back in charge; if that is set, fetches after a
    // reset still read its file.
    SetFetchFile({});
}

}  // namespace Engine::Sdk
