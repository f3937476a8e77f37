/*
 * Drives the animation components through a headless engine in fixed time steps and checks the
 * transforms, states and events after each step. Clip tests read the blended x position, skeleton
 * tests the pose and the completion callback, and burst tests the particle list and the end
 * callback. The expected numbers follow from the step length, so a change to the step in Frame
 * changes them too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation/AnimationComponent.hpp"
#include "engine/Animation/EffectBurst.hpp"
#include "engine/Animation/SkeletonAnimation.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace AnimationTest {
namespace {

using namespace Engine;

class AnimationTest : public ::testing::Test {
protected:
    // Each frame lasts 0.25 s, so four frames play a one-second clip once.
    void Frame(int count = 1) { engine.Step(count, 0.25); }
    Testing::HeadlessEngine engine;
};

// Moves x from `from` to `to` over one second.
std::shared_ptr<AnimationClip> MoveX(const std::string& name, float from, float to,
                                     AnimationWrapMode mode = AnimationWrapMode::Default) {
    auto clip = std::make_shared<AnimationClip>(name, mode);
    clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0.0f, from, 1.0f, to));
    return clip;
}

TEST_F(AnimationTest, CrossFadeGoesFromTheOldPoseToTheNewOneAndStopsTheOld) {
    auto* object = GameObject::Create("Animated");
    auto* animation = object->AddComponent<Animation>();
    // Both clips hold a constant x, so their time has no effect on the pose and x shows the blend
    // weights alone.
    animation->AddClip(MoveX("left", -1.0f, -1.0f, AnimationWrapMode::Loop));
    animation->AddClip(MoveX("right", 3.0f, 3.0f, AnimationWrapMode::Loop));

    ASSERT_TRUE(animation->Play("left"));
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().X, -1.0f);  // Play samples at once
    ASSERT_TRUE(animation->CrossFade("right", 0.5f));
    EXPECT_TRUE(animation->IsPlaying("left"));
    EXPECT_TRUE(animation->IsPlaying("right"));
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().X, -1.0f);

    // 0.25 s of the 0.5 s fade gives each clip weight 0.5, so x = -1 * 0.5 + 3 * 0.5 = 1.
    Frame();  // halfway: equal weights
    EXPECT_FLOAT_EQ(animation->GetState("right")->Weight(), 0.5f);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().X, 1.0f);
    Frame();
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalPosition().X, 3.0f);
    EXPECT_FALSE(animation->IsPlaying("left"));
    EXPECT_TRUE(animation->IsPlaying("right"));
    EXPECT_FLOAT_EQ(animation->GetState("left")->Time(), 0.0f);  // stopping rewinds

    // An unknown clip is reported by the return value and a console message, not by an exception.
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_TRUE(engine.Console().Contains("missing"));
}

TEST_F(AnimationTest, StatesFollowTheirWrapModeAndSpeed) {
    auto* object = GameObject::Create("Animated");
    auto* animation = object->AddComponent<Animation>();
    animation->AddClip(MoveX("move", 0.0f, 4.0f));
    AnimationState* state = animation->GetState("move");
    const auto x = [&] { return object->GetTransform()->LocalPosition().X; };

    // Once: the end pose shows, then the state stops and rewinds.
    animation->Play("move");
    // The clip moves 4 units in one second: 0.75 s gives 3, and the fourth frame reaches 4. The
    // object keeps that pose although the state's time goes back to 0.
    Frame(3);
    EXPECT_FLOAT_EQ(x(), 3.0f);
    Frame();
    EXPECT_FLOAT_EQ(x(), 4.0f);
    EXPECT_FALSE(animation->IsPlaying("move"));
    EXPECT_FLOAT_EQ(state->Time(), 0.0f);

    // Loop at double speed from a set time.
    state->SetWrapMode(AnimationWrapMode::Loop);
    state->SetSpeed(2.0f);
    state->SetTime(0.5f);
    // Play keeps the time set before it. One frame at double speed adds 0.5 to 0.5, which wraps
    // from 1 to 0 and gives x = 0; the next reaches 0.5, so x = 2. A start from 0 would give 2
    // first.
    animation->Play("move");
    Frame();
    EXPECT_FLOAT_EQ(x(), 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(x(), 2.0f);
    EXPECT_TRUE(animation->IsPlaying());

    // Disabled: nothing moves.
    animation->SetEnabled(false);
    Frame(2);
    EXPECT_FLOAT_EQ(x(), 2.0f);
}

TEST_F(AnimationTest, SkeletonFireRecoilsCompletesOnceAndClearsBackToRest) {
    auto* gun = GameObject::Create("Gun");
    // The rest pose is set before the component is added. The recoil is an offset from it, so Y is
    // expected just below 1, not below 0.
    gun->GetTransform()->SetLocalPosition({2.0f, 1.0f, 0.0f});
    auto* skeleton = gun->AddComponent<SkeletonAnimation>();
    std::vector<std::string> completed;
    skeleton->Completed().Add(
        [&](SkeletonAnimation&, const std::string& name) { completed.push_back(name); });

    skeleton->SetAnimationName("fire");
    EXPECT_EQ(skeleton->AnimationName(), "fire");
    engine.Step(1, 0.075);  // the recoil's peak
    EXPECT_NEAR(gun->GetTransform()->LocalPosition().Y, 1.0f - SkeletonAnimation::FireRecoil, 1e-5f);
    EXPECT_GT(gun->GetTransform()->LocalScale().X, 1.0f);
    skeleton->SetAnimationName("fire");  // already playing: not restarted
    EXPECT_FLOAT_EQ(skeleton->TrackTime(), 0.075f);

    // Ten more steps bring the track to 0.825 s, well past the end of the shot, yet the callback
    // must have run only once.
    engine.Step(10, 0.075);
    EXPECT_EQ(completed, (std::vector<std::string>{"fire"}));
    EXPECT_EQ(skeleton->AnimationName(), "fire");  // holds until cleared
    EXPECT_NEAR(gun->GetTransform()->LocalScale().X, 1.0f, 1e-5f);

    skeleton->SetAnimationName("");
    EXPECT_EQ(skeleton->AnimationName(), "");
    EXPECT_EQ(gun->GetTransform()->LocalPosition(), Vector3(2.0f, 1.0f, 0.0f));

    skeleton->SetAnimation("unknown", false);
    EXPECT_TRUE(engine.Console().Contains("Animation not found: unknown"));
    EXPECT_EQ(skeleton->AnimationName(), "");

    // A registered procedure, looping: one completion per pass.
    int poses = 0;
    skeleton->AddAnimation("spin", {0.5f, [&poses](Transform&, const SkeletonPose&, float) { ++poses; }});
    skeleton->SetAnimation("spin", true);
    // Four frames cover 1 s, two passes of 0.5 s, so two completions join the earlier "fire" to
    // make 3. The pose function runs once when the animation is set and once per frame, hence 5.
    Frame(4);
    EXPECT_EQ(completed.size(), 3u);
    EXPECT_EQ(poses, 5);
}

TEST_F(AnimationTest, EffectBurstPlaysWhenEnabledReportsItsEndAndRestartsWhenSwitchedOffAndOn) {
    auto* object = GameObject::Create("Effect");
    // Kept inactive during setup, so that duration, particle count and position are in place
    // before activation starts the burst.
    object->SetActive(false);
    auto* effect = object->AddComponent<EffectBurst>();
    effect->SetDuration(0.5f);
    effect->SetParticleCount(8);
    int ends = 0;
    effect->Ended().Add([&](EffectBurst&) { ++ends; });
    EXPECT_FALSE(effect->IsPlaying());

    object->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    object->SetActive(true);
    ASSERT_TRUE(effect->IsPlaying());
    ASSERT_EQ(effect->Particles().size(), 8u);
    EXPECT_EQ(effect->Particles()[0].Position, Vector3(10.0f, 0.0f, 0.0f));  // all start at the centre
    Frame();
    // Kept in a vector of its own, because the effect's list is empty once the burst ends and
    // these values are compared with the second burst.
    const std::vector<EffectParticle> first = effect->Particles();
    EXPECT_GT(Vector3::Distance(first[0].Position, Vector3(10.0f, 0.0f, 0.0f)), 0.1f);
    EXPECT_LT(first[0].Color.A, 1.0f);
    Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(effect->Particles().empty());
    Frame(2);
    EXPECT_EQ(ends, 1);  // once

    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(effect->IsPlaying());
    Frame();
    ASSERT_EQ(effect->Particles().size(), 8u);
    // Exact comparison works only while the burst is repeatable: the same index must get the same
    // motion and colour each time, so unseeded randomness would break it.
    for (std::size_t i = 0; i < first.size(); ++i) {  // the same burst again
        EXPECT_EQ(effect->Particles()[i].Position, first[i].Position);
        EXPECT_EQ(effect->Particles()[i].Color, first[i].Color);
    }
    // The second burst has run 0.25 s of its 0.5 s, so the count stays at the one end reported by
    // the first.
    object->SetActive(false);  // cut off: no end reported
    Frame(3);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace AnimationTest
