/*
 * Draws shapes with the headless backend and reads single pixels back from its frame buffer.
 * Drawing calls go to the Renderer, and Frame() gives the finished picture. Coordinates start at
 * the top left with y growing downwards, and a pixel is covered according to its area, so
 * whole-pixel edges stay sharp and others blend. Expected blends are worked out by hand from the
 * source-over rule.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "tests/engine/Render/RenderTestSupport.hpp"

namespace RasterTest {
namespace {

using namespace Engine::Render;

const Color32 Background(20, 30, 40);
const Color32 Red(230, 40, 40);
const Color32 White = Color32::White();

class RasterTest : public ::testing::Test {
protected:
    HeadlessBackend backend{120, 100};
    // Refers into backend, which therefore has to be declared before it.
    Renderer& r = backend.GetRenderer();

    void SetUp() override { r.Clear(Background); }
    FrameBuffer& Frame() { return backend.Frame(); }

    // Passes rotation and flip through DrawParams, for which the simpler Fill calls in other tests
    // have no arguments.
    void Shape(ShapeStyle style, RectF dest, float rotation = 0.0f, bool flipY = false) {
        DrawParams p;
        p.Dest = dest;
        p.Rotation = rotation;
        p.FlipY = flipY;
        r.DrawShape(style, p);
    }
};

TEST_F(RasterTest, ShapesCoverTheirGeometry) {
    struct Case {
        const char* Name;
        ShapeStyle Style;
        RectF Dest;
        float Rotation;
        bool FlipY;
        std::vector<std::pair<int, int>> Inside, Outside;
    };
    // Points are pixel indices. A rectangle at 10 with width 40 covers columns 10 to 49, so 49 is
    // inside and 50 outside. With corner radius 12 the corner's centre is (22, 22): pixel (16, 16)
    // lies about 7.8 away and is filled, (11, 11) about 14.8 away and is not. Rotation turns about
    // the centre of Dest: the 10 by 60 rectangle centred on (55, 50) then covers columns 25 to 84.
    const std::vector<Case> cases = {
        {"rectangle",
         {ShapeKind::Rectangle, Red},
         {10, 10, 40, 30},
         0,
         false,
         {{10, 10}, {49, 39}, {30, 20}},
         {{9, 10}, {50, 20}, {30, 40}}},
        {"rounded",
         {ShapeKind::RoundedRectangle, Red, 12},
         {10, 10, 60, 40},
         0,
         false,
         {{40, 10}, {10, 30}, {16, 16}},
         {{10, 10}, {11, 11}, {69, 49}}},
        {"circle",
         {ShapeKind::Circle, Red},
         {20, 20, 40, 40},
         0,
         false,
         {{40, 40}, {21, 40}, {40, 58}},
         {{21, 21}, {58, 58}, {20, 20}}},
        {"ellipse",
         {ShapeKind::Circle, Red},
         {10, 20, 80, 20},
         0,
         false,
         {{50, 30}, {12, 30}},
         {{12, 22}, {88, 38}}},
        {"triangle",
         {ShapeKind::Triangle, Red},
         {10, 10, 40, 40},
         0,
         false,
         {{30, 20}, {12, 48}, {47, 48}},
         {{12, 14}, {47, 14}}},
        {"triangle down",
         {ShapeKind::Triangle, Red},
         {10, 10, 40, 40},
         0,
         true,
         {{30, 40}, {12, 11}},
         {{12, 46}, {47, 46}}},
        // A square turned by 45 degrees is a diamond.
        {"turned square",
         {ShapeKind::Rectangle, Red},
         {30, 30, 40, 40},
         45,
         false,
         {{50, 24}, {24, 50}, {50, 50}},
         {{32, 32}, {67, 67}}},
        // A quarter turn lays a tall rectangle down.
        {"quarter turn",
         {ShapeKind::Rectangle, Red},
         {50, 20, 10, 60},
         90,
         false,
         {{25, 50}, {84, 50}},
         {{55, 25}, {55, 75}}},
        // A triangle turned a quarter counter-clockwise points left.
        {"triangle left",
         {ShapeKind::Triangle, Red},
         {40, 30, 40, 40},
         90,
         false,
         {{45, 50}, {78, 32}, {78, 68}},
         {{42, 32}, {42, 68}}},
    };
    for (const auto& c : cases) {
        // Wipes the previous case, whose red could otherwise show up at this case's outside
        // points.
        r.Clear(Background);
        Shape(c.Style, c.Dest, c.Rotation, c.FlipY);
        for (auto [x, y] : c.Inside) EXPECT_PIXEL(Frame(), x, y, Red) << c.Name;
        for (auto [x, y] : c.Outside) EXPECT_PIXEL(Frame(), x, y, Background) << c.Name;
    }
}

TEST_F(RasterTest, EdgesAreAntiAliasedAndWholePixelsStayCrisp) {
    // On whole pixels a rectangle has no blended pixels at all.
    r.FillRect({10, 10, 20, 20}, White);
    // Half a pixel in from the left: that column is half covered.
    r.FillRect({60.5f, 10, 20, 20}, White);
    // Centred on row 70 with radius 20, so row 60, which is scanned below, crosses its left edge
    // near column 42. The rectangles end at row 30 and do not disturb it.
    r.FillCircle({60, 70}, 20, White);
    FrameBuffer& f = Frame();
    EXPECT_PIXEL(f, 9, 15, Background);
    EXPECT_PIXEL(f, 10, 15, White);
    EXPECT_PIXEL(f, 29, 15, White);
    EXPECT_PIXEL(f, 30, 15, Background);
    const Color32 half = f.ReadPixel(60, 15);
    // Half white over the background: for red (255 + 20) / 2 is 137, with a tolerance of 2 for
    // rounding.
    EXPECT_NEAR(half.R, (255 + Background.R) / 2, 2);
    EXPECT_NEAR(half.B, (255 + Background.B) / 2, 2);
    EXPECT_PIXEL(f, 61, 15, White);
    // Along the circle's edge there are pixels between the two colours, and
    // coverage grows monotonically towards the inside.
    int blended = 0, last = -1;
    for (int x = 36; x <= 60; ++x) {
        const int g = f.ReadPixel(x, 60).G;
        EXPECT_GE(g, last) << "x = " << x;
        last = g;
        if (g > Background.G + 8 && g < 247) ++blended;
    }
    // At least one blended pixel proves that the edge is smoothed, and at most two that it is not
    // blurred. Values within 8 of either colour are not counted.
    EXPECT_GE(blended, 1);
    EXPECT_LE(blended, 2);
}

TEST_F(RasterTest, OutlinesBandTheEdge) {
    const Color32 ink(10, 10, 10);
    for (Color32 fill : {White, White.WithAlpha(128)}) {
        r.Clear(Background);
        // Radius 10 and an outline 4 wide. The band lies inside Dest: column 11 is ink, while row
        // 8, just above the shape, stays background.
        Shape({ShapeKind::RoundedRectangle, fill, 10, 4, ink}, {10, 10, 80, 60});
        FrameBuffer& f = Frame();
        EXPECT_PIXEL(f, 50, 12, ink);
        EXPECT_PIXEL(f, 11, 40, ink);
        EXPECT_PIXEL(f, 88, 40, ink);
        EXPECT_PIXEL(f, 50, 8, Background);
        // With alpha 128 the inside mixes fill and background: for red 255 * 128/255 + 20 *
        // 127/255 is about 138. The outline must not show through the translucent fill.
        const Color32 expected = fill.A == 255 ? White : Color32(138, 143, 148);
        EXPECT_PIXEL(f, 50, 40, expected) << "fill alpha " << int(fill.A);
    }
}

TEST_F(RasterTest, BlendsSourceOverInCallOrder) {
    r.FillRect({0, 0, 60, 100}, Color32(0, 0, 255));
    r.FillRect({20, 0, 60, 100}, Color32(255, 0, 0, 128));
    r.FillRect({70, 0, 20, 100}, Color32(0, 255, 0));
    FrameBuffer& f = Frame();
    EXPECT_PIXEL(f, 10, 50, Color32(0, 0, 255));
    // Half-transparent red over blue: red gives 128 and the blue below keeps 127.
    EXPECT_PIXEL(f, 40, 50, Color32(128, 0, 127));
    // Red and green overlap here. Green was drawn later and is opaque, so it wins.
    EXPECT_PIXEL(f, 75, 50, Color32(0, 255, 0));
    // The blue ends at column 60, so here the same red lies over the background instead.
    EXPECT_PIXEL(f, 65, 50, Color32(138, 15, 20));
}

TEST_F(RasterTest, TintMultipliesShapeColours) {
    DrawParams p;
    p.Dest = {10, 10, 30, 30};
    p.Tint = Color32(255, 0, 0, 255);
    r.DrawShape({ShapeKind::Rectangle, Color32(200, 200, 200)}, p);
    // Channels are multiplied as fractions of 255: 200 * 255/255 stays 200, and 200 * 0 is 0.
    EXPECT_PIXEL(Frame(), 20, 20, Color32(200, 0, 0));
}

TEST_F(RasterTest, ClipRectanglesNestAndEnd) {
    r.PushClip({0, 0, 60, 100});
    r.PushClip({30, 0, 100, 100});
    // A nested clip can only narrow the outer one: columns 0 to 59 and 30 to 129 leave 30 to 59.
    EXPECT_EQ(r.Clip(), (RectInt{30, 0, 30, 100}));
    r.FillRect({0, 0, 120, 100}, Red);
    r.PopClip();
    // Lies left of the inner clip but inside the outer one, so it appears only if a single pop
    // restores the outer clip.
    r.FillCircle({10, 10}, 5, White);
    r.PopClip();
    // A pop without a matching push throws, and drawing afterwards is unrestricted again.
    EXPECT_THROW(r.PopClip(), Engine::InvalidOperationException);
    r.FillRect({100, 90, 10, 10}, White);
    FrameBuffer& f = Frame();
    EXPECT_PIXEL(f, 29, 50, Background);
    EXPECT_PIXEL(f, 30, 50, Red);
    EXPECT_PIXEL(f, 59, 50, Red);
    EXPECT_PIXEL(f, 60, 50, Background);
    EXPECT_PIXEL(f, 10, 10, White);
    EXPECT_PIXEL(f, 105, 95, White);
}

TEST_F(RasterTest, ClearWinsOverEarlierDrawingAndIgnoresTheClip) {
    r.FillRect({0, 0, 120, 100}, Red);
    r.PushClip({0, 0, 10, 10});
    r.Clear(White);
    r.PopClip();
    // Lies far outside the 10 by 10 clip that was active during the clear.
    EXPECT_PIXEL(Frame(), 60, 50, White);
}

TEST_F(RasterTest, FreeTrianglesAndOddInputDrawSafely) {
    r.FillTriangle({10, 90}, {60, 10}, {110, 90}, Red);
    r.FillTriangle({0, 0}, {50, 0}, {100, 0}, White);  // no area
    r.FillRect({-1e30f, 0, 1e31f, 1}, White);          // absurd sizes are clipped, not drawn past the frame
    r.FillRect({0, 0, NAN, 10}, White);
    r.FillCircle({-50, -50}, 10, White);  // off screen
    FrameBuffer& f = Frame();
    EXPECT_PIXEL(f, 60, 60, Red);
    // These two points lie outside the triangle, so they would reveal stray drawing from the odd
    // calls above.
    EXPECT_PIXEL(f, 12, 20, Background);
    EXPECT_PIXEL(f, 60, 5, Background);
}

TEST_F(RasterTest, LargeFramesDrawAcrossStrips) {
    // Tall shapes pass through every strip of the frame.
    HeadlessBackend tall(300, 1200);
    Renderer& t = tall.GetRenderer();
    t.Clear(Background);
    t.FillRoundedRect({10.5f, 5.25f, 280, 1190}, 30, Red);
    DrawParams p;
    p.Dest = {100, 100, 100, 1000};
    p.Rotation = 10;
    t.DrawShape({ShapeKind::Rectangle, White}, p);
    FrameBuffer& f = tall.Frame();
    // Column 287 is inside the right edge at 290.5 and beyond the turned white rectangle, which
    // reaches only to about 286. The rows stay between the rounded corners, which end near 35 and
    // begin again near 1165.
    for (int y = 40; y < 1160; y += 37) EXPECT_PIXEL(f, 287, y, Red) << y;
    // The turned rectangle's axis runs from its centre along (sin, cos) of 10 degrees.
    for (int t = -480; t <= 480; t += 40) {
        // The centre is (150, 600) and the half length 500, so 480 stops just short of both ends.
        // At 480 the point is (233, 1072).
        const int x = static_cast<int>(150 + t * 0.17365f), y = static_cast<int>(600 + t * 0.98481f);
        EXPECT_PIXEL(f, x, y, White) << t;
    }
    EXPECT_PIXEL(f, 5, 600, Background);
}

}  // namespace
}  // namespace RasterTest
