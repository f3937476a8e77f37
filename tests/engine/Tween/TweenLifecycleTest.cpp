// Callbacks, completion, kills, pauses, time bases and tasks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Async/Task.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/Tween/Tween.hpp"

namespace TweenLifecycleTest {
namespace {

using namespace Engine;
using Log = std::vector<std::string>;
using Tween::Ease;

class TweenLifecycle : public ::testing::Test {
protected:
    Testing::HeadlessEngine engine;
    // One list for the callbacks of a test, so the order between different tweens can be checked
    // as well as the order within one.
    Log log;

    Tween::TweenHandle Float(float& value, float to, float duration) {
        // Getter and setter hold a reference to the caller's variable, which therefore has to
        // outlive the frames in which the tween runs.
        return Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }

    // Records every callback of the tween in log.
    Tween::TweenHandle Traced(Tween::TweenHandle tween) {
        return tween.OnStart([this] { log.push_back("start"); })
            .OnPlay([this] { log.push_back("play"); })
            .OnPause([this] { log.push_back("pause"); })
            .OnUpdate([this] { log.push_back("update"); })
            .OnComplete([this] { log.push_back("complete"); })
            .OnKill([this] { log.push_back("kill"); });
    }
};

TEST_F(TweenLifecycle, FadeReachesItsTargetOnTheLastFrameAndCompletesOnce) {
    float alpha = 0.8f;
    std::vector<float> written;
    int completions = 0;
    auto fade = Tween::To<float>([&] { return alpha; },
                                 [&](float v) {
                                     alpha = v;
                                     written.push_back(v);
                                 },
                                 0.0f, 0.5f)
                    .OnComplete([&] { ++completions; });
    // 29 frames make about 0.483 s, just short of 0.5 s, so the tween must still be live and above
    // its target.
    engine.Step(29);
    EXPECT_GT(alpha, 0.0f);
    EXPECT_TRUE(fade);
    engine.Step();  // the 30th frame of 1/60 s
    // Compared exactly: the end value itself has to be written, not a nearby value left over from
    // summing frame times.
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(written.back(), 0.0f);
    // One write per frame, the last one included; a separate extra write for the end value would
    // give 31.
    EXPECT_EQ(written.size(), 30u);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(fade);
    // Further frames must neither repeat the callback nor find the tween in the live list.
    engine.Step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenLifecycle, CallbacksComeInOrderAndCompleteComesBeforeKill) {
    float value = 0.0f;
    Traced(Float(value, 1.0f, 0.5f));
    engine.Step(2, 0.25);
    // Two frames of 0.25 s fill the 0.5 s, hence two updates. The final update comes before
    // complete, so a completion callback sees the end value already written.
    EXPECT_EQ(log, (Log{"play", "start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenLifecycle, KillWithAndWithoutComplete) {
    float kept = 0.0f, completed = 0.0f, endless = 0.0f;
    auto a = Traced(Float(kept, 1.0f, 1.0f));
    engine.Step(1, 0.25);
    log.clear();
    a.Kill();
    EXPECT_EQ(log, (Log{"kill"}));
    // A plain kill leaves the value where the last frame put it, 0.25 after a quarter of a second.
    EXPECT_FLOAT_EQ(kept, 0.25f);
    EXPECT_FALSE(a);

    auto b = Traced(Float(completed, 1.0f, 1.0f).SetLoops(3, Tween::LoopType::Yoyo));
    log.clear();
    b.Kill(true);  // before its first frame: it starts, jumps to its end and completes
    EXPECT_EQ(log, (Log{"start", "update", "complete", "kill"}));
    EXPECT_FLOAT_EQ(completed, 1.0f);  // three yoyo loops end at the far end

    // An endless tween has no final end to jump to, so completing it has to pick the end of the
    // current loop. Incremental loops run 0 to 1, then 1 to 2; at 1.25 s that gives 2.
    auto c = Float(endless, 1.0f, 1.0f).SetLoops(-1, Tween::LoopType::Incremental);
    engine.Step(5, 0.25);  // 1.25 s: second loop
    c.Kill(true);
    EXPECT_FLOAT_EQ(endless, 2.0f);  // the end of the loop it was in
    // One more frame shows that killed tweens no longer write their values.
    engine.Step();
    EXPECT_FLOAT_EQ(endless, 2.0f);
    EXPECT_FLOAT_EQ(kept, 0.25f);
}

TEST_F(TweenLifecycle, DestroyedTargetKillsTheTweenWithoutCompleting) {
    auto* box = GameObject::Create("Box");
    auto* marker = GameObject::Create("Marker");
    auto move = Traced(Tween::DOMove(box->GetTransform(), {10.0f, 0.0f, 0.0f}, 1.0f));
    auto sequence = Tween::Sequence()
                        .Append(Tween::DOScale(marker->GetTransform(), 2.0f, 1.0f))
                        .OnComplete([this] { log.push_back("sequence complete"); })
                        .OnKill([this] { log.push_back("sequence kill"); });
    // The task is taken while the tween is live, so it can show how the kill reaches someone
    // waiting: as a cancellation, not as a success.
    Async::Task<> task = move.AsTask();
    // Lets both tweens begin, so that the play and start entries are out of the log before it is
    // cleared.
    engine.Step(2);
    log.clear();

    Object::Destroy(box);
    Object::Destroy(marker);
    engine.Step();  // still alive in this frame's tween phase; destroyed at its end
    engine.Step();
    // Only the move records updates, hence a single "update" from the frame in which the box still
    // existed. Neither tween reports completion.
    EXPECT_EQ(log, (Log{"update", "kill", "sequence kill"}));
    EXPECT_FALSE(move);
    EXPECT_FALSE(sequence);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenLifecycle, BoundGetterAndSetterAreNotCalledAfterTheTargetIsGone) {
    auto* panel = GameObject::Create("Panel")->GetTransform();
    int calls = 0;
    // The target is passed in separately and handed to both functions as a reference, so the tween
    // can check that it still exists before calling either. Both count their calls in the same
    // counter.
    auto scale = Tween::To(
        panel, [&calls](Transform& t) { return (++calls, t.LocalScale().X); },
        [&calls](Transform& t, float x) {
            ++calls;
            t.SetLocalScale({x, x, x});
        },
        0.0f, 1.0f);
    engine.Step();
    EXPECT_EQ(calls, 2);  // getter once, setter once
    // Destruction takes effect at once here, so the very next frame meets a missing target. The
    // panel pointer must not be used from here on.
    Object::DestroyImmediate(panel->GetGameObject());
    engine.Step(3);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(scale);
}

TEST_F(TweenLifecycle, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
    float scaled = 0.0f, unscaled = 0.0f;
    Float(scaled, 1.0f, 1.0f);
    Float(unscaled, 1.0f, 1.0f).SetUnscaledTime();
    engine.Step(1, 0.25);
    // Two frames at scale 0 add nothing to the scaled tween, which stays at 0.25, while the
    // unscaled one moves on to 0.75.
    Time::SetTimeScale(0.0f);
    engine.Step(2, 0.25);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    // At double speed one 0.25 s frame counts as 0.5 s: the scaled tween goes from 0.25 to 0.75,
    // the unscaled one from 0.75 to 1.
    Time::SetTimeScale(2.0f);
    engine.Step(1, 0.25);
    EXPECT_FLOAT_EQ(scaled, 0.75f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(TweenLifecycle, PauseRightAfterCreationPlayAndRestart) {
    float value = 0.0f;
    auto tween = Traced(Float(value, 1.0f, 1.0f));
    // Paused before its first frame, the tween reports neither play nor start. The four frames
    // that follow equal its whole duration and must not count.
    tween.Pause();
    engine.Step(4, 0.25);
    EXPECT_EQ(log, (Log{"pause"}));
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween);

    tween.Play();
    engine.Step(2, 0.25);
    // Half a second after Play the value is half way, so the paused second was not added to the
    // tween's time.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(log, (Log{"pause", "play", "start", "update", "update"}));

    log.clear();
    // Writes the start value immediately, without an "update". The tween was already playing, so
    // "play" is not reported again, but "start" is, on the next frame.
    tween.Restart();  // back to the start at once, a new run
    EXPECT_FLOAT_EQ(value, 0.0f);
    engine.Step(1, 0.25);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(log, (Log{"start", "update"}));
}

TEST_F(TweenLifecycle, RestartInsideOnCompleteKeepsTheTweenPlaying) {
    float value = 0.0f;
    int rounds = 0;
    Tween::TweenHandle tween = Float(value, 1.0f, 0.5f);
    // The callback keeps its own copy of the handle so that it can restart the tween it belongs
    // to. The first two completions restart it and the third lets it end.
    tween.OnComplete([&rounds, tween] {
        if (++rounds < 3) tween.Restart();
    });
    engine.Step(2, 0.25);
    // The first run is over, yet the handle is still live: the restart inside the callback has to
    // prevent the kill that normally follows completion.
    EXPECT_TRUE(tween);
    // Each run takes two frames of 0.25 s, so four more frames hold the second and third runs.
    engine.Step(4, 0.25);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(tween);
}

// Logs "waiting" during the call itself and "resumed" once the tween completes. If the tween is
// killed, the code after co_await does not run and the coroutine's own task ends as canceled. The
// handle is taken by value, so it lives in the coroutine's frame while it is suspended.
Async::Task<> AwaitTween(Tween::TweenHandle tween, Log* log) {
    log->push_back("waiting");
    co_await tween.AsTask();
    log->push_back("resumed");
}

TEST_F(TweenLifecycle, AwaitingATweenResumesWhenItCompletesAndEndsQuietlyWhenKilled) {
    float a = 0.0f, b = 0.0f;
    auto finishing = Float(a, 1.0f, 0.5f).OnKill([this] { log.push_back("kill"); });
    Async::Task<> waiter = AwaitTween(finishing, &log);
    engine.Step(1, 0.25);
    EXPECT_FALSE(waiter.IsCompleted());
    engine.Step(1, 0.25);
    EXPECT_TRUE(waiter.IsSucceeded());
    // The kill callback runs before the waiting coroutine goes on, and both happen within the
    // frame that completes the tween.
    EXPECT_EQ(log, (Log{"waiting", "kill", "resumed"}));

    log.clear();
    auto killed = Float(b, 1.0f, 0.5f);
    Async::Task<> cancelled = AwaitTween(killed, &log);
    // No frame is stepped after this: the cancellation must reach the waiting coroutine during the
    // Kill call.
    killed.Kill();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(log, (Log{"waiting"}));
    EXPECT_TRUE(finishing.AsTask().IsSucceeded());  // asked after the end
    // An empty handle has nothing to wait for and gives a canceled task, so awaiting it ends
    // instead of hanging.
    EXPECT_TRUE(Tween::TweenHandle().AsTask().IsCanceled());
}

TEST_F(TweenLifecycle, KillByTargetKillAllAndTweenList) {
    auto* left = GameObject::Create("Left")->GetTransform();
    auto* right = GameObject::Create("Right")->GetTransform();
    auto leftMove = Tween::DOMoveX(left, 5.0f, 1.0f);
    auto leftScale = Tween::DOScale(left, 2.0f, 1.0f);
    auto rightMove = Tween::DOMoveX(right, 5.0f, 1.0f);
    // Matches by target and returns how many tweens it ended: the move and the scale of left. With
    // true they jump to their ends, so x becomes 5.
    EXPECT_EQ(Tween::Kill(left, true), 2);
    EXPECT_FLOAT_EQ(left->Position().X, 5.0f);
    EXPECT_FALSE(leftMove);
    EXPECT_FALSE(leftScale);
    EXPECT_TRUE(rightMove);

    Tween::TweenList list;
    float x = 0.0f, y = 0.0f;
    list.Add(Float(x, 1.0f, 1.0f));
    // This one finishes in the single frame below, which leaves one live tween in the list
    // although two were added.
    list.Add(Float(y, 1.0f, 0.25f));
    engine.Step(1, 0.25);
    EXPECT_EQ(list.LiveCount(), 1u);
    // Ends the list's own tweens without completing them: x stays at 0.25 and rightMove plays on.
    list.KillAll();
    EXPECT_EQ(list.LiveCount(), 0u);
    EXPECT_FLOAT_EQ(x, 0.25f);

    EXPECT_EQ(Tween::KillAll(), 1);  // rightMove
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenLifecycle, TweensMadeOrKilledInCallbacksAreSafe) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // Both handles start out empty and are filled in later. The callback refers to these
    // variables, so it sees what they hold when it runs.
    Tween::TweenHandle spawned, victim;
    Float(a, 1.0f, 1.0f).OnUpdate([&] {
        // An empty handle reads as false, so the kill and the new tween happen on the first update
        // alone.
        if (spawned) return;
        victim.Kill();  // later in this frame's walk: skipped
        spawned = Float(c, 1.0f, 1.0f);
    });
    // Made after the tween that kills it, and so due after it in the frame's walk. It must not
    // write even once.
    victim = Float(b, 1.0f, 1.0f);
    engine.Step(1, 0.25);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);  // made during the walk: starts next frame
    engine.Step(1, 0.25);
    EXPECT_FLOAT_EQ(c, 0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(TweenLifecycle, ThrowingSetterEndsTheTweenAndThrowingCallbackDoesNot) {
    float value = 0.0f;
    // A tween whose setter throws can't do its work, so it is killed and its kill callback still
    // runs.
    auto failing = Tween::To<float>([] { return 0.0f; },
                                    [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f)
                       .OnKill([this] { log.push_back("kill"); });
    // An error in a callback is reported to the console, but the tween's own value is unaffected:
    // it still reaches 0.5 after two frames.
    auto noisy = Float(value, 1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("callback broke"); });
    engine.Step(2, 0.25);
    EXPECT_FALSE(failing);
    EXPECT_EQ(log, (Log{"kill"}));
    EXPECT_TRUE(noisy);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(engine.Console().Contains("setter broke"));
    EXPECT_TRUE(engine.Console().Contains("callback broke"));
}

TEST_F(TweenLifecycle, NullTargetsGiveAbsentHandles) {
    // Calls chained onto an absent handle do nothing, so a line such as this needs no check
    // between its parts. The console message names the call that got the null.
    auto none = Tween::DOMove(nullptr, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::OutBack);
    EXPECT_FALSE(none);
    none.Kill(true);
    EXPECT_TRUE(engine.Console().Contains("DOMove: the transform is missing; no tween was made."));
}

}  // namespace
}  // namespace TweenLifecycleTest
