// Moves, rotations, scales, punches and shakes of transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Core/Random.hpp"
#include "engine/Math/Mathf.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "engine/Tween/Tween.hpp"

namespace TransformTweensTest {
namespace {

using namespace Engine;
using Tween::Ease;
using Tween::RotateMode;

// A frame length in seconds. As a power of two it is exact in binary, so two steps put a
// one-second tween at precisely one half and whole vectors can be compared for equality.
constexpr double Quarter = 0.25;

class TransformTweens : public ::testing::Test {
protected:
    Testing::HeadlessEngine engine;

    static Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->GetTransform();
    }
};

TEST_F(TransformTweens, MovesInWorldAndLocalSpaceOneAxisAndSnapped) {
    auto* parent = Make("Parent");
    // The parent stands away from the origin so that world and local results differ: a child at
    // world x 15 has local x 5.
    parent->SetPosition({10.0f, 0.0f, 0.0f});
    auto* child = Make("Child", parent);
    auto* toast = Make("Toast");
    toast->SetLocalPosition({3.0f, 0.0f, 1.0f});
    auto* snapped = Make("Snapped");

    // The child starts at its parent's place, world x 10, so half way to 20 is 15.
    Tween::DOMove(child, {20.0f, 4.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    // The target is a single number. The x of 3 and z of 1 set above have to come through the
    // tween unchanged.
    Tween::DOLocalMoveY(toast, 100.0f, 1.0f).SetEase(Ease::Linear);
    // The last argument turns snapping on, so written positions are whole numbers although the
    // tween itself is at 1.5 after half a second.
    Tween::DOLocalMove(snapped, {3.0f, 0.0f, 0.0f}, 1.0f, true).SetEase(Ease::Linear);
    engine.Step(2, Quarter);
    EXPECT_EQ(child->Position(), Vector3(15.0f, 2.0f, 0.0f));
    EXPECT_EQ(child->LocalPosition(), Vector3(5.0f, 2.0f, 0.0f));
    EXPECT_EQ(toast->LocalPosition(), Vector3(3.0f, 50.0f, 1.0f));
    EXPECT_EQ(snapped->LocalPosition(), Vector3(2.0f, 0.0f, 0.0f));  // 1.5 rounds to 2
    engine.Step(2, Quarter);
    EXPECT_EQ(toast->LocalPosition(), Vector3(3.0f, 100.0f, 1.0f));
    EXPECT_EQ(snapped->LocalPosition(), Vector3(3.0f, 0.0f, 0.0f));
}

TEST_F(TransformTweens, ScalesUniformAndOneAxis) {
    auto* icon = Make("Icon");
    auto* bar = Make("Bar");
    Tween::DOScale(icon, 2.0f, 1.0f).SetEase(Ease::Linear);
    Tween::DOScaleY(bar, 0.0f, 1.0f).SetEase(Ease::Linear);
    // Both scales start at 1. Half way, the icon is between 1 and 2 at 1.5, and the bar's y is
    // between 1 and 0 at 0.5.
    engine.Step(2, Quarter);
    EXPECT_EQ(icon->LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(bar->LocalScale(), Vector3(1.0f, 0.5f, 1.0f));
}

TEST_F(TransformTweens, RotationModes) {
    struct Case {
        const char* name;
        float startZ;
        Vector3 angles;
        RotateMode mode;
        std::vector<float> z;  // local z after each quarter of a 1 s turn
    };
    // Worked through: Fast covers the 20 degrees from 350 to 10 in steps of 5, passing 0.
    // FastBeyond360 keeps the whole 360, so it makes steps of 90 and ends at 0 again. WorldAxisAdd
    // counts from the start: 30 - 90 = -60, which reads as 300.
    const Case cases[] = {
        {"shortest way through 0",
         350.0f,
         {0.0f, 0.0f, 10.0f},
         RotateMode::Fast,
         {355.0f, 0.0f, 5.0f, 10.0f}},
        {"full turn beyond 360",
         0.0f,
         {0.0f, 0.0f, 360.0f},
         RotateMode::FastBeyond360,
         {90.0f, 180.0f, 270.0f, 0.0f}},
        {"world axis, relative",
         30.0f,
         {0.0f, 0.0f, -360.0f},
         RotateMode::WorldAxisAdd,
         {300.0f, 210.0f, 120.0f, 30.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object per case, so the angle left by one case can't become the start of the next.
        auto* glow = Make("Glow");
        glow->SetLocalEulerAngles({0.0f, 0.0f, c.startZ});
        Tween::DOLocalRotate(glow, c.angles, 1.0f, c.mode).SetEase(Ease::Linear);
        for (float z : c.z) {
            engine.Step(1, Quarter);
            // Compares by angular difference, because 0 and 360 are the same turn and a plain
            // subtraction would report them as 360 apart.
            EXPECT_NEAR(Mathf::DeltaAngle(glow->LocalEulerAngles().Z, z), 0.0f, 1e-3f);
        }
    }
}

TEST_F(TransformTweens, AddedRotationsTurnAboutWorldOrOwnAxes) {
    auto* world = Make("World");
    auto* local = Make("Local");
    // The quarter turn about y makes the object's own z axis differ from the world's. From an
    // unrotated start both modes would give the same result and the test would prove nothing.
    const Quaternion start = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    world->SetRotation(start);
    local->SetRotation(start);
    Tween::DORotate(world, {0.0f, 0.0f, 90.0f}, 1.0f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
    Tween::DORotate(local, {0.0f, 0.0f, 90.0f}, 1.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    engine.Step(2, Quarter);
    // Order of the product decides the axes: the added turn on the left acts about world axes, on
    // the right about the object's own. After half a second the added turn is 45 of 90 degrees.
    EXPECT_EQ(world->Rotation(), Quaternion::Euler(0.0f, 0.0f, 45.0f) * start);
    EXPECT_EQ(local->Rotation(), start * Quaternion::Euler(0.0f, 0.0f, 45.0f));
}

TEST_F(TransformTweens, PunchSwingsAroundTheStartAndReturnsToIt) {
    auto* item = Make("Item");
    item->SetLocalPosition({2.0f, 0.0f, 0.0f});
    // Two swings in one second: out by the full punch, back by half of it times the elasticity.
    Tween::DOPunchPosition(item, {0.0f, 1.0f, 0.0f}, 1.0f, 2, 0.5f).SetEase(Ease::Linear);
    // The y after each quarter. A swing lasts 0.5 s, so the peaks fall at 0.25 s and 0.75 s: 1
    // first, then -(1 * 0.5 * 0.5) = -0.25, with the start crossed in between.
    const float expected[] = {1.0f, 0.0f, -0.25f, 0.0f};
    for (float y : expected) {
        engine.Step(1, Quarter);
        EXPECT_NEAR(item->LocalPosition().Y, y, 1e-5f);
        EXPECT_FLOAT_EQ(item->LocalPosition().X, 2.0f);
    }
    // The last frame has to land exactly on the start, without the tolerance used on the way, or
    // repeated punches would let the object drift.
    EXPECT_EQ(item->LocalPosition(), Vector3(2.0f, 0.0f, 0.0f));
}

TEST_F(TransformTweens, ShakeIsRepeatableWithASeedStaysWithinStrengthAndEndsAtTheStart) {
    auto* button = Make("Button");
    const Vector3 home(5.0f, 5.0f, 0.0f);
    // Runs one complete shake and returns the position after each frame. Home and seed are set
    // again before the tween is made, so two runs can differ by their seed alone.
    const auto shake = [&](std::uint32_t seed) {
        button->SetLocalPosition(home);
        Random::InitState(seed);
        Tween::DOShakePosition(button, 0.5f, 10.0f, 10, 90.0f, false, true, Tween::ShakeRandomness::Full);
        std::vector<Vector3> path;
        // Thirty default frames of 1/60 s cover the 0.5 s duration, so the tween is over before
        // the next run begins.
        for (int frame = 0; frame < 30; ++frame) {
            engine.Step();
            const Vector3 offset = button->LocalPosition() - home;
            // The strength of 10 limits x and y separately; the small addition allows for float
            // rounding.
            EXPECT_LE(std::fabs(offset.X), 10.0f + 1e-4f);
            EXPECT_LE(std::fabs(offset.Y), 10.0f + 1e-4f);
            path.push_back(button->LocalPosition());
        }
        EXPECT_EQ(button->LocalPosition(), home);
        return path;
    };
    const std::vector<Vector3> first = shake(7);
    // Exact equality over the whole path holds only if both runs take the same random numbers in
    // the same order.
    EXPECT_EQ(shake(7), first);
    EXPECT_NE(shake(8), first);
    EXPECT_NE(first[5], home);
}

TEST_F(TransformTweens, RotationAndScaleShakesAndPunchesEndWhereTheyStarted) {
    auto* star = Make("Star");
    const Quaternion start = Quaternion::Euler(0.0f, 0.0f, 20.0f);
    star->SetLocalRotation(start);
    // A fixed seed: an unlucky draw can land the shake within the rotation equality's tolerance.
    Random::InitState(3);
    Tween::DOShakeRotation(star, 0.5f, Vector3(0.0f, 0.0f, 30.0f));
    Tween::DOPunchScale(star, {0.5f, 0.5f, 0.0f}, 0.5f);
    // Ten of the thirty frames: the shake is a third of the way through and must be off its start
    // here. The next twenty finish both tweens.
    engine.Step(10);
    EXPECT_NE(star->LocalRotation(), start);
    engine.Step(20);
    EXPECT_EQ(star->LocalRotation(), start);
    EXPECT_EQ(star->LocalScale(), Vector3::One());
}

}  // namespace
}  // namespace TransformTweensTest
