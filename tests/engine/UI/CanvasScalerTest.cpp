/*
 * Checks how a canvas derives its scale factor from the display size and how that factor carries
 * over into layout sizes and screen-to-local conversion. The first test drives one canvas through
 * several display sizes, stepping a frame after each change, then queries the other scaling modes
 * directly. The second fixes the factor at 2 and converts screen points by hand-computable
 * amounts.
 */
#include <gtest/gtest.h>

#include "engine/UI/CanvasScaler.hpp"
#include "tests/engine/UI/UITestSupport.hpp"

namespace CanvasScalerTest {
namespace {

using namespace UITest;

class CanvasScalerTest : public UIFixture {};

TEST_F(CanvasScalerTest, ScaleFactorFollowsTheDisplayByWidthOrHeight) {
    struct Case {
        Vector2 Screen;
        float Match;
        float Factor;
    };
    // Reference 1080 x 1920.
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f},
        {{1080, 2340}, 0.0f, 1.0f},
        {{1080, 2340}, 1.0f, 2340.0f / 1920.0f},
        {{2160, 1920}, 0.5f, 1.41421356f},  // half-way on a log scale between 2 and 1
    };
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas", {1080, 1920});
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    GameObject* corner = DefaultControls::CreateUIObject("TopRight", canvas->GetTransform());
    auto* cornerRect = corner->GetComponent<RectTransform>();
    // Both anchors and the pivot sit at the parent's top-right, so the child's own top-right
    // corner must coincide with the canvas corner whatever the factor is.
    cornerRect->SetAnchorMin({1, 1});
    cornerRect->SetAnchorMax({1, 1});
    cornerRect->SetPivot({1, 1});
    cornerRect->SetSizeDelta({10, 10});
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.Match);
        Render::Display::SetSize(static_cast<int>(c.Screen.X), static_cast<int>(c.Screen.Y));
        engine.Step();  // the display changes at the frame's start, the canvas follows in its layout phase
        EXPECT_NEAR(canvas->ScaleFactor(), c.Factor, 1e-4f) << c.Screen << " match " << c.Match;
        // The canvas measures itself in unscaled units: 540 x 960 at factor 0.5 gives 1080 x 1920
        // again.
        const Vector2 size = canvas->GetRectTransform()->Size();
        EXPECT_NEAR(size.X, c.Screen.X / c.Factor, 0.01f);
        EXPECT_NEAR(size.Y, c.Screen.Y / c.Factor, 0.01f);
        // The world space is the screen: the top-right child touches the screen's corner.
        const auto corners = cornerRect->GetWorldCorners();
        EXPECT_NEAR(corners[2].X, c.Screen.X, 0.01f);
        EXPECT_NEAR(corners[2].Y, c.Screen.Y, 0.01f);
        EXPECT_NEAR(corners[2].X - corners[0].X, 10 * c.Factor, 0.01f);
    }
    EXPECT_EQ(backend.Width(), 2160);  // the frame followed the display

    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    // The width ratio is 2 and the height ratio 1; Expand takes the smaller, Shrink the larger. No
    // frame is needed because the factor is computed straight from the size passed in.
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({2160, 1920}), 1.0f);
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({2160, 1920}), 2.0f);
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(3.0f);
    // Applies the constant factor to the canvas without stepping a frame.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 3.0f);
}

TEST_F(CanvasScalerTest, ScreenPointsMapToLocalPointsInRectangles) {
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas", {100, 50});  // twice the screen size: factor 2
    ASSERT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    GameObject* panel = DefaultControls::CreateUIObject("Panel", canvas->GetTransform());
    auto* rect = panel->GetComponent<RectTransform>();
    rect->SetSizeDelta({20, 10});  // centred: 40 x 20 pixels around (100, 50)
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {110, 55}, local));
    // The point is (10, 5) pixels from the centre, and dividing by the factor 2 gives (5, 2.5).
    EXPECT_EQ(local, Vector2(5, 2.5f));
    // In pixels the panel spans x 80 to 120 and y 40 to 60, so 81 is just inside and 121 just
    // outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {81, 41}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {121, 50}));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, local));
}

}  // namespace
}  // namespace CanvasScalerTest
