/*
 * Exercises the reactive property, the subject, the composite disposable and the timers through
 * what their handlers leave behind: each handler appends to a local vector or bumps a counter,
 * which the test then compares. Timers move when Step drives the main player loop in frames of
 * 0.25 s. Timers and loop are shared by the whole process, so the fixture resets both before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Rx/Rx.hpp"

namespace RxTest {
namespace {

using namespace Engine;
using namespace Engine::Rx;

class RxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTimersForTests();
        PlayerLoop::Main().Reset();
    }
    void TearDown() override {
        // The locals captured by the test's handlers are gone by now, so a timer that outlived its
        // test must not see another frame before this reset.
        ResetTimersForTests();
        PlayerLoop::Main().Reset();
    }
    static void Step(int frames) { PlayerLoop::Main().Step(frames, 0.25); }
};

TEST_F(RxTest, PropertyReplaysCurrentValueThenEachDistinctChange) {
    auto score = MakeReactiveProperty(3);
    std::vector<int> seen;
    DisposablePtr subscription = score->Subscribe([&](const int& v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{3}));  // inside Subscribe
    score->SetValue(3);                      // equal: nobody told
    score->SetValue(5);
    score->SetValue(5);
    score->SetValue(8);
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 8}));
    subscription->Dispose();
    subscription->Dispose();  // idempotent
    score->SetValue(9);
    EXPECT_EQ(seen.back(), 8);
    EXPECT_FALSE(score->HasSubscribers());
}

TEST_F(RxTest, DisposingInsideCallbackAndRemovingDuringDispatchSkipsTheHandler) {
    ReactiveProperty<std::string> name("a");
    std::vector<std::string> seen;
    DisposablePtr self;
    self = name.Subscribe([&](const std::string& v) {
        seen.push_back("self " + v);
        // The replay of "a" runs inside Subscribe, before self is assigned, so the handle is still
        // null at that point.
        if (v == "b" && self) self->Dispose();
    });
    DisposablePtr other = name.Subscribe([&](const std::string& v) { seen.push_back("other " + v); });
    name.SetValue("b");
    name.SetValue("c");
    // Disposing self during the dispatch of "b" does not disturb other, which still gets "b" in
    // the same pass; "c" then reaches other alone.
    EXPECT_EQ(seen, (std::vector<std::string>{"self a", "other a", "self b", "other b", "other c"}));

    Subject<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and reads it at
    // dispatch, when it holds the real token.
    Subject<int>::Token second = 0;
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);  // removed meanwhile: skipped
        event.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });  // next dispatch
    });
    second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    EXPECT_TRUE(event.HasHandlers());
    event.Dispatch(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    // Drops both the first handler and the one it added, so the next dispatch leaves the single
    // entry as it is.
    event.Clear();
    EXPECT_FALSE(event.HasHandlers());
    event.Dispatch(2);
    EXPECT_EQ(calls.size(), 1u);

    CompositeDisposable group;
    int told = 0;
    ReactiveProperty<int> value(0);
    // Each subscription replays 0 at once, so told is already 2 before the group is disposed.
    AddTo(value.Subscribe([&](const int&) { ++told; }), group);
    AddTo(value.Subscribe([&](const int&) { ++told; }), group);
    group.Dispose();
    value.SetValue(1);
    EXPECT_EQ(told, 2);  // only the replays
    bool late = false;
    group.Add(Disposable::Create([&] { late = true; }));
    EXPECT_TRUE(late);  // added after disposal: disposed at once
}

TEST_F(RxTest, TimerWithDueZeroTicksInsideSubscribeThenEachPeriodInScaledTime) {
    std::vector<std::string> ticks;
    auto note = [&](const std::int64_t& n) {
        ticks.push_back(std::to_string(n) + "@" + std::to_string(Time::FrameCount()));
    };
    DisposablePtr periodic = Timer(0, 0.5)->Subscribe(note);
    EXPECT_EQ(ticks, (std::vector<std::string>{"0@0"}));
    // Four frames make 1.0 s: the period of 0.5 s ends at frames 2 and 4, hence "1@2" and "2@4".
    Step(4);  // 0.25 s frames
    EXPECT_EQ(ticks, (std::vector<std::string>{"0@0", "1@2", "2@4"}));
    Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(ticks.size(), 3u);  // scaled time stopped
    // Restored before the disposal, so that the silence in the next four frames comes from Dispose
    // and not from a stopped clock.
    Time::SetTimeScale(1.0f);
    periodic->Dispose();
    Step(4);
    EXPECT_EQ(ticks.size(), 3u);

    int oneShot = 0;
    // Without a period the timer ticks once, at 0.5 s, and the remaining frames add nothing.
    DisposablePtr once = Timer(0.5)->Subscribe([&](const std::int64_t&) { ++oneShot; });
    Step(10);
    EXPECT_EQ(oneShot, 1);

    // Disposed from inside its own tick.
    int selfTicks = 0;
    DisposablePtr self;
    self = Interval(0.25)->Subscribe([&](const std::int64_t&) {
        if (++selfTicks == 2) self->Dispose();
    });
    Step(5);
    EXPECT_EQ(selfTicks, 2);
    EXPECT_EQ(RunningTimerCount(), 0u);

    // A throwing handler is reported and its timer stops; the frame goes on.
    auto capture = ConsoleCapture::Install();
    int afterThrow = 0;
    DisposablePtr bad =
        Interval(0.25)->Subscribe([](const std::int64_t&) { throw std::runtime_error("tick failed"); });
    // Subscribed after the failing timer, it still ticks in all 3 frames; the single error, not
    // three, shows that the failing one ended at its first tick.
    DisposablePtr good = Interval(0.25)->Subscribe([&](const std::int64_t&) { ++afterThrow; });
    Step(3);
    EXPECT_EQ(capture->Messages(ConsoleLevel::Error).size(), 1u);
    EXPECT_EQ(afterThrow, 3);
    good->Dispose();
}

}  // namespace
}  // namespace RxTest
