// Task semantics, one case per behaviour, each run in its own process on the
// manual frame clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Async/Async.hpp"
#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"

namespace TaskTest {
namespace {

using namespace Engine;
using namespace Engine::Async;

// Runs whole frames by hand with 0.25 s each by default, so four steps make one second and the
// timings below are exact.
void Step(int frames = 1, double dt = 0.25) {
    PlayerLoop::Main().Step(frames, dt);
}

// An exception_ptr can only be read by rethrowing it. The pointer must not be empty, and an
// exception not derived from std::exception would pass through.
std::string Message(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Notes where and when a body got to.
struct Trace {
    // In the order the bodies reached them; the tests compare the whole list, so an extra or
    // misplaced step fails as well.
    std::vector<std::string> Steps;
    void Note(const std::string& step) { Steps.push_back(step); }
};

// Gives the frame and phase as text, such as "frame 3 phase 5", so one string comparison checks
// both.
std::string Where() {
    return "frame " + std::to_string(Time::FrameCount()) + " phase " +
           std::to_string(static_cast<int>(PlayerLoop::Main().CurrentPhase()));
}

// Awaits only tasks that are already complete, so the body should run to its end inside the call
// and answer 2 + 1 = 3.
Task<int> EagerBody(Trace* trace) {
    trace->Note("start");
    co_await CompletedTask();
    const int two = co_await FromResult(2);
    trace->Note("after completed awaits");
    co_return two + 1;
}

// Parameters are taken by value because they must live on in the coroutine while it is suspended.
// The gate's value is ignored; its completion lets the throw happen.
Task<int> FailAfter(Task<int> gate, std::string message) {
    co_await gate;
    throw std::runtime_error(message);
}

// Turns the outcome of a task into a note. A runtime_error ends here, so the observing task itself
// succeeds even when the observed one faults.
Task<> Observe(Task<int> task, Trace* trace, std::string name) {
    try {
        co_await task;
        trace->Note(name + ": value");
    } catch (const std::runtime_error& e) {
        trace->Note(name + ": " + e.what());
    }
}

// Throws from inside the body, to show that this exception ends a task as canceled and not as
// faulted.
Task<> CancelInside(Task<> gate) {
    co_await gate;
    throw OperationCanceledException();
}

// The note is written only if the wait succeeds. When the wait is canceled the exception leaves
// the body, which cancels this task too and leaves the trace untouched.
Task<> AwaitThenNote(Task<> wait, Trace* trace, std::string name) {
    co_await wait;
    trace->Note(name + " " + Where());
}

Task<int> AwaitValueThenNote(Task<int> wait, Trace* trace, std::string name) {
    const int value = co_await wait;
    trace->Note(name + " " + std::to_string(value));
    co_return value;
}

// Never finishes by itself, so it ends only through a reset or the stop of its owner.
Task<> Forever(Trace* trace) {
    for (;;) {
        co_await NextFrame();
        trace->Note("tick");
    }
}

// Notes only before the hop, so the trace is never touched from the worker thread. What happened
// afterwards travels in the result, which is "worker/main" when both hops land correctly.
Task<std::string> HopThreads(std::thread::id main, Trace* trace) {
    trace->Note("before hop");
    co_await SwitchToThreadPool();
    const bool onWorker = std::this_thread::get_id() != main && !Dispatcher::IsMainThread();
    co_await SwitchToMainThread();
    const bool backOnMain = std::this_thread::get_id() == main && Dispatcher::IsMainThread();
    co_return std::string(onWorker ? "worker" : "main?") + "/" + (backOnMain ? "main" : "worker?");
}

// Where() is read after the switch, so the note shows the frame and phase in which the dispatcher
// resumed the body.
Task<> HopToMain(Trace* trace) {
    co_await SwitchToMainThread();
    trace->Note("main " + Where());
}

// The scope holds the lock until the coroutine body ends, across the inner await as well. That is
// why another section cannot note "in" before this one has noted "out".
Task<> LockedSection(AsyncLock* lock, Trace* trace, std::string name, Task<> inside) {
    auto scope = co_await lock->LockAsync();
    trace->Note(name + " in");
    co_await inside;
    trace->Note(name + " out");
}

// Waits for another thread without timing anything; fails after a generous bound.
bool SpinUntil(const std::function<bool()>& condition) {
    // The bound only stops a hang; a passing run leaves the loop as soon as the condition holds.
    // The steady clock is unaffected by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// One named behaviour. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores and must be unique in the table.
struct Case {
    const char* Name;
    std::function<void()> Run;
};

const Case Cases[] = {
    {"EagerStartAndInlineCompletion",
     [] {
         Trace trace;
         Task<int> task = EagerBody(&trace);
         // Checked before any step: an await on a completed task does not suspend, so both notes
         // are already there.
         EXPECT_EQ(trace.Steps, (std::vector<std::string>{"start", "after completed awaits"}));
         EXPECT_TRUE(task.IsSucceeded());
         EXPECT_EQ(task.Result(), 3);
         // Copies of a task stand for the same result, so reading it from one does not use it up
         // for the other.
         Task<int> copy = task;
         EXPECT_EQ(copy.Result(), 3);
         // A default-made Task belongs to no operation, so asking for its status is an error and
         // not "pending".
         EXPECT_THROW(Task<>().Status(), InvalidOperationException);
         EXPECT_TRUE(CompletedTask().IsSucceeded());
         EXPECT_TRUE(FromCanceled<int>().IsCanceled());
         EXPECT_TRUE(FromException<int>(std::runtime_error("x")).IsFaulted());
     }},
    {"ExceptionReachesEveryAwaiter",
     [] {
         Trace trace;
         CompletionSource<int> gate;
         Task<int> failing = FailAfter(gate.GetTask(), "boom");
         // Two awaiters wait on one task before it fails, so the fault has to be delivered twice,
         // in the order of waiting.
         Task<> first = Observe(failing, &trace, "first");
         Task<> second = Observe(failing, &trace, "second");
         EXPECT_EQ(failing.Status(), TaskStatus::Pending);
         // Completing the gate runs FailAfter to its throw and then both observers, all inside
         // this call and with no frame step.
         gate.TrySetResult(1);
         EXPECT_EQ(trace.Steps, (std::vector<std::string>{"first: boom", "second: boom"}));
         EXPECT_TRUE(failing.IsFaulted());
         EXPECT_EQ(Message(failing.Exception()), "boom");
         // Reading the result of a faulted task throws the stored exception again.
         EXPECT_THROW(failing.Result(), std::runtime_error);
         EXPECT_TRUE(first.IsSucceeded() && second.IsSucceeded());
         // A late awaiter gets the same fault, inline.
         Task<> late = Observe(failing, &trace, "late");
         EXPECT_EQ(trace.Steps.back(), "late: boom");
     }},
    {"OperationCanceledLeavingBodyCancelsTask",
     [] {
         CompletionSource<> gate;
         Task<> task = CancelInside(gate.GetTask());
         gate.TrySetResult();
         EXPECT_TRUE(task.IsCanceled());
         EXPECT_THROW(task.Result(), OperationCanceledException);
     }},
    {"WhenAllFaultsWithFirstFailureOnceAllAreDone",
     [] {
         CompletionSource<int> a, b, c;
         Task<std::vector<int>> all = WhenAll(std::vector{a.GetTask(), b.GetTask(), c.GetTask()});
         // The failures arrive in the opposite order to the list: c first, then b. The combined
         // task waits for a as well and then reports b's, so timing does not decide which error is
         // seen.
         c.TrySetException(std::runtime_error("c failed"));
         b.TrySetException(std::runtime_error("b failed"));
         a.TrySetResult(1);
         EXPECT_TRUE(all.IsFaulted());
         EXPECT_EQ(Message(all.Exception()), "b failed");  // first in list order

         CompletionSource<int> x, y;
         Task<std::vector<int>> values = WhenAll(std::vector{x.GetTask(), y.GetTask()});
         // Completed in reverse, yet the values come out in list order as {10, 20}.
         y.TrySetResult(20);
         EXPECT_FALSE(values.IsCompleted());
         x.TrySetResult(10);
         EXPECT_EQ(values.Result(), (std::vector<int>{10, 20}));

         EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsSucceeded());  // inside the call
     }},
    {"WhenAnyYieldsFirstToComplete",
     [] {
         CompletionSource<int> slow, fast;
         Task<std::size_t> any = WhenAny(std::vector{slow.GetTask(), fast.GetTask()});
         EXPECT_FALSE(any.IsCompleted());
         // A fault counts as completing. The result is the index 1 of the faulted task, and
         // WhenAny itself succeeds.
         fast.TrySetException(std::runtime_error("fast failed"));
         EXPECT_EQ(any.Result(), 1u);
         // A later completion must not change the index already given.
         slow.TrySetResult(1);
         EXPECT_EQ(any.Result(), 1u);
     }},
    {"DelayFollowsTimeScale",
     [] {
         Trace trace;
         Time::SetTimeScale(0.5f);  // 0.125 s of game time per 0.25 s frame
         Task<> scaled = AwaitThenNote(Delay(1.0), &trace, "scaled");
         // Seven frames give 7 x 0.125 = 0.875 s of game time, short of 1.0; the eighth reaches it
         // exactly.
         Step(7);
         EXPECT_FALSE(scaled.IsCompleted());
         Step(1);
         EXPECT_EQ(trace.Steps, (std::vector<std::string>{"scaled frame 8 phase 5"}));

         // At scale zero game time stands still, which separates the three kinds of delay started
         // next.
         Time::SetTimeScale(0.0f);
         Task<> stopped = Delay(0.5);
         Task<> unscaled = DelayMs(500, DelayType::UnscaledDeltaTime);
         Task<> real = Delay(0.5, DelayType::Realtime);
         // Two frames of 0.25 s make 0.5 s. The unscaled and the real-time delay both end, so real
         // time also follows the steps given by hand.
         Step(2);
         EXPECT_TRUE(unscaled.IsSucceeded());
         EXPECT_TRUE(real.IsSucceeded());
         Step(100);
         EXPECT_FALSE(stopped.IsCompleted());
         Time::SetTimeScale(1.0f);
         // The stopped delay resumes from where it stood and needs its full 0.5 s, again two
         // frames.
         Step(2);
         EXPECT_TRUE(stopped.IsSucceeded());
     }},
    {"FrameWaitsResumeInTheirPhases",
     [] {
         Trace trace;
         Task<> next = AwaitThenNote(NextFrame(), &trace, "next");
         Task<> end = AwaitThenNote(EndOfFrame(), &trace, "end");
         Task<> frames = AwaitThenNote(DelayFrames(3), &trace, "three");
         // Zero frames means no wait at all: the task is complete inside the call.
         EXPECT_TRUE(DelayFrames(0).IsSucceeded());
         EXPECT_TRUE(trace.Steps.empty());
         // Frames are counted from the call at frame 0, so the three-frame wait ends in frame 3
         // and the other two in frame 1, NextFrame in an earlier phase than EndOfFrame.
         Step(3);
         // FrameAwaiters is phase 5, EndOfFrame phase 15.
         EXPECT_EQ(trace.Steps, (std::vector<std::string>{"next frame 1 phase 5", "end frame 1 phase 15",
                                                          "three frame 3 phase 5"}));
     }},
    {"WaitUntilTestsOncePerFrameFromTheNextFrame",
     [] {
         int tests = 0;
         Task<> until = WaitUntil([&] {
             ++tests;
             // False in frames 1 and 2, true in frame 3, which makes three tests in all.
             return Time::FrameCount() >= 3;
         });
         EXPECT_EQ(tests, 0);  // never inside the call
         Step(2);
         EXPECT_EQ(tests, 2);
         EXPECT_FALSE(until.IsCompleted());
         Step(1);
         EXPECT_EQ(tests, 3);
         EXPECT_TRUE(until.IsSucceeded());
         // A finished wait is dropped, so further frames do not call the predicate again. It
         // refers to locals of this case and must not be called after they are gone.
         Step(2);
         EXPECT_EQ(tests, 3);

         bool busy = true;
         Task<> whileBusy = WaitWhile([&] { return busy; });
         Step(2);
         // Changing the flag does nothing by itself; the wait notices at its test in the next
         // frame.
         busy = false;
         EXPECT_FALSE(whileBusy.IsCompleted());
         Step(1);
         EXPECT_TRUE(whileBusy.IsSucceeded());

         // The return type is spelled out because a body that only throws would be deduced as void
         // and not serve as a predicate. The exception faults the task and does not escape from
         // Step.
         Task<> throwing = WaitUntil([]() -> bool { throw std::runtime_error("bad predicate"); });
         Step(1);
         EXPECT_EQ(Message(throwing.Exception()), "bad predicate");
     }},
    {"ThreadPoolHopResumesOnALaterPump",
     [] {
         Trace trace;
         // Marks the thread running this test as the main one; HopThreads compares against the
         // same thread.
         Dispatcher::SetMainThread();
         Task<std::string> hop = HopThreads(std::this_thread::get_id(), &trace);
         EXPECT_EQ(trace.Steps, (std::vector<std::string>{"before hop"}));
         // A pending count of 1 means the worker has posted the way back. Stepping before that
         // could pump an empty queue and leave the hop unfinished.
         ASSERT_TRUE(SpinUntil([] { return Dispatcher::PendingCount() == 1; }));
         EXPECT_FALSE(hop.IsCompleted());  // posted, not run inline
         Step(1);
         EXPECT_EQ(hop.Result(), "worker/main");

         Task<> fromMain = HopToMain(&trace);  // already on main: still a later pump
         // The switch queues even when the caller is already on the main thread, so code after it
         // never runs inside the call.
         EXPECT_FALSE(fromMain.IsCompleted());
         Step(1);
         // Phase 1 is where posted work is pumped, earlier in the frame than the waits of phase 5.
         EXPECT_EQ(trace.Steps.back(), "main frame 2 phase 1");

         Task<int> pooled = RunOnPool([] { return 42; });
         Task<> failing = RunOnPool([] { throw std::runtime_error("pool failed"); });
         // Both the value and the fault come back through the main-thread queue, so two posts are
         // expected before the step.
         ASSERT_TRUE(SpinUntil([] { return Dispatcher::PendingCount() == 2; }));
         EXPECT_FALSE(pooled.IsCompleted());
         Step(1);
         EXPECT_EQ(pooled.Result(), 42);
         EXPECT_EQ(Message(failing.Exception()), "pool failed");
     }},
    {"CancellationBeforeAndDuringADelay",
     [] {
         // Kept in a variable so that console output is recorded for the whole case; the last
         // check expects none.
         auto capture = ConsoleCapture::Install();
         Trace trace;
         CancellationTokenSource before;
         before.Cancel();
         // The token is canceled before the delay begins, so the wait never starts and the
         // awaiting task is canceled at once.
         Task<> early = AwaitThenNote(Delay(1.0, before.Token()), &trace, "early");
         EXPECT_TRUE(early.IsCanceled());  // inside the call

         CancellationTokenSource during;
         Task<> late = AwaitThenNote(Delay(1.0, during.Token()), &trace, "late");
         // Forgotten tasks report faults to the console. A cancellation is not one, so the record
         // list stays empty.
         late.Forget();
         Step(2);
         during.Dispose();                // disposing cancels too
         EXPECT_TRUE(late.IsCanceled());  // inside Cancel
         // Ten frames are 2.5 s, well past the 1.0 s delay, so a wait that had survived
         // cancellation would show up in the trace.
         Step(10);
         EXPECT_TRUE(trace.Steps.empty());
         // The canceled delay has also left the scheduler's list and does not linger there until
         // its time is up.
         EXPECT_EQ(AsyncSystems::PendingWaitCount(), 0u);
         EXPECT_TRUE(capture->Records().empty());
     }},
    {"CompletionSourceResumesWaitersInOrderInsideTheSetter",
     [] {
         Trace trace;
         CompletionSource<int> source;
         std::vector<Task<int>> waiters;
         // Three bodies wait on the same source, to show that they resume in the order they began
         // waiting.
         for (const char* name : {"a", "b", "c"})
             waiters.push_back(AwaitValueThenNote(source.GetTask(), &trace, name));
         EXPECT_EQ(source.Status(), TaskStatus::Pending);
         // The waiters run before this returns, so a caller must expect their code to execute
         // inside the setter.
         EXPECT_TRUE(source.TrySetResult(7));
         EXPECT_EQ(trace.Steps, (std::vector<std::string>{"a 7", "b 7", "c 7"}));
         // The first outcome stands. Later attempts answer false and do not throw.
         EXPECT_FALSE(source.TrySetResult(8));
         EXPECT_FALSE(source.TrySetCanceled());
         EXPECT_EQ(source.Status(), TaskStatus::Succeeded);
     }},
    {"ForgetLogsFaultsButNotCancellation",
     [] {
         auto capture = ConsoleCapture::Install();
         CompletionSource<> gate;
         CompletionSource<int> source;
         // The returned task is dropped after Forget, and the body still runs on once its source
         // completes.
         FailAfter(source.GetTask(), "lost").Forget();
         FromCanceled().Forget();
         CancelInside(gate.GetTask()).Forget();
         gate.TrySetResult();
         // Two cancellations have happened by now, one ready-made and one thrown from a body, and
         // neither was logged.
         EXPECT_TRUE(capture->Records().empty());
         source.TrySetResult(1);
         const auto errors = capture->Messages(ConsoleLevel::Error);
         ASSERT_EQ(errors.size(), 1u);
         // A search limited to position 0 tests whether the message starts with the prefix.
         EXPECT_EQ(errors[0].rfind(std::string(Console::UnhandledPrefix), 0), 0u);
         EXPECT_NE(errors[0].find("lost"), std::string::npos);
     }},
    {"ResetEndsPendingTasksWithoutFurtherSteps",
     [] {
         auto capture = ConsoleCapture::Install();
         Trace trace;
         Task<> endless = Forever(&trace);
         // Waits on the endless task, not on the scheduler, so it can only end if cancellation is
         // passed along the chain.
         Task<> awaiting = AwaitThenNote(endless, &trace, "after endless");
         Task<> delayed = AwaitThenNote(Delay(1.0), &trace, "delayed");
         CompletionSource<> orphan;
         Task<> hop = AwaitThenNote(orphan.GetTask(), &trace, "orphan");
         Step(2);
         EXPECT_EQ(trace.Steps, (std::vector<std::string>{"tick", "tick"}));
         // Ends the waits held by the frame scheduler. The task waiting on the orphan source is
         // not among those checked here, since it depends on that source alone.
         AsyncSystems::ResetForTests();
         EXPECT_TRUE(endless.IsCanceled());
         EXPECT_TRUE(awaiting.IsCanceled());
         EXPECT_TRUE(delayed.IsCanceled());
         // Ten frames cover the 1.0 s delay. The trace must stay at its two ticks, which shows
         // that no canceled body was resumed normally.
         Step(10);
         EXPECT_EQ(trace.Steps.size(), 2u);
         EXPECT_TRUE(capture->Records().empty());
         // A source dropped while pending ends its waiters the same way.
         orphan = CompletionSource<>();
         EXPECT_TRUE(hop.IsCanceled());
     }},
    {"TaskOwnerStopsItsRoutinesAtOnce",
     [] {
         Trace trace;
         TaskOwner owner;
         CompletionSource<> shared;
         // An ordinary function and not a coroutine: it returns the task of Forever, which takes
         // its own copy of the pointer.
         owner.Start([&trace](CancellationToken token) -> Task<> {
             (void)token;
             return Forever(&trace);
         });
         // A lambda coroutine: its captures stay alive while it runs.
         owner.Start([&trace, name = std::string("lambda routine")]() -> Task<> {
             co_await NextFrame();
             trace.Note(name);
         });
         // Run also returns the task, unlike the plain use of Start above, so its cancellation can
         // be checked. This body takes no token, so stopping it must work without its help.
         Task<> waiting = owner.Run([&]() { return AwaitThenNote(shared.GetTask(), &trace, "shared"); });
         Task<> delayed = owner.Run(
             [&](CancellationToken token) { return AwaitThenNote(Delay(5.0, token), &trace, "delayed"); });
         Step(1);
         // Four routines were started. The lambda routine finished in the first frame, which
         // leaves the endless one and the two waits.
         EXPECT_EQ(owner.RunningCount(), 3u);
         EXPECT_EQ(trace.Steps, (std::vector<std::string>{"tick", "lambda routine"}));
         // Takes effect inside the call: the tasks are canceled and the count is zero before any
         // further frame.
         owner.StopAll();
         EXPECT_TRUE(waiting.IsCanceled());
         EXPECT_TRUE(delayed.IsCanceled());
         EXPECT_EQ(owner.RunningCount(), 0u);
         // Only the owner's routine was stopped, not the source it waited on. Completing that
         // source must not bring the routine back.
         shared.TrySetResult();  // the shared task goes on for others
         // Thirty frames are 7.5 s, beyond the 5.0 s delay, so a wait left behind would have noted
         // something.
         Step(30);
         EXPECT_EQ(trace.Steps, (std::vector<std::string>{"tick", "lambda routine"}));
         EXPECT_EQ(AsyncSystems::PendingWaitCount(), 0u);
     }},
    {"SemaphoreResumesWaitersOnLaterPumpsInArrivalOrder",
     [] {
         Trace trace;
         // Starts with one permit and allows at most one, so a release too many can be detected.
         AsyncSemaphore semaphore(1, 1);
         // This takes the only permit, so the three waits that follow have to queue.
         EXPECT_TRUE(semaphore.WaitAsync().IsSucceeded());  // free permit: inside the call
         CancellationTokenSource cancelB;
         Task<> a = AwaitThenNote(semaphore.WaitAsync(), &trace, "a");
         Task<> b = AwaitThenNote(semaphore.WaitAsync(cancelB.Token()), &trace, "b");
         Task<> c = AwaitThenNote(semaphore.WaitAsync(), &trace, "c");
         // Leaves the queue from the middle. The first release then serves a and the second c,
         // with no permit lost to b.
         cancelB.Cancel();
         EXPECT_TRUE(b.IsCanceled());
         // The permit is handed to a, but its body resumes only at the next pump, so Release does
         // not run a waiter's code.
         semaphore.Release();
         EXPECT_TRUE(trace.Steps.empty());  // never inline
         Step(1);
         semaphore.Release();
         Step(1);
         EXPECT_EQ(trace.Steps, (std::vector<std::string>{"a frame 1 phase 1", "c frame 2 phase 1"}));
         // Gives back the permit that c held. Nobody waits, so the count rises to its maximum of 1
         // and the following release throws.
         semaphore.Release();
         EXPECT_EQ(semaphore.CurrentCount(), 1);
         EXPECT_THROW(semaphore.Release(), InvalidOperationException);

         Trace locked;
         AsyncLock lock;
         CompletionSource<> firstInside;
         Task<> first = LockedSection(&lock, &locked, "first", firstInside.GetTask());
         // Its inner task is already complete, so only the lock keeps it from running straight
         // through.
         Task<> second = LockedSection(&lock, &locked, "second", CompletedTask());
         // The first section ends inside this call and frees the lock. The second enters at the
         // next pump, hence the step.
         firstInside.TrySetResult();
         Step(1);
         EXPECT_EQ(locked.Steps,
                   (std::vector<std::string>{"first in", "first out", "second in", "second out"}));
         EXPECT_FALSE(lock.IsLocked());
     }},
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Case. Failure
// messages then show the name instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.Name;
}

class TaskSemantics : public ::testing::TestWithParam<Case> {
protected:
    // The scheduler and the player loop are shared by the whole process. The pending waits are
    // ended before the loop is reset, so nothing from one case carries over to the next.
    void TearDown() override {
        AsyncSystems::ResetForTests();
        PlayerLoop::Main().Reset();
    }
};

// The single test body for the whole table; a new behaviour needs only a new entry in Cases.
TEST_P(TaskSemantics, Holds) {
    GetParam().Run();
}

INSTANTIATE_TEST_SUITE_P(Async, TaskSemantics, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Replaces the default numeric suffix, so a case can be picked by
                             // name, as in "Async/TaskSemantics.Holds/DelayFollowsTimeScale".
                             return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace TaskTest
