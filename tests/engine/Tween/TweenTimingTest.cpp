// Values at chosen frames: eases, delays, loops, speed, sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/Tween/Tween.hpp"

namespace TweenTimingTest {
namespace {

using namespace Engine;

// A stand-in for a UI graphic: the shape fades of images and texts take.
class Tint : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

private:
    // Four different channels, so a fade that touched more than alpha, or mixed channels up, would
    // show in the comparison.
    Color color_ = Color(1.0f, 0.5f, 0.25f, 0.8f);
};
using Tween::Ease;
using Tween::LoopType;

// Quarter-second frames add up exactly, so values at frames are exact too.
constexpr double Quarter = 0.25;

class TweenTiming : public ::testing::Test {
protected:
    Testing::HeadlessEngine engine;

    // A float 0 -> to in duration seconds, linear unless told otherwise.
    Tween::TweenHandle Float(float& value, float to, float duration) {
        // The start value isn't a parameter. The tween reads it through the getter when it starts,
        // so whatever the variable holds by then counts.
        return Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
};

TEST(TweenEase, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
    // Walks the enum by number, which relies on its values running without gaps from 0 to
    // InOutBounce. A curve added after that one would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        // Exact, not near: a tween's first and last values depend on the curve giving precisely 0
        // and 1, also for curves built from sines or powers.
        EXPECT_EQ(Tween::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(Tween::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
    }
    struct Case {
        Ease ease;
        float half;
    };
    // The value at half time tells the curves apart. InQuad gives 0.5 * 0.5 = 0.25 and OutQuad
    // mirrors it as 1 - 0.25 = 0.75. The back curves leave the 0 to 1 range on purpose: OutBack
    // overshoots to 1.0876975, and InBack is 1 minus that.
    const Case cases[] = {
        {Ease::Linear, 0.5f},         {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},      {Ease::InOutQuad, 0.5f},
        {Ease::InSine, 0.292893f},    {Ease::OutCirc, 0.866025f},    {Ease::OutBack, 1.0876975f},
        {Ease::OutBounce, 0.765625f}, {Ease::OutElastic, 1.015625f}, {Ease::InBack, -0.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Tween::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    }
}

TEST_F(TweenTiming, DefaultEaseIsOutQuadAndCustomCurvesApply) {
    float plain = 0.0f;
    float custom = 0.0f;
    // No ease is set here. At half time 0.75 identifies OutQuad, where a linear tween would give
    // 0.5; the custom cube gives 0.125.
    Tween::To<float>([&] { return plain; }, [&](float v) { plain = v; }, 1.0f, 1.0f);
    Float(custom, 1.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    engine.Step(2, Quarter);
    EXPECT_FLOAT_EQ(plain, 0.75f);
    EXPECT_FLOAT_EQ(custom, 0.125f);
}

TEST_F(TweenTiming, IntColorAlphaAndBoundValues) {
    int count = 0;
    std::vector<int> counted;
    // An int tween rounds the value in between before the setter gets it. The update callback runs
    // after the setter, so it records the new count.
    Tween::To<int>([&] { return count; }, [&](int v) { count = v; }, 3, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { counted.push_back(count); });
    Color color = Color::White();
    Tween::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::Clear(), 1.0f)
        .SetEase(Ease::Linear);
    auto* tint = GameObject::Create("Icon")->AddComponent<Tint>();
    // Works through a getter and setter for the whole colour but changes the alpha alone: 0.8
    // becomes 0.4 at half time.
    Tween::ToAlpha(tint, &Tint::GetColor, &Tint::SetColor, 0.0f, 1.0f).SetEase(Ease::Linear);
    auto* transform = tint->GetTransform();
    // Member functions serve directly as getter and setter. The scale starts at 1, so half way to
    // 3 is 2.
    Tween::To(transform, &Transform::LocalScale, &Transform::SetLocalScale, Vector3(3.0f, 3.0f, 3.0f), 1.0f)
        .SetEase(Ease::Linear);
    float instant = 0.0f;
    // A duration of zero does not write at creation; the value arrives with the first frame.
    auto zero = Float(instant, 4.0f, 0.0f);

    engine.Step(2, Quarter);
    EXPECT_EQ(color, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(tint->GetColor(), Color(1.0f, 0.5f, 0.25f, 0.4f));  // alpha only
    EXPECT_EQ(transform->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_FLOAT_EQ(instant, 4.0f);  // zero duration: done on its first frame
    EXPECT_FALSE(zero);
    engine.Step(2, Quarter);
    EXPECT_EQ(counted, (std::vector<int>{1, 2, 2, 3}));  // 0.75, 1.5 (to even), 2.25, 3
    EXPECT_EQ(tint->GetColor().A, 0.0f);
}

TEST_F(TweenTiming, DelayHoldsTheStartAndStartValuesAreReadAfterIt) {
    float value = 0.0f;
    std::vector<std::string> log;
    Float(value, 1.0f, 1.0f).SetDelay(0.5f).OnStart([&] {
        log.push_back("start");
        value = 0.5f;  // OnStart runs before the start value is read
    });
    // At 0.25 s the delay is still running, so OnStart has not been called.
    engine.Step(1, Quarter);
    EXPECT_TRUE(log.empty());
    // At 0.5 s the delay is just used up. The tween starts with no time of its own yet, so the
    // value is what OnStart set.
    engine.Step(1, Quarter);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(value, 0.5f);
    // The start was read as 0.5, so half way to 1 is 0.75. Had it been read at creation, when the
    // value was 0, the result would be 0.5.
    engine.Step(2, Quarter);  // 0.5 s into a 0.5 -> 1 tween
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTiming, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected;  // after each of 8 quarter frames (loops of 1 s)
        bool aliveAtEnd;
    };
    // The types differ most at the loop boundary, the fourth frame. Restart already shows 0 there,
    // the start of the next loop, and reaches 1 only at the very end. Yoyo and Incremental show 1,
    // then turn back or climb on towards 2.
    const Case cases[] = {
        {LoopType::Restart, 2, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, false},
        {LoopType::Yoyo, 2, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}, false},
        {LoopType::Incremental, 2, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f}, false},
        {LoopType::Yoyo, -1, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        // Folds loop type and count into one number that names the failing case.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        float value = 0.0f;
        bool completed = false;
        auto tween = Float(value, 1.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { completed = true; });
        std::vector<float> seen;
        for (int frame = 0; frame < 8; ++frame) {
            engine.Step(1, Quarter);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(static_cast<bool>(tween), c.aliveAtEnd);
        EXPECT_EQ(completed, !c.aliveAtEnd);
        // Needed for the endless case: its setter refers to value, which goes out of scope here
        // while the engine goes on. The finished tweens have already ended.
        tween.Kill();
    }
}

TEST_F(TweenTiming, SpeedBasedDurationFollowsTheDistance) {
    float value = 2.0f;
    // With SetSpeedBased the third argument of Float is a speed instead of a time: (12 - 2) / 5 =
    // 2 s. The start value is part of the sum, so the duration is checked after the tween has
    // begun.
    auto tween = Float(value, 12.0f, 5.0f).SetSpeedBased();  // 10 units at 5 per second
    engine.Step(4, Quarter);
    EXPECT_FLOAT_EQ(tween.Duration(), 2.0f);
    // One second at 5 per second: 2 + 5 = 7.
    EXPECT_FLOAT_EQ(value, 7.0f);
    engine.Step(4, Quarter);
    EXPECT_FLOAT_EQ(value, 12.0f);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTiming, SequenceLaysOutAppendJoinIntervalAndCallbacks) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> log;
    // Append places an item at the current end, and Join starts it together with the item appended
    // before. The joined tween is shorter than its neighbour and so does not move the end.
    auto sequence = Tween::Sequence()
                        .Append(Float(a, 1.0f, 1.0f))                    // 0 - 1
                        .Join(Float(b, 1.0f, 0.5f))                      // 0 - 0.5
                        .AppendInterval(0.5f)                            // 1 - 1.5
                        .AppendCallback([&] { log.push_back("call"); })  // 1.5
                        .Append(Float(c, 1.0f, 1.0f))                    // 1.5 - 2.5
                        .OnComplete([&] { log.push_back("done"); });
    // 1 for a, 0.5 for the interval and 1 for c; b lies within a.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    EXPECT_EQ(Tween::ActiveCount(), 1);  // the nested tweens left the live list

    engine.Step(1, Quarter);
    EXPECT_FLOAT_EQ(a, 0.25f);
    // With half of a's duration, b is twice as far along after the same quarter second.
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    // Inside the interval: a and b hold their end values and nothing else has happened yet.
    engine.Step(4, Quarter);  // 1.25
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_TRUE(log.empty());
    // The callback and the start of c share this moment. The callback fires, while c has used no
    // time and is still at 0.
    engine.Step(1, Quarter);  // 1.5
    EXPECT_EQ(log, std::vector<std::string>{"call"});
    EXPECT_FLOAT_EQ(c, 0.0f);
    engine.Step(2, Quarter);  // 2.0
    EXPECT_FLOAT_EQ(c, 0.5f);
    engine.Step(2, Quarter);  // 2.5
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"call", "done"}));
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTiming, PrependAndInsertShiftTheTimeline) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // Insert places b at a fixed time, overlapping a. The later Prepend moves both back by its own
    // length of 1 s, so the order of these calls matters.
    auto sequence = Tween::Sequence()
                        .Append(Float(a, 1.0f, 1.0f))        // 1 - 2 after the prepend
                        .Insert(0.5f, Float(b, 1.0f, 1.0f))  // 1.5 - 2.5 after the prepend
                        .Prepend(Float(c, 1.0f, 1.0f));      // 0 - 1
    // The end is set by b, which now finishes at 1.5 + 1 = 2.5, later than a.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    engine.Step(2, Quarter);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.0f);
    // 1.5 s: a began at 1 and is half done, whereas b begins at this very moment.
    engine.Step(4, Quarter);  // 1.5
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    engine.Step(2, Quarter);  // 2.0
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTiming, SequenceOfMovesChainsFromWhereTheLastEndedAndLoops) {
    // A hand moving down and back, forever: each move starts where the last ended.
    auto* hand = GameObject::Create("Hand")->GetTransform();
    hand->SetPosition({1.0f, 0.0f, 0.0f});
    // Both moves are built while the hand is at y 0. The second can run from -2 back to 0 only
    // because its start is read when the timeline reaches it, not when it is made.
    auto loop = Tween::Sequence()
                    .Append(Tween::DOMove(hand, {1.0f, -2.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
                    .Append(Tween::DOMove(hand, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
                    .SetLoops(-1, LoopType::Restart);
    // Two units per second make 0.5 per quarter. The eighth value, 0, ends the first loop, and the
    // last two repeat its beginning.
    const float expected[] = {-0.5f, -1.0f, -1.5f, -2.0f, -1.5f, -1.0f, -0.5f, 0.0f, -0.5f, -1.0f};
    for (float y : expected) {
        engine.Step(1, Quarter);
        EXPECT_FLOAT_EQ(hand->Position().Y, y);
    }
    EXPECT_TRUE(loop);
}

TEST_F(TweenTiming, YoyoSequencePlaysItsTimelineBackwards) {
    float a = 0.0f, b = 0.0f;
    int calls = 0;
    // The returned handle is dropped; the sequence plays on, since the handle does not own it.
    Tween::Sequence()
        .Append(Float(a, 1.0f, 1.0f))
        .AppendCallback([&] { ++calls; })
        .Append(Float(b, 1.0f, 1.0f))
        .SetLoops(2, LoopType::Yoyo);
    engine.Step(8, Quarter);  // forward to the end
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // 0.5 s into the backward loop. The timeline is undone in reverse order, so b falls first and
    // a waits at 1 for its turn.
    engine.Step(2, Quarter);  // half way back through b
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    // 16 quarters in total, 4 s: both loops are over and both values are back at their starts.
    engine.Step(6, Quarter);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(calls, 1);  // callbacks fire going forward only
}

TEST_F(TweenTiming, NestedSequencesAndCompletingASequenceAtOnce) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> log;
    auto inner = Tween::Sequence().Append(Float(a, 1.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);  // 0 - 2
    // Loops and delays count towards an item's length: the inner sequence takes 2 * 1 s, and b
    // takes 0.5 + 1 s, together 3.5 s.
    auto outer = Tween::Sequence()
                     .Append(inner)
                     .Append(Float(b, 1.0f, 1.0f).SetDelay(0.5f))  // 2 - 3.5
                     .AppendCallback([&] { log.push_back("call"); })
                     .OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(outer.Duration(), 3.5f);
    engine.Step(6, Quarter);  // 1.5: the inner yoyo half way back
    EXPECT_FLOAT_EQ(a, 0.5f);
    // The inner sequence ended on its way back, which leaves a at 0, and b is about to leave its
    // start.
    engine.Step(4, Quarter);  // 2.5: b's delay is over
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);

    auto last = Tween::Sequence().Append(Float(c, 1.0f, 1.0f)).AppendCallback([&] { log.push_back("last"); });
    // Completing runs the rest of the timeline in order: b jumps to 1, then the appended callback
    // fires, then OnComplete.
    outer.Kill(true);
    last.Kill(true);  // never played: every item still runs to its end
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"call", "done", "last"}));
}

TEST_F(TweenTiming, EmptySequenceCompletesOnItsFirstFrame) {
    int completed = 0;
    // The sequence waits for a frame before it completes, so a callback attached after creation is
    // still heard.
    auto sequence = Tween::Sequence().OnComplete([&] { ++completed; });
    EXPECT_TRUE(sequence);
    engine.Step();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTiming, SequenceRefusesTweensThatCannotGoIn) {
    float value = 0.0f;
    auto playing = Float(value, 1.0f, 1.0f);
    // One frame makes the first tween begin, and a tween that has begun can no longer be placed on
    // a timeline.
    engine.Step();
    // Both items are refused with a console message. The chain goes on regardless, and the
    // sequence stays empty with a duration of 0.
    auto sequence = Tween::Sequence().Append(playing).Append(Tween::TweenHandle());
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.0f);
    EXPECT_TRUE(engine.Console().Contains("A tween cannot go into a sequence: it has begun playing."));
    EXPECT_TRUE(engine.Console().Contains("A sequence cannot take an absent tween."));
    EXPECT_TRUE(playing.IsPlaying());  // it plays on by itself
}

}  // namespace
}  // namespace TweenTimingTest
