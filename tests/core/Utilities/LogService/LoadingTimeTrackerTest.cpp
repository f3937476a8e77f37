/*
 * Times loading phases with LoadingTimeTracker against an engine whose clock moves only when a
 * test steps it, so exact milliseconds can be expected. A phase runs from StartTrack to EndTrack,
 * recorded pauses are subtracted, and GenReport gives the result under the phase's lower-case
 * name. The tracker is used through static members, so its state outlives a single test and must
 * be cleared around each one. Pauses are written straight into its two public lists as start and
 * end times in seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/Scripts/Utilities/LogService/LoadingTimeTracker.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace LoadingTimeTrackerTest {
namespace {

using Tarnwell::Scripts::Utilities::LoadingTimeTracker;
using Tarnwell::Scripts::Utilities::LoadTime;
using Report = Engine::OrderedMap<std::string, std::int32_t>;

class LoadingTimeTrackerTest : public ::testing::Test {
protected:
    // Phases, pauses or reports left by earlier code in the same process would otherwise enter
    // this test's results.
    void SetUp() override { LoadingTimeTracker::Clear(); }
    void TearDown() override { LoadingTimeTracker::Clear(); }

    // Real time moves with the frames of the manual clock.
    void Wait(double seconds) { engine.Step(1, seconds); }

    // Built anew with the fixture for each test. The report lines of the first test rely on its
    // clock reading 0 at the start.
    Engine::Testing::HeadlessEngine engine;
};

TEST_F(LoadingTimeTrackerTest, APhaseReportsItsMillisecondsUnderItsLowerCaseName) {
    LoadingTimeTracker::EndTrack(LoadTime::Login);  // never started: nothing
    LoadingTimeTracker::StartTrack(LoadTime::Total);
    LoadingTimeTracker::StartTrack(LoadTime::LoadUserData);
    Wait(0.75);
    LoadingTimeTracker::EndTrack(LoadTime::LoadUserData);
    // Total spans both waits, 0.75 + 1.75 = 2.5 seconds, because the phases overlap and are timed
    // independently.
    Wait(1.75);
    LoadingTimeTracker::EndTrack(LoadTime::Total);
    // If the second end counted, Total would come out as 3500 instead of 2500.
    Wait(1.0);
    LoadingTimeTracker::EndTrack(LoadTime::Total);  // the first end wins
    EXPECT_EQ(LoadingTimeTracker::GenReport(), (Report{{"loaduserdata", 750}, {"total", 2500}}));
    // The lines are written at error level although nothing failed. The whole list is compared, so
    // the ignored calls must not have written a line either.
    EXPECT_EQ(engine.Console().Messages(Engine::ConsoleLevel::Error),
              (std::vector<std::string>{"LoadUserData takes 0.75 0 -> 0.75, totalPauseTime=0",
                                        "Total takes 2.5 0 -> 2.5, totalPauseTime=0"}));
}

TEST_F(LoadingTimeTrackerTest, RecordedPausesAreTakenOutOfThePhase) {
    struct Case {
        // Offsets in seconds from the start of the phase, turned into clock times in the loop.
        std::vector<float> starts, ends;
        std::int32_t milliseconds;
        std::string errorLine;  // with the lists as JSON, the phase starting at 20 s
    };
    // The phase lasts 10 seconds, and starts and ends are paired by position. Two full pauses take
    // (2 - 1) + (5 - 3) = 3 seconds, leaving 7000 ms. With one list shorter, only the first pair
    // counts: 10 - 1 = 9 seconds.
    const std::vector<Case> cases{
        {{1, 3}, {2, 5}, 7000, ""},                               // both pauses
        {{1, 3}, {2}, 9000, ""},                                  // the second pause has not ended
        {{1}, {2, 5}, 9000, "Error here: 1 [21.0] [22.0,25.0]"},  // a resume without its pause
        {{}, {}, 10000, ""},
    };
    for (const Case& c : cases) {
        // Has to come before the pauses are added, because it empties both lists as well.
        LoadingTimeTracker::Clear();
        engine.Console().Clear();
        engine.Step(1, 0.0);
        // The cases share one engine and each moves its clock by 10 seconds, so the third starts
        // at 20. That is where the 21.0, 22.0 and 25.0 in its expected line come from.
        const float start = Engine::Time::RealtimeSinceStartup();
        LoadingTimeTracker::StartTrack(LoadTime::LoadBlueprint);
        for (float t : c.starts) LoadingTimeTracker::StartPauseTime.push_back(start + t);
        for (float t : c.ends) LoadingTimeTracker::EndPauseTime.push_back(start + t);
        Wait(10.0);
        LoadingTimeTracker::EndTrack(LoadTime::LoadBlueprint);
        EXPECT_EQ(LoadingTimeTracker::GenReport().At("loadblueprint"), c.milliseconds);
        const auto errors = engine.Console().Messages(Engine::ConsoleLevel::Error);
        // One line is the normal report of the phase. A surplus resume adds a second, written
        // ahead of it, which is why front is compared.
        EXPECT_EQ(errors.size(), c.errorLine.empty() ? 1u : 2u);
        if (!c.errorLine.empty()) {
            EXPECT_EQ(errors.front(), c.errorLine);
        }
    }
}

TEST_F(LoadingTimeTrackerTest, APauseThatEndedBeforeThePhaseBeganStillCounts) {
    Wait(1.0);
    // The pause lasts half a second and ends before the phase starts at 1.0. It is not clipped to
    // the phase: 2.0 - 0.5 = 1.5 seconds.
    LoadingTimeTracker::StartPauseTime = {0.25f};
    LoadingTimeTracker::EndPauseTime = {0.75f};
    LoadingTimeTracker::StartTrack(LoadTime::LoadScene);
    Wait(2.0);
    LoadingTimeTracker::EndTrack(LoadTime::LoadScene);
    EXPECT_EQ(LoadingTimeTracker::GenReport().At("loadscene"), 1500);
}

TEST_F(LoadingTimeTrackerTest, StartingAStartedPhaseMovesItsStart) {
    LoadingTimeTracker::StartTrack(LoadTime::LoadConfig);
    Wait(1.0);
    // Replaces the start at 0 with 1.0, so only the last half second is measured; keeping the old
    // start would give 1500.
    LoadingTimeTracker::StartTrack(LoadTime::LoadConfig);
    Wait(0.5);
    LoadingTimeTracker::EndTrack(LoadTime::LoadConfig);
    EXPECT_EQ(LoadingTimeTracker::GenReport().At("loadconfig"), 500);
    EXPECT_TRUE(engine.Console().Contains("[ERROR] Already tracking LoadConfig"));
}

TEST_F(LoadingTimeTrackerTest, EndingOnAnotherThreadIsDoneOnTheMainThread) {
    // Must run on the test's own thread before the worker starts, so that the worker's call is
    // recognised as coming from elsewhere.
    Engine::Async::Dispatcher::SetMainThread();
    LoadingTimeTracker::StartTrack(LoadTime::ReadBlueprint);
    Wait(0.5);
    std::thread worker([] { LoadingTimeTracker::EndTrack(LoadTime::ReadBlueprint); });
    worker.join();
    // After the join the worker's call has returned, so an empty report means the work was handed
    // over and not merely still running.
    EXPECT_TRUE(LoadingTimeTracker::GenReport().Empty());
    // A step of zero length runs the queued work without moving the clock, so the phase still
    // measures 500 ms.
    engine.Step(1, 0.0);  // the dispatcher pump
    EXPECT_EQ(LoadingTimeTracker::GenReport().At("readblueprint"), 500);
}

TEST_F(LoadingTimeTrackerTest, ClearForgetsEverything) {
    LoadingTimeTracker::StartTrack(LoadTime::Total);
    LoadingTimeTracker::EndTrack(LoadTime::Total);
    // Every piece of state gets a value first, so that each check after Clear has something to
    // prove.
    LoadingTimeTracker::StartPauseTime = {1};
    LoadingTimeTracker::EndPauseTime = {2};
    LoadingTimeTracker::SentAnalytics = true;
    LoadingTimeTracker::Clear();
    EXPECT_TRUE(LoadingTimeTracker::GenReport().Empty());
    EXPECT_TRUE(LoadingTimeTracker::StartPauseTime.empty());
    EXPECT_TRUE(LoadingTimeTracker::EndPauseTime.empty());
    EXPECT_FALSE(LoadingTimeTracker::SentAnalytics);
    LoadingTimeTracker::EndTrack(LoadTime::Total);  // its start is gone too
    EXPECT_TRUE(LoadingTimeTracker::GenReport().Empty());
}

}  // namespace
}  // namespace LoadingTimeTrackerTest
