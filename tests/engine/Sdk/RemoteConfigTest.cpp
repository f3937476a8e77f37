/*
 * Follows remote values from a fetch, through activation, to the reads a game makes. Fetch only
 * brings values in and reports its outcome on a later engine step. Activate makes them readable
 * inside the call and returns whether there was anything new. The desktop implementation reads a
 * file set through RemoteConfig::SetFetchFile and keeps active values in the data folder for the
 * next run. A scripted fake plays outcomes that the file can't produce, such as throttling.
 */
#include "engine/Sdk/RemoteConfig.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <future>

#include "engine/Async/Dispatcher.hpp"
#include "engine/Async/ThreadPool.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "tests/engine/Sdk/SdkTestSupport.hpp"

namespace RemoteConfigTest {
namespace {

using namespace Engine;
using namespace Engine::Sdk;
using Engine::Storage::Files::WriteAllText;

class RemoteConfigTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs. Clearing the variable and resetting keeps
    // the developer's shell and earlier tests from affecting the results.
    RemoteConfigTest() {
        ::unsetenv("TAPPEL_REMOTE_CONFIG_FILE");
        RemoteConfig::ResetForTests();
    }
    ~RemoteConfigTest() override { RemoteConfig::ResetForTests(); }

    Testing::HeadlessEngine engine_;
    // Declared after the engine, so its paths and clock are installed last and taken away first.
    TestSupport::SdkTestFolder folder_;
};

TEST_F(RemoteConfigTest, FetchedValuesBecomeReadableOnlyWhenActivatedAndOutliveTheRun) {
    const auto file = folder_.Path() / "remote.json";
    WriteAllText(file, R"({"interval": 25, "flag": true, "name": "x", "ratio": 0.5, "none": null})");
    RemoteConfig::SetFetchFile(file);
    DesktopRemoteConfigSdk sdk;
    EXPECT_EQ(sdk.LastFetchStatus(), FetchStatus::Pending);

    // A cache age of zero makes the fetch read the file whatever was fetched before.
    Async::Task<> fetch = sdk.Fetch(TimeSpan());
    EXPECT_FALSE(fetch.IsCompleted()) << "the outcome reaches the main thread on a later pump";
    engine_.Step();
    ASSERT_TRUE(fetch.IsSucceeded());
    EXPECT_EQ(sdk.LastFetchStatus(), FetchStatus::Success);
    EXPECT_EQ(sdk.GetValue("interval"), "") << "fetched values are not active yet";
    EXPECT_EQ(sdk.Keys(), std::vector<std::string>{});

    Async::Task<bool> activate = sdk.Activate();
    ASSERT_TRUE(activate.IsSucceeded()) << "activation finishes inside the call";
    EXPECT_TRUE(activate.Result());
    // Values are handed out as text whatever their JSON type, so the number 25 reads as "25" and
    // true as "true".
    EXPECT_EQ(sdk.GetValue("interval"), "25");
    EXPECT_EQ(sdk.GetValue("flag"), "true");
    EXPECT_EQ(sdk.GetValue("name"), "x");
    EXPECT_EQ(sdk.GetValue("ratio"), "0.5");
    EXPECT_EQ(sdk.GetValue("none"), "");
    EXPECT_EQ(sdk.GetValue("absent"), "");
    // The keys come in the order of the file. "none" is listed although it reads as an empty text,
    // just like "absent", so only this list tells the two apart.
    EXPECT_EQ(sdk.Keys(), (std::vector<std::string>{"interval", "flag", "name", "ratio", "none"}));
    EXPECT_FALSE(sdk.Activate().Result()) << "nothing new to activate";

    // Within the cache age the file is not read again.
    WriteAllText(file, R"({"interval": 30})");
    Async::Task<> cached = sdk.Fetch(TimeSpan::FromHours(1));
    engine_.Step();
    // A fetch answered from the cache still succeeds, but it leaves nothing to activate.
    EXPECT_TRUE(cached.IsSucceeded());
    EXPECT_FALSE(sdk.Activate().Result());
    EXPECT_EQ(sdk.GetValue("interval"), "25");

    // The next run starts with the values active at the end of this one.
    DesktopRemoteConfigSdk nextRun;
    EXPECT_EQ(nextRun.GetValue("interval"), "25");
    EXPECT_EQ(nextRun.Keys()->size(), 5u);
}

TEST_F(RemoteConfigTest, FetchFailsWithoutAUsableFileAndKeepsTheActiveValues) {
    // Plays the part of values stored by an earlier run, and is written before the object that
    // reads it exists.
    WriteAllText(folder_.PersistentData() / "remote_config.json", R"({"interval": "12"})");
    WriteAllText(folder_.Path() / "list.json", "[1, 2]");
    WriteAllText(folder_.Path() / "broken.json", "{\"interval\": ");
    DesktopRemoteConfigSdk sdk;
    ASSERT_EQ(sdk.GetValue("interval"), "12");

    // An empty path means that no file is set. The other rows are a file that isn't there, valid
    // JSON that isn't an object, and JSON that breaks off.
    const struct {
        std::filesystem::path File;
        bool Warned;
    } cases[] = {
        {{}, false},  // the ordinary desktop case: no service, nothing to tell
        {folder_.Path() / "missing.json", true},
        {folder_.Path() / "list.json", true},
        {folder_.Path() / "broken.json", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File.string());
        // Warnings are counted for each row, so those of the previous row must go first.
        engine_.Console().Clear();
        // The same object serves all rows, so a new file path takes effect at the next fetch.
        RemoteConfig::SetFetchFile(c.File);
        Async::Task<> fetch = sdk.Fetch(TimeSpan());
        engine_.Step();
        EXPECT_TRUE(fetch.IsFaulted());
        EXPECT_EQ(sdk.LastFetchStatus(), FetchStatus::Failure);
        EXPECT_EQ(sdk.LastFetchFailureReason(), FetchFailureReason::Error);
        // A default time means that no throttling is in force.
        EXPECT_EQ(sdk.ThrottledEndTime(), DateTime());
        EXPECT_FALSE(sdk.Activate().Result());
        EXPECT_EQ(sdk.GetValue("interval"), "12");
        EXPECT_EQ(engine_.Console().Messages(ConsoleLevel::Warning).size(), c.Warned ? 1u : 0u);
    }
}

// Runs in the caller until the check suspends it, then goes on in whichever thread completes the
// check. It holds both arguments by reference, so they must live until the answer is set.
Async::Task<> AwaitDependencies(IRemoteConfigSdk& sdk,
                                std::promise<std::pair<DependencyStatus, bool>>& answer) {
    const DependencyStatus status = co_await sdk.CheckAndFixDependencies();
    answer.set_value({status, Async::Dispatcher::IsMainThread()});
}

TEST_F(RemoteConfigTest, DependencyCheckAnswersOnAPoolThread) {
    // Records the current thread as the main one, which IsMainThread compares against inside the
    // coroutine.
    Async::Dispatcher::SetMainThread();
    // Every worker waits at a gate, so the answer cannot come before the
    // caller has begun waiting for it.
    std::promise<void> gate;
    // A shared future can be copied into each job, so that one set_value releases all of them.
    std::shared_future<void> opened = gate.get_future().share();
    Async::ThreadPool& pool = Async::ThreadPool::Shared();
    // One blocking job for each worker fills the pool, so the dependency check has to queue behind
    // them.
    for (std::size_t i = 0; i < pool.WorkerCount(); ++i) pool.Submit([opened] { opened.wait(); });

    DesktopRemoteConfigSdk sdk;
    std::promise<std::pair<DependencyStatus, bool>> answer;
    Async::Task<> waiting = AwaitDependencies(sdk, answer);
    EXPECT_FALSE(waiting.IsCompleted());
    gate.set_value();

    // Blocks until the coroutine has answered. No engine step is needed, as the answer doesn't
    // pass through the main thread.
    const auto [status, onMainThread] = answer.get_future().get();
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_EQ(DependencyStatusName(status), "Available");
    EXPECT_FALSE(onMainThread);
}

TEST_F(RemoteConfigTest, ScriptedFakePlaysThrottlingThenSuccess) {
    ScriptedRemoteConfigSdk fake;
    fake.SetActive({{"interval", "10"}});
    const DateTime until(2024, 5, 1, 9, 0, 0, DateTimeKind::Utc);
    // The outcome is scripted before the fetch and, as in the desktop version, delivered on the
    // next step.
    fake.FailFetch(FetchFailureReason::Throttled, until);

    Async::Task<> throttled = fake.Fetch(TimeSpan());
    EXPECT_FALSE(throttled.IsCompleted());
    engine_.Step();
    EXPECT_TRUE(throttled.IsFaulted());
    EXPECT_EQ(fake.LastFetchStatus(), FetchStatus::Failure);
    EXPECT_EQ(fake.LastFetchFailureReason(), FetchFailureReason::Throttled);
    EXPECT_EQ(fake.ThrottledEndTime(), until);
    EXPECT_FALSE(fake.Activate().Result());

    fake.SucceedFetch({{"interval", "20"}});
    Async::Task<> fetched = fake.Fetch(TimeSpan::FromSeconds(5));
    engine_.Step();
    EXPECT_TRUE(fetched.IsSucceeded());
    // The old value stays until Activate, even though the fetch has succeeded.
    EXPECT_EQ(fake.GetValue("interval"), "10");
    EXPECT_TRUE(fake.Activate().Result());
    EXPECT_EQ(fake.GetValue("interval"), "20");

    fake.CancelFetch();
    Async::Task<> canceled = fake.Fetch(TimeSpan());
    engine_.Step();
    EXPECT_TRUE(canceled.IsCanceled());

    // The ages are kept in call order, with those of the failed and the canceled fetch among them.
    EXPECT_EQ(fake.FetchCacheAges(),
              (std::vector<TimeSpan>{TimeSpan(), TimeSpan::FromSeconds(5), TimeSpan()}));
    // Counts calls and not successes: the Activate after the throttled fetch returned false and is
    // included.
    EXPECT_EQ(fake.ActivateCount(), 2);
    fake.SetKeyListMissing(true);
    // A missing key list is an empty optional, which isn't the same as a list without keys.
    EXPECT_FALSE(fake.Keys().has_value());
}

}  // namespace
}  // namespace RemoteConfigTest
