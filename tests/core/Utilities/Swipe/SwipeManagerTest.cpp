/*
 * Drives SwipeManager with simulated mouse and touch input and checks which direction it reports,
 * how fast the swipe was and who is told. Direction, velocity and handlers are static in
 * SwipeManager, so the fixture resets them, the input and the display around every test. Frame
 * steps the engine and then runs one detection by hand; SwipeBy builds a full press and release
 * from two such frames. The handler test steps the engine directly, because there detection has to
 * run without that call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/Scripts/Utilities/Swipe/SwipeManager.hpp"
#include "engine/Input/InputSnapshot.hpp"
#include "engine/Input/TestDriver.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace SwipeManagerTest {
namespace {

using Engine::Input::TestDriver;
using Tarnwell::Scripts::Utilities::Swipe;
using Tarnwell::Scripts::Utilities::SwipeManager;

class SwipeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SwipeManager::ResetForTests();
        Engine::Input::InputSystem::ResetForTests();
        Engine::Render::Display::SetDpi(160.0f);  // 63 dots per centimetre
        // The density set above takes effect only once applied, so this comes before the manager
        // is created.
        Engine::Render::Display::ApplyPending();
        manager = Engine::GameObject::Create("Swipe")->AddComponent<SwipeManager>();
    }
    void TearDown() override {
        SwipeManager::ResetForTests();
        Engine::Input::InputSystem::ResetForTests();
        Engine::Render::Display::ResetForTests();
    }

    // One frame of that many seconds, then a detection step on its input.
    Swipe Frame(double seconds = 1.0 / 60.0) {
        // Input queued by the driver reaches the game during the step, so detection has to follow
        // it.
        engine.Step(1, seconds);
        SwipeManager::DetectSwipe();
        return SwipeManager::CurrentDirection();
    }
    // A mouse swipe from (100, 100) by `delta`, taking `seconds` of game time.
    Swipe SwipeBy(Engine::Vector2 delta, double seconds = 0.25) {
        TestDriver::Press({100, 100});
        Frame();
        TestDriver::Release(Engine::Vector2(100, 100) + delta);
        // Only this frame's length lies between press and release, so `seconds` is the measured
        // duration whatever the press frame took.
        return Frame(seconds);
    }

    Engine::Testing::HeadlessEngine engine;
    SwipeManager* manager = nullptr;
};

TEST_F(SwipeManagerTest, ShortSwipesAreIgnoredAndALongOneCountsOnce) {
    EXPECT_NEAR(SwipeManager::DotsPerCentimetre(), 62.99f, 0.01f);
    EXPECT_EQ(SwipeBy({20, 0}), Swipe::None);  // 0.32 cm
    // 50 dots are about 0.79 cm, so the minimum length lies between this and the 0.32 cm above.
    EXPECT_EQ(SwipeBy({50, 0}), Swipe::Right);
    EXPECT_TRUE(SwipeManager::IsSwiping());
    SwipeManager::DetectSwipe();  // the same release again: blocked, the direction stays
    EXPECT_EQ(SwipeManager::CurrentDirection(), Swipe::Right);
    EXPECT_EQ(Frame(), Swipe::None);  // nothing to evaluate: back to None
}

TEST_F(SwipeManagerTest, VelocityIsTheSwipeDividedByItsDuration) {
    ASSERT_EQ(SwipeBy({80, 0}, 0.5), Swipe::Right);
    // 80 dots in 0.5 s give 160 dots per second.
    EXPECT_NEAR(SwipeManager::swipeVelocity.X, 160.0f, 1e-2f);
    EXPECT_NEAR(SwipeManager::swipeVelocity.Y, 0.0f, 1e-6f);
    // The direction needs no duration and is still reported. The velocity becomes zero, where a
    // division by the elapsed time would have no finite result.
    ASSERT_EQ(SwipeBy({0, 100}, 0.0), Swipe::Up);  // no time passed: no measurable speed
    EXPECT_EQ(SwipeManager::swipeVelocity, Engine::Vector2::Zero());
}

TEST_F(SwipeManagerTest, DirectionsInFourAndEightDirectionModes) {
    // Builds a swipe 100 dots long, about 1.6 cm and so long enough to count, at an angle measured
    // counterclockwise from the right.
    auto at = [](float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        return Engine::Vector2(std::cos(r), std::sin(r)) * 100.0f;
    };
    struct Case {
        float degrees;
        bool eight;
        Swipe expected;
    };
    // With four directions the switch from Right to Up lies between 29 and 31 degrees, not at 45,
    // so diagonals count as vertical. With eight, 45 becomes UpRight while 20 is still Right.
    const std::vector<Case> cases{
        {45, false, Swipe::Up},        {45, true, Swipe::UpRight}, {20, true, Swipe::Right},
        {29, false, Swipe::Right},     {31, false, Swipe::Up},     {-45, false, Swipe::Down},
        {135, true, Swipe::UpLeft},    {180, false, Swipe::Left},  {-135, true, Swipe::DownLeft},
        {-60, true, Swipe::DownRight}, {-80, true, Swipe::Down},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SwipeManager::DirectionOf(at(c.degrees), c.eight), c.expected) << c.degrees << "°";
        // DirectionOf receives the mode as an argument, but detection reads it from the manager,
        // so both routes are checked for every case.
        manager->useEightDirections = c.eight;
        EXPECT_EQ(SwipeBy(at(c.degrees)), c.expected) << c.degrees << "°";
    }
    // A vector this close to zero has no usable direction, so the result is None.
    EXPECT_EQ(SwipeManager::DirectionOf({0.000005f, 0}, true), Swipe::None);
}

TEST_F(SwipeManagerTest, AHeldDragCountsOnlyOnReleaseUnlessTriggeredAtLength) {
    TestDriver::Press({100, 100});
    Frame();
    TestDriver::MoveTo({300, 100});
    // The drag is already 200 dots long, but the button is still down.
    EXPECT_EQ(Frame(), Swipe::None);
    TestDriver::Release({300, 100});
    EXPECT_EQ(Frame(), Swipe::Right);

    // Triggered at length: a held press is evaluated, against the position of
    // the previous release.
    manager->triggerSwipeAtMinLength = true;
    TestDriver::Press({300, 300});
    Frame();
    TestDriver::MoveTo({300, 500});
    EXPECT_EQ(Frame(), Swipe::Down);  // (300,100) - (300,300), measured while held
    EXPECT_EQ(Frame(), Swipe::Down);  // once per press
}

TEST_F(SwipeManagerTest, TouchesAreReadFirst) {
    TestDriver::TouchDown({10, 10});
    EXPECT_EQ(Frame(), Swipe::None);
    TestDriver::TouchMove({10, 40});
    EXPECT_EQ(Frame(), Swipe::None);
    // The finger ends 80 dots above where it went down, about 1.27 cm, and only now is the swipe
    // evaluated.
    TestDriver::TouchUp({10, 90});
    EXPECT_EQ(Frame(), Swipe::Up);
}

TEST_F(SwipeManagerTest, AHandlerTurnsOnDetectionEveryFrameAndReceivesEachSwipe) {
    std::vector<Swipe> seen;
    EXPECT_FALSE(SwipeManager::AutoDetectSwipes());
    const auto token = SwipeManager::AddOnSwipeDetected([&](Swipe s, Engine::Vector2) { seen.push_back(s); });
    EXPECT_TRUE(SwipeManager::AutoDetectSwipes());
    TestDriver::Press({100, 100});
    // Steps the engine without calling DetectSwipe, so whatever the handler receives comes from
    // the automatic detection.
    engine.Step();
    TestDriver::Release({100, 20});
    // Three frames pass, but the release is reported in just one of them.
    engine.Step(3);
    EXPECT_EQ(seen, std::vector<Swipe>{Swipe::Down});
    EXPECT_TRUE(SwipeManager::RemoveOnSwipeDetected(token));
    // Removing the handler does not switch automatic detection off again.
    EXPECT_TRUE(SwipeManager::AutoDetectSwipes());
}

TEST_F(SwipeManagerTest, AScreenWithoutDensityCountsAsSeventyTwoDotsPerInch) {
    Engine::Render::Display::SetDpi(0.0f);
    Engine::Render::Display::ApplyPending();
    // A manager is added after the density changed, and the zero is then replaced by 72, giving 72
    // / 2.54, about 28.35 dots per centimetre.
    Engine::GameObject::Create("Second")->AddComponent<SwipeManager>();
    EXPECT_NEAR(SwipeManager::DotsPerCentimetre(), 72.0f / 2.54f, 1e-4f);
}

}  // namespace
}  // namespace SwipeManagerTest
