#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/Scripts/Utilities/Swipe/SwipeManager.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace {

using Tarnwell::Scripts::Utilities::ManualSwipeInput;
using Tarnwell::Scripts::Utilities::Swipe;
using Tarnwell::Scripts::Utilities::SwipeManager;
using Tarnwell::Scripts::Utilities::SwipeTouch;
using Tarnwell::Scripts::Utilities::SwipeTouchPhase;

class SwipeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SwipeManager::ResetForTests();
        Engine::Render::Display::SetDpi(160.0f);  // 63 dots per centimetre
        Engine::Render::Display::ApplyPending();
        SwipeManager::SetInput(input);
        manager = Engine::GameObject::Create("Swipe")->AddComponent<SwipeManager>();
    }
    void TearDown() override {
        SwipeManager::ResetForTests();
        Engine::Render::Display::ResetForTests();
    }

    void Press(Engine::Vector2 at) {
        input->ButtonDown = true;
        input->ButtonUp = false;
        input->Pointer = at;
    }
    void Hold(Engine::Vector2 at) {
        input->ButtonDown = input->ButtonUp = false;
        input->Pointer = at;
    }
    void Release(Engine::Vector2 at) {
        input->ButtonDown = false;
        input->ButtonUp = true;
        input->Pointer = at;
    }
    // One detection step on the current input.
    Swipe Step() {
        SwipeManager::DetectSwipe();
        return SwipeManager::CurrentDirection();
    }
    // A mouse swipe from the origin by `delta`, taking `seconds` of game time.
    Swipe SwipeBy(Engine::Vector2 delta, double seconds = 0.25) {
        Press({100, 100});
        Step();
        engine.Step(1, seconds);
        Release(Engine::Vector2(100, 100) + delta);
        return Step();
    }

    Engine::Testing::HeadlessEngine engine;
    std::shared_ptr<ManualSwipeInput> input = std::make_shared<ManualSwipeInput>();
    SwipeManager* manager = nullptr;
};

TEST_F(SwipeManagerTest, ShortSwipesAreIgnoredAndALongOneCountsOnce) {
    EXPECT_NEAR(SwipeManager::DotsPerCentimetre(), 62.99f, 0.01f);
    EXPECT_EQ(SwipeBy({20, 0}), Swipe::None);  // 0.32 cm
    EXPECT_EQ(SwipeBy({50, 0}), Swipe::Right);
    EXPECT_TRUE(SwipeManager::IsSwiping());
    EXPECT_EQ(Step(), Swipe::Right);  // the same release read again: blocked, direction kept
    Hold({150, 100});
    EXPECT_EQ(Step(), Swipe::None);  // no input to evaluate: back to None
}

TEST_F(SwipeManagerTest, VelocityIsTheSwipeDividedByItsDuration) {
    ASSERT_EQ(SwipeBy({80, 0}, 0.5), Swipe::Right);
    EXPECT_NEAR(SwipeManager::swipeVelocity.X, 160.0f, 1e-3f);
    EXPECT_NEAR(SwipeManager::swipeVelocity.Y, 0.0f, 1e-6f);
    ASSERT_EQ(SwipeBy({0, 100}, 0.0), Swipe::Up);  // no time passed: no measurable speed
    EXPECT_EQ(SwipeManager::swipeVelocity, Engine::Vector2::Zero());
}

TEST_F(SwipeManagerTest, DirectionsInFourAndEightDirectionModes) {
    auto at = [](float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        return Engine::Vector2(std::cos(r), std::sin(r)) * 100.0f;
    };
    struct Case {
        float degrees;
        bool eight;
        Swipe expected;
    };
    const std::vector<Case> cases{
        {45, false, Swipe::Up},        {45, true, Swipe::UpRight}, {20, true, Swipe::Right},
        {29, false, Swipe::Right},     {31, false, Swipe::Up},     {-45, false, Swipe::Down},
        {135, true, Swipe::UpLeft},    {180, false, Swipe::Left},  {-135, true, Swipe::DownLeft},
        {-60, true, Swipe::DownRight}, {-80, true, Swipe::Down},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SwipeManager::DirectionOf(at(c.degrees), c.eight), c.expected) << c.degrees << "°";
        manager->useEightDirections = c.eight;
        EXPECT_EQ(SwipeBy(at(c.degrees)), c.expected) << c.degrees << "°";
    }
    EXPECT_EQ(SwipeManager::DirectionOf({0.000005f, 0}, true), Swipe::None);
}

TEST_F(SwipeManagerTest, AHeldDragCountsOnlyOnReleaseUnlessTriggeredAtLength) {
    Press({100, 100});
    Step();
    Hold({300, 100});
    EXPECT_EQ(Step(), Swipe::None);
    Release({300, 100});
    EXPECT_EQ(Step(), Swipe::Right);

    // Triggered at length: a held press is evaluated, against the position of
    // the previous release.
    manager->triggerSwipeAtMinLength = true;
    Press({300, 300});
    Step();
    Hold({300, 500});
    EXPECT_EQ(Step(), Swipe::Down);  // (300,100) - (300,300), measured while held
    EXPECT_EQ(Step(), Swipe::Down);  // once per press
}

TEST_F(SwipeManagerTest, TouchesAreReadBeforeTheMouse) {
    input->TouchList = {SwipeTouch{{10, 10}, SwipeTouchPhase::Began}};
    EXPECT_EQ(Step(), Swipe::None);
    input->TouchList = {SwipeTouch{{10, 40}, SwipeTouchPhase::Moved}};
    EXPECT_EQ(Step(), Swipe::None);
    input->TouchList = {SwipeTouch{{10, 90}, SwipeTouchPhase::Ended},
                        SwipeTouch{{400, 0}, SwipeTouchPhase::Ended}};
    Release({900, 10});  // not read: the ended touch already answered
    EXPECT_EQ(Step(), Swipe::Up);
}

TEST_F(SwipeManagerTest, AHandlerTurnsOnDetectionEveryFrameAndReceivesEachSwipe) {
    std::vector<Swipe> seen;
    EXPECT_FALSE(SwipeManager::AutoDetectSwipes());
    const auto token = SwipeManager::AddOnSwipeDetected([&](Swipe s, Engine::Vector2) { seen.push_back(s); });
    EXPECT_TRUE(SwipeManager::AutoDetectSwipes());
    Press({100, 100});
    engine.Step();
    Release({100, 20});
    engine.Step();
    engine.Step();
    EXPECT_EQ(seen, std::vector<Swipe>{Swipe::Down});
    EXPECT_TRUE(SwipeManager::RemoveOnSwipeDetected(token));
    EXPECT_TRUE(SwipeManager::AutoDetectSwipes());
}

TEST_F(SwipeManagerTest, AScreenWithoutDensityCountsAsSeventyTwoDotsPerInch) {
    Engine::Render::Display::SetDpi(0.0f);
    Engine::Render::Display::ApplyPending();
    Engine::GameObject::Create("Second")->AddComponent<SwipeManager>();
    EXPECT_NEAR(SwipeManager::DotsPerCentimetre(), 72.0f / 2.54f, 1e-4f);
}

}  // namespace
