/*
 * Runs pooled countdown timers on simulated time and records what they report. The fixture builds
 * a container with a signal bus and a timer pool; Start spawns a timer whose callbacks fill cycles
 * and completions, and Away sends the signal that time passed while the game was in the
 * background. Tests then step the engine in whole seconds or minutes and compare the recorded
 * values. The pool's active count shows whether a finished timer went back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Scripts/Utilities/Time/AutoCooldownTimer.hpp"
#include "engine/DI/MemoryPool.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace AutoCooldownTimerTest {
namespace {

using Tarnwell::Scripts::Utilities::AutoCooldownTimer;
using Tarnwell::Scripts::Utilities::UpdateTimeAfterFocusSignal;
using Pool = Engine::DI::MemoryPool<AutoCooldownTimer>;

class AutoCooldownTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        container = Engine::DI::DiContainer::Create(registry);
        Engine::DI::SignalBusInstaller::Install(*container);
        // The timers listen for this signal, so it is declared before the container starts and any
        // timer is spawned.
        container->DeclareSignal<UpdateTimeAfterFocusSignal>();
        container->BindMemoryPool<AutoCooldownTimer>();
        container->Start();
        pool = container->Resolve<Pool>();
        bus = container->Resolve<Engine::DI::SignalBus>();
    }
    void TearDown() override { container->End(); }

    // CountDown reports the starting value before it returns, so cycles already holds an entry
    // afterwards. Callers may drop the result: the countdown keeps running without it.
    std::shared_ptr<AutoCooldownTimer> Start(std::int64_t seconds) {
        auto timer = pool->Spawn();
        timer->CountDown(
            seconds, [this](std::int64_t left) { cycles.push_back(left); }, [this] { ++completions; });
        return timer;
    }
    void Away(double seconds) {
        UpdateTimeAfterFocusSignal signal;
        signal.MinimizeTime = seconds;
        bus->Fire(signal);
    }

    // Members are destroyed in reverse order, so the engine and the registry outlive the
    // container, pool and bus declared after them.
    Engine::Testing::HeadlessEngine engine;
    Engine::Reflection::TypeRegistry registry;
    std::shared_ptr<Engine::DI::DiContainer> container;
    std::shared_ptr<Pool> pool;
    std::shared_ptr<Engine::DI::SignalBus> bus;
    std::vector<std::int64_t> cycles;
    int completions = 0;
};

TEST_F(AutoCooldownTimerTest, TickPeriodsFollowTheRemainingTime) {
    auto timer = pool->Spawn();
    struct Case {
        std::int64_t seconds, period;
    };
    // Each limit belongs to the shorter period: more than 30 days ticks daily, more than 24 hours
    // hourly, more than 60 minutes every minute, and the rest every second. So 3601 gives 60 but
    // 3600 gives 1.
    const std::vector<Case> cases{
        {31 * 86400, 86400}, {30 * 86400, 3600},  // exactly 30 days: hourly
        {25 * 3600, 3600},   {24 * 3600, 60},    {3601, 60}, {3600, 1}, {90, 1}, {0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(timer->GetCycleByTime(c.seconds), c.period) << c.seconds;
    timer->Dispose();
}

TEST_F(AutoCooldownTimerTest, APeriodChangeRestartsTheTimerWhichTicksAtOnce) {
    Start(3700);
    EXPECT_EQ(cycles, (std::vector<std::int64_t>{3700}));
    engine.Step(1, 60.0);
    engine.Step(1, 60.0);
    // Under 60 minutes the period drops to one second; the new timer repeats 3580.
    EXPECT_EQ(cycles, (std::vector<std::int64_t>{3700, 3640, 3580, 3580}));
    // The period is now one second, so two steps lead from 3580 to 3578.
    engine.Step(2, 1.0);
    EXPECT_EQ(cycles.back(), 3578);
    EXPECT_EQ(completions, 0);
}

TEST_F(AutoCooldownTimerTest, ACountdownEndsWithZeroThenCompletesOnceAndReturnsToThePool) {
    Start(90);
    engine.Step(90, 1.0);
    // 91 values for 90 seconds: 90 is reported at the start, then one value per second down to 0.
    // The assertion also guards front and back below.
    ASSERT_EQ(cycles.size(), 91u);
    EXPECT_EQ(cycles.front(), 90);
    EXPECT_EQ(cycles.back(), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(pool->NumActive(), 0);
    engine.Step(5, 1.0);
    EXPECT_EQ(cycles.size(), 91u);
    EXPECT_EQ(completions, 1);
}

TEST_F(AutoCooldownTimerTest, ZeroCompletesInsideTheCall) {
    Start(0);
    EXPECT_EQ(cycles, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(pool->NumActive(), 0);
    engine.Step(3, 1.0);  // the stopped timer stays stopped
    EXPECT_EQ(cycles.size(), 1u);
}

TEST_F(AutoCooldownTimerTest, TimeAwayIsTakenOffAndCompletesOnlyOnce) {
    auto timer = Start(100);  // 100, then 99 left
    Away(30.7);               // whole seconds only: 69 left, the new timer ticks at once
    EXPECT_EQ(cycles, (std::vector<std::int64_t>{100, 69}));
    // Far more than what is left, so the countdown completes at once. No final 0 is reported,
    // which is why cycles still ends with 69.
    Away(500);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(pool->NumActive(), 0);
    engine.Step(5, 1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(cycles, (std::vector<std::int64_t>{100, 69}));
}

TEST_F(AutoCooldownTimerTest, AClockSetBackWhileAwayGivesNoTimeBack) {
    Start(100);
    Away(-3600);
    Away(0.4);  // under a second: the countdown restarts on the same value
    // Two signals but only one new value: the negative time neither adds to the countdown nor
    // restarts it, and 99 comes from the second signal.
    EXPECT_EQ(cycles, (std::vector<std::int64_t>{100, 99}));
    engine.Step(1, 1.0);
    EXPECT_EQ(cycles.back(), 98);
}

TEST_F(AutoCooldownTimerTest, OnlyARunningCountdownFollowsTimeAway) {
    auto idle = pool->Spawn();
    Away(10);
    EXPECT_EQ(pool->NumActive(), 1);  // spawned, never started: left alone
    idle->Dispose();
    idle->Dispose();  // a second Dispose does nothing
    EXPECT_EQ(pool->NumActive(), 0);
    Away(10);  // back in the pool: no longer subscribed
    EXPECT_EQ(bus->SubscriberCount<UpdateTimeAfterFocusSignal>(), 0u);
}

TEST_F(AutoCooldownTimerTest, DisposeStopsTheTicksAndForgetsTheCallbacks) {
    auto timer = Start(10);
    // No time has passed yet, so the starting value 10 stays the only entry, and disposing does
    // not count as completing.
    timer->Dispose();
    engine.Step(20, 1.0);
    EXPECT_EQ(cycles, (std::vector<std::int64_t>{10}));
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(timer->IsCounting());
}

}  // namespace
}  // namespace AutoCooldownTimerTest
