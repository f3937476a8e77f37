/*
 * Checks pictures from their pixels to the screen and to disk. Texture stores pixels with the top
 * row first and converts them to and from PNG; Sprite selects a rectangle and pivot counted from
 * the lower left, or describes a shape without a texture; DrawParams says where and how either is
 * drawn. The tests draw into a headless back end and read the frame back. SpriteRegistry keeps
 * sprites under unique names and can load them from files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "engine/Render/SpriteRegistry.hpp"
#include "tests/engine/Render/RenderTestSupport.hpp"

namespace TextureTest {
namespace {

using namespace Engine::Render;

const Color32 Background(20, 30, 40);
const Color32 Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255), White = Color32::White();

// 4 x 4 texels in four quadrants, image order: red and green on top, blue and
// white below.
std::shared_ptr<Texture> Quadrants() {
    // Rows follow each other from the top: x = 2, y = 1 is index 1 * 4 + 2 = 6, a green texel.
    // Four different quadrants make any turn or mirroring visible.
    std::vector<Color32> pixels(16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pixels[y * 4 + x] = y < 2 ? (x < 2 ? Red : Green) : (x < 2 ? Blue : White);
    return std::make_shared<Texture>(4, 4, std::move(pixels));
}

class TextureDrawTest : public ::testing::Test {
protected:
    // Declared before the renderer reference, because members are initialised in this order and
    // the reference is taken from the back end.
    HeadlessBackend backend{64, 64};
    Renderer& r = backend.GetRenderer();
    std::shared_ptr<Texture> texture = Quadrants();

    void SetUp() override { r.Clear(Background); }

    void Draw(RectF dest, float rotation = 0, bool flipX = false, Color32 tint = Color32::White()) {
        DrawParams p;
        p.Dest = dest;
        p.Rotation = rotation;
        p.FlipX = flipX;
        p.Tint = tint;
        r.DrawTexture(*texture, p);
    }
    // The colours at the centres of the four quadrants of a 4 x 4 box at (x, y).
    std::vector<Color32> Corners(int x, int y, int step = 1) {
        // The step is the enlargement. At scale 2 the box is 8 pixels wide and the second sample
        // is at x + 6, which still lies in the last texel column.
        FrameBuffer& f = backend.Frame();
        return {f.ReadPixel(x, y), f.ReadPixel(x + 3 * step, y), f.ReadPixel(x, y + 3 * step),
                f.ReadPixel(x + 3 * step, y + 3 * step)};
    }
};

TEST_F(TextureDrawTest, PlacesTexelsByPlacement) {
    struct Case {
        const char* Name;
        float Rotation;
        bool FlipX;
        std::vector<Color32> Expected;  // top-left, top-right, bottom-left, bottom-right
    };
    // Positive angles turn counter-clockwise. At 90 the top-left corner shows the former
    // top-right, green, and the top-right shows the former bottom-right, white. The entries for
    // 270 and -90 are the same turn and must match.
    const std::vector<Case> cases = {
        {"as is", 0, false, {Red, Green, Blue, White}},
        {"mirrored", 0, true, {Green, Red, White, Blue}},
        // A quarter turn counter-clockwise moves the top edge to the left.
        {"quarter turn", 90, false, {Green, White, Red, Blue}},
        {"half turn", 180, false, {White, Blue, Green, Red}},
        {"three quarters", 270, false, {Blue, Red, White, Green}},
        {"minus a quarter", -90, false, {Blue, Red, White, Green}},
    };
    // Texel for texel, and enlarged (filtered once, then copied).
    for (int scale : {1, 2})
        for (const auto& c : cases) {
            // All cases draw to the same place, so without clearing a case that drew nothing could
            // pass on the previous picture.
            r.Clear(Background);
            Draw({10, 10, 4.0f * scale, 4.0f * scale}, c.Rotation, c.FlipX);
            const auto got = Corners(10, 10, scale);
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_TRUE(RenderTest::Near(got[i], c.Expected[i]))
                    << c.Name << " x" << scale << " corner " << i << ": " << RenderTest::Describe(got[i]);
        }
}

TEST_F(TextureDrawTest, ScalesTurnsAndTints) {
    Draw({20, 20, 16, 16});  // four times larger: each quadrant is 8 x 8
    // The box covers 20 to 35 and the colours meet at 28. Samples at 22 and 33 keep clear of that
    // seam, where filtering may mix neighbours.
    EXPECT_PIXEL(backend.Frame(), 22, 22, Red);
    EXPECT_PIXEL(backend.Frame(), 33, 22, Green);
    EXPECT_PIXEL(backend.Frame(), 22, 33, Blue);
    EXPECT_PIXEL(backend.Frame(), 33, 33, White);

    r.Clear(Background);
    Draw({10, 10, 4, 4}, 0, false, Color32(255, 255, 255, 128));
    // The tint's alpha weights the blend. For red, 20 + (255 - 20) * 128 / 255 is about 138; green
    // and blue give 143 and 148 in the same way.
    EXPECT_PIXEL(backend.Frame(), 13, 13, Color32(138, 143, 148));  // white at half over the background

    // At an odd angle the texels are sampled, the centre keeps its colour and
    // the bounding box's corners stay clear.
    auto white = std::make_shared<Texture>(20, 20, std::vector<Color32>(400, White));
    r.Clear(Background);
    DrawParams p;
    p.Dest = {22, 22, 20, 20};
    p.Rotation = 30;
    r.DrawTexture(*white, p);
    EXPECT_PIXEL(backend.Frame(), 32, 32, White);
    // The box is centred on (32, 32) with a half width of 10. The centre of pixel (23, 23) is 8.5
    // away on both axes; in the turned square that becomes 8.5 * (cos 30 + sin 30), about 11.6,
    // which is outside.
    EXPECT_PIXEL(backend.Frame(), 23, 23, Background);
    EXPECT_PIXEL(backend.Frame(), 41, 41, Background);
}

TEST_F(TextureDrawTest, DrawingSeesThePixelsAsTheyWereWhenDrawn) {
    Draw({0, 0, 4, 4});
    Draw({10, 10, 8, 8});
    // The frame is read only after all four draws. The first two must still show the old red,
    // whether or not the renderer defers its work.
    texture->SetPixel(0, 0, White);
    Draw({30, 0, 4, 4});
    Draw({40, 10, 8, 8});
    EXPECT_PIXEL(backend.Frame(), 0, 0, Red);
    EXPECT_PIXEL(backend.Frame(), 10, 10, Red);
    EXPECT_PIXEL(backend.Frame(), 30, 0, White);
    // The 8 x 8 size was already drawn with the old pixels, so an enlarged copy kept from that
    // draw must not be reused after SetPixel.
    EXPECT_PIXEL(backend.Frame(), 40, 10, White);
}

TEST(Sprite, RectanglesAndPivotsCountFromTheLowerLeft) {
    auto texture = Quadrants();
    // The lower-left quadrant of the picture is the blue one.
    auto sprite = Sprite::Create(texture, {0, 0, 2, 2}, {0, 0});
    EXPECT_EQ(sprite->Rect(), (RectF{0, 0, 2, 2}));
    // Turning the rectangle into image rows flips y: height 4 minus y 0 minus height 2 gives row
    // 2, where blue starts.
    EXPECT_EQ(sprite->ImageRect(), (RectF{0, 2, 2, 2}));
    HeadlessBackend backend(16, 16);
    Renderer& r = backend.GetRenderer();
    r.Clear(Background);
    // The pivot (lower-left) lands on the position; the screen's y runs down.
    const DrawParams at = DrawParams::AtPivot(*sprite, {4, 10});
    // The pivot is the lower-left corner, so the box extends upwards from y = 10: its top is 10 -
    // 2 = 8.
    EXPECT_EQ(at.Dest, (RectF{4, 8, 2, 2}));
    r.DrawSprite(*sprite, at);
    EXPECT_PIXEL(backend.Frame(), 4, 8, Blue);
    EXPECT_PIXEL(backend.Frame(), 5, 9, Blue);
    // The box covers rows 8 and 9; its bottom edge at 10 is not part of it.
    EXPECT_PIXEL(backend.Frame(), 4, 10, Background);

    auto centred = Sprite::Create(texture, {0, 0, 4, 4});
    // Without a given pivot the centre is used. Scaled by 2 the sprite is 8 x 8 with its pivot 4
    // pixels in, so the box starts at 8 - 4 = 4.
    EXPECT_EQ(DrawParams::AtPivot(*centred, {8, 8}, 2, 2).Dest, (RectF{4, 4, 8, 8}));
    EXPECT_EQ(centred->PivotPixels(), (PointF{2, 2}));

    EXPECT_THROW(Sprite::Create(nullptr, {0, 0, 1, 1}), Engine::ArgumentNullException);
    // x 2 plus width 3 reaches 5, past the texture's 4 columns. The next line rejects a width of
    // zero.
    EXPECT_THROW(Sprite::Create(texture, {2, 2, 3, 1}), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 0, 1}), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Sprite::CreateShape({}, -1, 5), Engine::ArgumentOutOfRangeException);
}

TEST(Sprite, ShapeSpritesScaleWithTheirSize) {
    // A 20 x 20 rounded square with a corner radius of 10 is a circle at any size.
    auto round = Sprite::CreateShape({ShapeKind::RoundedRectangle, Red, 10}, 20, 20);
    EXPECT_TRUE(round->IsShape());
    // A shape sprite has no picture behind it, so code that reads Texture() must expect null.
    EXPECT_EQ(round->Texture(), nullptr);
    HeadlessBackend backend(100, 100);
    Renderer& r = backend.GetRenderer();
    r.Clear(Background);
    DrawParams p;
    p.Dest = {10, 10, 80, 80};
    r.DrawSprite(*round, p);
    EXPECT_PIXEL(backend.Frame(), 50, 50, Red);
    EXPECT_PIXEL(backend.Frame(), 50, 11, Red);
    // The radius has to grow from 10 to 40 with the box. The centre of this pixel is about 47 from
    // (50, 50) and so outside the circle; with the radius left at 10 it would be red.
    EXPECT_PIXEL(backend.Frame(), 16, 16, Background);
}

TEST(Texture, PixelsAndPngRoundTrip) {
    std::vector<Color32> pixels;
    // The factors keep all channels within a byte over 18 pixels, and alpha runs from 0 to 17 * 15
    // = 255. Pixel 0 is fully transparent but has green 255, so the round trip also shows that
    // hidden colour survives.
    for (int i = 0; i < 6 * 3; ++i)
        pixels.emplace_back(static_cast<std::uint8_t>(i * 13), static_cast<std::uint8_t>(255 - i * 7),
                            static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(i * 15));
    Texture texture(6, 3, pixels);
    EXPECT_EQ(texture.GetPixel(5, 2), pixels.back());
    // Columns run from 0 to 5, so 6 is the first one past the end.
    EXPECT_THROW(texture.GetPixel(6, 0), Engine::IndexOutOfRangeException);
    EXPECT_THROW(Texture(0, 3), Engine::ArgumentOutOfRangeException);
    // Three pixels cannot fill a 2 x 2 texture; the count has to match the size.
    EXPECT_THROW(Texture(2, 2, std::vector<Color32>(3)), Engine::ArgumentException);

    const auto png = texture.EncodePng();
    ASSERT_FALSE(png.empty());
    auto decoded = Texture::FromPngBytes(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 6);
    EXPECT_EQ(decoded->Height(), 3);
    EXPECT_EQ(decoded->Pixels(), pixels);

    RenderTest::TempDir dir;
    ASSERT_TRUE(texture.SavePng(dir.File("t.png")));
    auto loaded = Texture::FromFile(dir.File("t.png"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Pixels(), pixels);

    std::string error;
    const std::vector<std::uint8_t> junk{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    // Bad data is an expected outcome, not a programming mistake: the result is null and the
    // reason goes into the optional string, unlike the exceptions above.
    EXPECT_EQ(Texture::FromPngBytes(junk, &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Texture::FromPngBytes({}, &error), nullptr);
    EXPECT_EQ(Texture::FromFile(dir.File("missing.png"), &error), nullptr);
    EXPECT_NE(error.find("missing.png"), std::string::npos);
    EXPECT_FALSE(texture.SavePng(dir.File("no/such/folder/t.png"), &error));
}

TEST(Texture, ScreenshotsHoldTheLastFrame) {
    auto console = Engine::ConsoleCapture::Install();
    HeadlessBackend backend(40, 30);
    Renderer& r = backend.GetRenderer();
    r.Clear(Background);
    r.FillRect({0, 0, 20, 30}, Color32(255, 0, 0, 128));
    RenderTest::TempDir dir;
    ASSERT_TRUE(backend.SaveScreenshot(dir.File("shot.png")));
    auto shot = Texture::FromFile(dir.File("shot.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 40);
    // Red at alpha 128 over the background gives about 138, 15 and 20. The expected colour is
    // opaque, so the saved picture holds the blended frame and not the alpha of the fill.
    EXPECT_TRUE(RenderTest::Near(shot->GetPixel(5, 5), Color32(138, 15, 20)));
    EXPECT_EQ(shot->GetPixel(30, 5), Background);
    EXPECT_FALSE(backend.SaveScreenshot(dir.File("none/shot.png")));
    EXPECT_TRUE(console->Contains("Screenshot not saved"));
}

TEST(SpriteRegistry, KeysSpritesInOrder) {
    auto console = Engine::ConsoleCapture::Install();
    SpriteRegistry registry;
    registry.AddShape("Cell", {ShapeKind::RoundedRectangle, White, 12}, 100, 100);
    registry.Add("Icon", Sprite::Create(Quadrants(), {0, 0, 4, 4}));
    EXPECT_EQ(registry.Keys(), (std::vector<std::string>{"Cell", "Icon"}));
    // The shape was given only a key, and the sprite takes its name from it.
    EXPECT_EQ(registry.Get("Cell")->Name(), "Cell");
    // A key is never overwritten silently: adding it again throws, so replacing a sprite means
    // removing the old one first.
    EXPECT_THROW(registry.Add("Cell", Sprite::CreateShape({}, 1, 1)), Engine::DuplicateKeyException);
    EXPECT_THROW(registry.Add("Null", nullptr), Engine::ArgumentNullException);
    EXPECT_THROW(registry.Get("Nope"), Engine::KeyNotFoundException);
    // Find answers null for an unknown key where Get throws, so it suits keys that may be absent.
    EXPECT_EQ(registry.Find("Nope"), nullptr);

    RenderTest::TempDir dir;
    ASSERT_TRUE(Quadrants()->SavePng(dir.File("q.png")));
    auto loaded = registry.LoadPng("Quadrants", dir.File("q.png"), {0, 0});
    ASSERT_TRUE(loaded);
    // No rectangle was given, so the sprite covers the whole 4 x 4 picture.
    EXPECT_EQ(loaded->Rect(), (RectF{0, 0, 4, 4}));
    EXPECT_EQ(registry.Get("Quadrants"), loaded);

    EXPECT_EQ(registry.LoadPng("Broken", dir.File("missing.png")), nullptr);
    // A failed load leaves no entry behind, so the key remains free.
    EXPECT_FALSE(registry.Contains("Broken"));
    EXPECT_TRUE(console->Contains("Sprite 'Broken' not loaded"));
    EXPECT_TRUE(registry.Remove("Icon"));
    // "Cell" and "Quadrants" are left: "Icon" was removed, and neither the failed load nor the
    // rejected additions count.
    EXPECT_EQ(registry.Count(), 2u);
}

}  // namespace
}  // namespace TextureTest
