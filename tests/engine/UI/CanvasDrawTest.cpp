/*
 * Draws small scenes through the engine and checks the finished frame, either at single pixels or
 * by the bounds of everything that differs from a ground colour. A test builds its objects, steps
 * the engine to draw them and then reads the frame, so a change made to an object shows only after
 * another step. The tests cover drawing order, group alpha, masks, text alignment, filled images,
 * immediate labels and text in the world.
 */
#include <gtest/gtest.h>

#include "engine/Render/Camera.hpp"

#include "engine/UI/CanvasGroup.hpp"
#include "engine/UI/GUI.hpp"
#include "engine/UI/RectMask2D.hpp"
#include "engine/UI/WorldText.hpp"
#include "tests/engine/UI/UITestSupport.hpp"

namespace CanvasDrawTest {
namespace {

using namespace UITest;

const Color32 Red(255, 0, 0), Blue(0, 0, 255), Yellow(255, 255, 0), White(255, 255, 255);

class CanvasDrawTest : public UIFixture {};

TEST_F(CanvasDrawTest, DrawsImagesTextsAndButtonsInHierarchyOrderWithGroupsAndMasks) {
    Canvas* canvas = PixelCanvas();
    Transform* root = canvas->GetTransform();
    Image* red = DefaultControls::CreateImage("Red", root, Color::Red());
    Place(red->GetGameObject(), 10, 10, 60, 40);
    Image* yellow = DefaultControls::CreateImage("Yellow", root, Color(1, 1, 0));  // later sibling: on top
    Place(yellow->GetGameObject(), 50, 20, 30, 20);

    Button* button = DefaultControls::CreateButton("Ok", root, "OK");
    Place(button->GetGameObject(), 120, 10, 70, 40);
    button->GetComponent<Image>()->SetColor(Color::Blue());
    button->GetComponentInChildren<Text>()->SetColor(Color::White());

    GameObject* faded = DefaultControls::CreateUIObject("Faded", root);
    Place(faded, 80, 60, 30, 30);
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransformUtility::Stretch(
        DefaultControls::CreateImage("Green", faded->GetTransform(), Color::Green())->GetRectTransform());

    GameObject* mask = DefaultControls::CreateUIObject("Mask", root);
    Place(mask, 150, 60, 20, 20);
    mask->AddComponent<RectMask2D>();
    Image* masked = DefaultControls::CreateImage("Masked", mask->GetTransform());
    // Positioned relative to the mask, so it covers 140 to 190 across and 50 to 100 down, more
    // than the mask's 150 to 170 and 60 to 80 on every side.
    Place(masked->GetGameObject(), -10, -10, 50, 50);

    engine.Step();

    EXPECT_PIXEL(backend, 0, 0, Background);
    EXPECT_TRUE(RenderTest::Near(PixelAt(20, 30), Red));
    // This point lies in both images: red covers x 10 to 70 and yellow x 50 to 80.
    EXPECT_TRUE(RenderTest::Near(PixelAt(60, 30), Yellow));
    // Close to the button's corner, away from the label, so the image's own colour is read.
    EXPECT_TRUE(RenderTest::Near(PixelAt(124, 14), Blue));
    // Green at half alpha over the background: 255 * 0.5 rounds to 128. The tolerance of 2 allows
    // for rounding while blending.
    EXPECT_TRUE(RenderTest::Near(PixelAt(95, 75), Color32(0, 128, 0), 2))
        << RenderTest::Describe(PixelAt(95, 75));
    EXPECT_TRUE(RenderTest::Near(PixelAt(160, 70), White));
    // Inside the masked image but outside the mask, so without clipping this pixel would be white.
    EXPECT_TRUE(RenderTest::Near(PixelAt(145, 55), Background));  // clipped by the mask

    // The button's label is drawn over its image, centred.
    const Render::RectInt ink = [&] {
        // Finds the leftmost and rightmost bright pixel in the button's rectangle. Blue ground
        // fails the red and green tests, so only the white label counts. With no ink the limits
        // keep their first values and the width becomes -1 - 1000 + 1 = -1000, which the assertion
        // below catches.
        int x0 = 1000, x1 = -1;
        for (int y = 10; y < 50; ++y)
            for (int x = 120; x < 190; ++x)
                if (PixelAt(x, y).R > 128 && PixelAt(x, y).B > 128 && PixelAt(x, y).G > 128)
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
        // Only the horizontal extent is measured; the row and the height of 1 are fillers.
        return Render::RectInt{x0, 0, x1 - x0 + 1, 1};
    }();
    ASSERT_GT(ink.W, 4);
    // The button spans 120 to 190, so its centre is at 155.
    EXPECT_NEAR(ink.X + ink.W * 0.5f, 155.0f, 3.0f);

    // A hidden group draws nothing; a deactivated object neither.
    faded->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    // The pixel checked for it below, at (20, 30), is outside the yellow image, so nothing else
    // can cover the gap.
    red->GetGameObject()->SetActive(false);
    engine.Step();
    EXPECT_TRUE(RenderTest::Near(PixelAt(95, 75), Background));
    EXPECT_TRUE(RenderTest::Near(PixelAt(20, 30), Background));
}

TEST_F(CanvasDrawTest, TextInkSitsWhereItsAlignmentSays) {
    Canvas* canvas = PixelCanvas();
    Text* text = DefaultControls::CreateText("Label", canvas->GetTransform(), "Tappel", 20);
    Place(text->GetGameObject(), 20, 20, 160, 60);
    text->SetColor(Color::White());
    // The box on screen, y down: x 20..180, y 20..80.
    struct Case {
        Render::TextAnchor Anchor;
        float Left, Top, Right, Bottom;  // which edges the ink should meet (NaN: not checked)
    };
    for (Render::TextAnchor anchor :
         {Render::TextAnchor::UpperLeft, Render::TextAnchor::MiddleCenter, Render::TextAnchor::LowerRight}) {
        // The same text is used again for each anchor; the step after this is what lays it out and
        // draws it anew.
        text->SetAlignment(anchor);
        engine.Step();
        const Render::RectInt ink = RenderTest::InkBounds(backend.Frame(), Background);
        ASSERT_FALSE(ink.Empty());
        const char* name = Render::TextAnchorName(anchor).data();
        if (anchor == Render::TextAnchor::UpperLeft) {
            // The vertical tolerance is wider than the horizontal one, because letters don't fill
            // the full height of their line.
            EXPECT_NEAR(ink.X, 20, 4) << name;
            EXPECT_NEAR(ink.Y, 20, 8) << name;
        } else if (anchor == Render::TextAnchor::MiddleCenter) {
            // The box's centre: 20 + 160 / 2 = 100 across and 20 + 60 / 2 = 50 down.
            EXPECT_NEAR(ink.X + ink.W * 0.5f, 100.0f, 3.0f) << name;
            EXPECT_NEAR(ink.Y + ink.H * 0.5f, 50.0f, 5.0f) << name;
        } else {
            EXPECT_NEAR(ink.Right(), 180, 4) << name;
            EXPECT_NEAR(ink.Bottom(), 80, 8) << name;
        }
        // Whatever the anchor, the ink must not leave the box at the top or bottom.
        EXPECT_GE(ink.Y, 20) << name;
        EXPECT_LE(ink.Bottom(), 80) << name;
    }
}

TEST_F(CanvasDrawTest, FilledImageShowsItsShareAndPreserveAspectFitsTheSprite) {
    Canvas* canvas = PixelCanvas();
    Image* bar = DefaultControls::CreateImage("Bar", canvas->GetTransform(), Color::Red());
    Place(bar->GetGameObject(), 0, 0, 100, 20);
    bar->SetType(Image::Type::Filled);
    // A quarter of 100 pixels: x 0 to 25 is drawn, so 10 is red and 40 is not.
    bar->SetFillAmount(0.25f);

    auto shape = Render::Sprite::CreateShape(Render::ShapeStyle{}, 10, 20);  // 1:2
    Image* icon = DefaultControls::CreateImage("Icon", canvas->GetTransform(), Color::Blue());
    Place(icon->GetGameObject(), 100, 40, 60, 40);
    icon->SetSprite(shape);
    // Scales the 10 x 20 shape by the smaller of 60 / 10 and 40 / 20, which is 2.
    icon->SetPreserveAspect(true);

    engine.Step();
    EXPECT_TRUE(RenderTest::Near(PixelAt(10, 10), Red));
    EXPECT_TRUE(RenderTest::Near(PixelAt(40, 10), Background));
    // 20 x 40 at the left of the 60 x 40 rectangle: the pivot (lower left) keeps the spare space to the
    // right.
    EXPECT_TRUE(RenderTest::Near(PixelAt(110, 60), Blue));
    EXPECT_TRUE(RenderTest::Near(PixelAt(125, 60), Background));

    // The quarter now grows from the right edge and covers x 75 to 100, so the two ends swap.
    bar->SetFillOrigin(Image::FillOrigin::RightOrTop);
    engine.Step();
    EXPECT_TRUE(RenderTest::Near(PixelAt(10, 10), Background));
    EXPECT_TRUE(RenderTest::Near(PixelAt(90, 10), Red));
}

// Labels asked for in OnGUI are drawn on top of the canvases, once.
class LabelOverlay : public Component {
public:
    // Lets the test stop the label without removing the component.
    bool Show = true;

protected:
    void OnGUI() override {
        if (!Show) return;
        GUIStyle style;
        style.FontSize = 16;
        style.TextColor = Color::Green();
        // Asks for the label for the current frame; it has to be asked for again in each OnGUI
        // call, or it disappears.
        GUI::Label({0, 0, 200, 16}, "fps", style);
    }
};

TEST_F(CanvasDrawTest, ImmediateLabelsDrawOnTopInTheUpperLeftCorner) {
    Canvas* canvas = PixelCanvas();
    RectTransformUtility::Stretch(
        DefaultControls::CreateImage("Back", canvas->GetTransform(), Color::Blue())->GetRectTransform());
    auto* overlay = GameObject::Create("Overlay")->AddComponent<LabelOverlay>();
    engine.Step(2);  // OnGUI starts after the component's start call
    // The blue image fills the canvas and serves as the ground, so any other colour in the frame
    // is label ink.
    const Color32 blue(0, 0, 255);
    const Render::RectInt ink = RenderTest::InkBounds(backend.Frame(), blue);
    ASSERT_FALSE(ink.Empty());
    // The label's rectangle is 16 high; two more pixels allow for soft edges.
    EXPECT_LE(ink.Y + ink.H, 18);
    EXPECT_LE(ink.X, 4);
    // Drawing must empty the queue. Labels left in it would be drawn again in later frames.
    EXPECT_EQ(GUI::PendingLabelCount(), 0);
    overlay->Show = false;
    engine.Step();
    EXPECT_TRUE(RenderTest::InkBounds(backend.Frame(), blue).Empty());
}

TEST_F(CanvasDrawTest, WorldTextsDrawThroughTheMainCamera) {
    auto* text = GameObject::Create("Score")->AddComponent<WorldText>();
    text->SetText("42");
    text->SetFontSize(20);
    text->GetTransform()->SetPosition({1.0f, 0.5f, 0.0f});
    engine.Step();
    EXPECT_TRUE(RenderTest::InkBounds(backend.Frame(), Background).Empty());  // no camera yet
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    // Keeps the camera from clearing the frame, so pixels without text still hold the background
    // that the ink search compares with.
    camera->SetClearFlags(CameraClearFlags::Nothing);
    camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    engine.Step();
    // Gives the place where the text should appear, worked out by the camera instead of being
    // written down as a number.
    const Vector3 at = camera->WorldToScreenPoint(text->GetTransform()->Position());
    const Render::RectInt ink = RenderTest::InkBounds(backend.Frame(), Background);
    ASSERT_FALSE(ink.Empty());
    EXPECT_NEAR(ink.X + ink.W * 0.5f, at.X, 3.0f);
    // Screen points count upwards from the bottom while frame rows count down from the top, so y
    // is flipped: 30 above the bottom of a 120-row frame is row 90.
    EXPECT_NEAR(ink.Y + ink.H * 0.5f, static_cast<float>(backend.Frame().Height()) - at.Y, 5.0f);
    // A world unit equals 100 text pixels, so a height of 0.24 units stands for 24 pixels.
    EXPECT_NEAR(text->PreferredHeight() * 100.0f, Render::PreferredHeight("42", Render::TextStyle{20}, 0),
                0.5f);
}

}  // namespace
}  // namespace CanvasDrawTest
