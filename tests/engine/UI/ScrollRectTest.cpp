/*
 * Drives a vertical ScrollRect with hand-made pointer events and fixed frame steps, and reads the
 * result from the content's anchored position. SetUp puts a 300-high content in a 100-high
 * viewport, so Y runs from 0 at the top to 200 at the bottom. Drag calls move the content at once,
 * while inertia and spring-back need engine steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/UI/RectMask2D.hpp"
#include "engine/UI/ScrollRect.hpp"
#include "tests/engine/UI/UITestSupport.hpp"

namespace ScrollRectTest {
namespace {

using namespace UITest;

constexpr double Frame = 1.0 / 60.0;

class ScrollRectTest : public UIFixture {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    // A 100 x 100 viewport at x 50 showing the top of a 300-high column.
    void SetUp() override {
        UIFixture::SetUp();
        Canvas* canvas = PixelCanvas();
        GameObject* view = DefaultControls::CreateUIObject("Scroll", canvas->GetTransform());
        Place(view, 50, 0, 100, 100);
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        content =
            DefaultControls::CreateUIObject("Content", view->GetTransform())->GetComponent<RectTransform>();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        // Anchors and pivot on the top edge make the anchored Y equal to the distance scrolled
        // down.
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 300});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        engine.Step();  // started: late updates run
    }

    float Y() const { return content->AnchoredPosition().Y; }
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndInertiaDecaysAfterRelease) {
    std::vector<Vector2> reported;
    scroll->OnValueChanged().AddListener([&](Vector2 p) { reported.push_back(p); });
    auto data = Pointer(100, 50);
    scroll->OnBeginDrag(data);
    data.Position = {100, 80};
    scroll->OnDrag(data);
    // The pointer went up from 50 to 80, and the content follows one to one while inside its
    // bounds.
    EXPECT_FLOAT_EQ(Y(), 30);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), (200.0f - 30.0f) / 200.0f, 1e-4f);
    for (int i = 1; i <= 5; ++i) {  // 10 pixels a frame: 600 per second
        data.Position.Y = 80.0f + 10.0f * static_cast<float>(i);
        scroll->OnDrag(data);
        // Velocity builds up over frames, so each move is followed by a step.
        engine.Step(1, Frame);
    }
    EXPECT_FALSE(reported.empty());
    data.Position.Y = 130;
    scroll->OnEndDrag(data);
    const float released = scroll->Velocity().Y;
    EXPECT_GT(released, 100);
    // The reported velocity lags behind the pointer's 600 per second, so it is only bounded.
    EXPECT_LT(released, 600);
    EXPECT_EQ(scroll->Velocity().X, 0);

    const float before = Y();
    engine.Step(1, Frame);
    // The speed keeps 0.135 of itself per second, about 0.967 per frame. The next check uses the
    // decayed value, so decay comes before the move.
    EXPECT_NEAR(scroll->Velocity().Y, released * std::pow(0.135f, static_cast<float>(Frame)), 0.01f);
    EXPECT_NEAR(Y(), before + scroll->Velocity().Y * Frame, 0.01f);

    engine.Step(300, Frame);  // five seconds: stopped, and sprung back inside if it overshot
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());
    const float stopped = Y();
    // The content was at 80 on release and must have coasted further.
    EXPECT_GT(stopped, 80);
    EXPECT_LE(stopped, 200.5f);
    engine.Step(10, Frame);
    EXPECT_FLOAT_EQ(Y(), stopped);

    scroll->SetVerticalNormalizedPosition(0);  // the bottom
    EXPECT_NEAR(Y(), 200, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticEdgesResistAndSpringBackWhileClampedEdgesHold) {
    auto data = Pointer(100, 50);
    scroll->OnBeginDrag(data);
    data.Position = {100, -50};  // pulls the top of the content 100 below the viewport's top
    scroll->OnDrag(data);
    // The pointer moved 100 down, but the elastic edge lets the content follow only part of the
    // way.
    EXPECT_LT(Y(), -10);
    EXPECT_GT(Y(), -100);
    scroll->OnEndDrag(data);
    engine.Step(60, Frame);
    EXPECT_NEAR(Y(), 0, 0.5f);
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // A new drag has to begin from a fresh start position, as movement is measured from there.
    data.Position = {100, 50};
    scroll->OnBeginDrag(data);
    data.Position = {100, -50};
    scroll->OnDrag(data);
    EXPECT_FLOAT_EQ(Y(), 0);
    data.Position = {100, 500};
    scroll->OnDrag(data);
    // The pointer is 450 above the drag's start; clamping stops the content at 300 - 100 = 200.
    EXPECT_FLOAT_EQ(Y(), 200);
    scroll->OnEndDrag(data);

    // Content drawn through the mask only.
    DefaultControls::CreateImage("Row", content->GetTransform(), Color::White())
        ->GetRectTransform()
        ->SetSizeDelta({100, 300});
    engine.Step();
    EXPECT_TRUE(RenderTest::Near(PixelAt(100, 50), Color32(255, 255, 255)));
    // The viewport starts at x 50, so x 40 lies to its left.
    EXPECT_TRUE(RenderTest::Near(PixelAt(40, 50), Background));
}

}  // namespace
}  // namespace ScrollRectTest
