/*
 * Checks the simulated screen behind Display: its defaults, the delay before changes show, and the
 * numbering of orientations. Setters only record a pending change, which takes effect when the
 * player loop starts its next frame or when ApplyPending is called. Display is static state shared
 * by the whole process, so the fixture resets it around the tests.
 */
#include <gtest/gtest.h>

#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/Render/Display.hpp"

namespace DisplayTest {
namespace {

using namespace Engine::Render;

class DisplayTest : public ::testing::Test {
protected:
    // Resets on both sides: before, so that a test sees the defaults, and after, so that its
    // changes do not leak into other tests.
    void SetUp() override { Display::ResetForTests(); }
    void TearDown() override { Display::ResetForTests(); }
};

TEST_F(DisplayTest, StartsAsAPortraitPhoneScreen) {
    EXPECT_EQ(Display::Width(), 1080);
    EXPECT_EQ(Display::Height(), 1920);
    // Zero stands for an unknown density, and only DpiOrDefault replaces it with 72.
    EXPECT_EQ(Display::Dpi(), 0.0f);
    EXPECT_EQ(Display::DpiOrDefault(), 72.0f);
    EXPECT_EQ(Display::CurrentResolution(), (Resolution{1080, 1920, 60}));
    EXPECT_EQ(Display::SafeArea(), (RectF{0, 0, 1080, 1920}));
    EXPECT_EQ(Display::Orientation(), ScreenOrientation::Portrait);
}

TEST_F(DisplayTest, ChangesAreSeenFromTheNextFrame) {
    Engine::PlayerLoop& loop = Engine::PlayerLoop::Main();
    std::vector<int> widths;
    // The callback captures the local widths by reference and the loop outlives this test, so it
    // must be removed again before the function ends.
    const auto id = loop.AddSystem(Engine::FramePhase::UpdateComponents, "test.width",
                                   [&] { widths.push_back(Display::Width()); });
    loop.Step(1);
    Display::SetSize(1280, 720);
    Display::SetDpi(326);
    Display::SetOrientation(ScreenOrientation::LandscapeLeft);
    // Still the old screen until the next frame starts.
    EXPECT_EQ(Display::Width(), 1080);
    EXPECT_EQ(Display::Dpi(), 0.0f);
    loop.Step(1);
    // The first step records 1080. The second applies the pending size before the update phase
    // runs, so the callback already sees 1280.
    EXPECT_EQ(widths, (std::vector<int>{1080, 1280}));
    EXPECT_EQ(Display::Height(), 720);
    EXPECT_EQ(Display::DpiOrDefault(), 326.0f);
    EXPECT_EQ(Display::Orientation(), ScreenOrientation::LandscapeLeft);
    // The safe area follows the screen until one is set.
    EXPECT_EQ(Display::SafeArea(), (RectF{0, 0, 1280, 720}));
    Display::SetSafeArea({0, 80, 1280, 600});
    Display::ApplyPending();
    EXPECT_EQ(Display::SafeArea(), (RectF{0, 80, 1280, 600}));
    // Clearing is pending like the other changes. Once applied, the area is the full 800 by 600
    // again.
    Display::ClearSafeArea();
    Display::SetSize(800, 600);
    Display::ApplyPending();
    EXPECT_EQ(Display::SafeArea(), (RectF{0, 0, 800, 600}));
    // A size of zero is refused at the call itself, not when the change would be applied.
    EXPECT_THROW(Display::SetSize(0, 10), std::invalid_argument);
    loop.RemoveSystem(id);
}

TEST_F(DisplayTest, OrientationNamesAndValuesAreStable) {
    const std::vector<std::pair<ScreenOrientation, std::string>> expected = {
        {ScreenOrientation::Unknown, "Unknown"},
        {ScreenOrientation::Portrait, "Portrait"},
        {ScreenOrientation::PortraitUpsideDown, "PortraitUpsideDown"},
        {ScreenOrientation::LandscapeLeft, "LandscapeLeft"},
        {ScreenOrientation::LandscapeRight, "LandscapeRight"},
        {ScreenOrientation::AutoRotation, "AutoRotation"},
    };
    // The row's position is the expected numeric value, so the table must keep the enum's order.
    // Portrait, for example, must be 1.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(static_cast<int>(expected[i].first), static_cast<int>(i));
        EXPECT_EQ(ScreenOrientationName(expected[i].first), expected[i].second);
    }
}

}  // namespace
}  // namespace DisplayTest
