/*
 * Checks text from font lookup through line layout to drawn pixels. FontLibrary supplies a face
 * for a style and size, TextLayout splits a string into measured lines, and Renderer::DrawText
 * places them in a box, keeping recent results in a TextCache. Most checks compare measurements
 * with each other or allow a margin, so they do not depend on exact glyph shapes. The font test
 * changes the shared library and the environment, and its fixture undoes both.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Console/Console.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "tests/engine/Render/RenderTestSupport.hpp"

namespace TextTest {
namespace {

using namespace Engine::Render;

const Color32 Background(250, 250, 250);

// The colour is nearly black so that it stands far from the light background, which InkBounds
// needs to find the glyphs.
TextStyle Style(int size, TextAnchor anchor = TextAnchor::UpperLeft, bool wrap = true) {
    TextStyle style;
    style.FontSize = size;
    style.Color = Color32(10, 10, 10);
    style.Alignment = anchor;
    style.Wrap = wrap;
    return style;
}

class FontReset : public ::testing::Test {
protected:
    // The library and the environment outlive a test. Undoing the changes here also covers a test
    // that stopped at a failed ASSERT.
    void TearDown() override {
        FontLibrary::Main().ResetForTests();
        unsetenv("TAPPEL_FONT");
    }
};

TEST(Text, InkSitsWhereTheAnchorSays) {
    const RectF box{40, 30, 320, 200};
    const int size = 32;
    for (int a = 0; a < 9; ++a) {
        // Relies on the anchors being numbered row by row from the upper left. Number 5 gives
        // column 5 % 3 = 2 and row 5 / 3 = 1, so right and middle.
        const auto anchor = static_cast<TextAnchor>(a);
        // A new back end for each anchor keeps the ink of the previous one out of the bounds.
        HeadlessBackend backend(400, 260);
        Renderer& r = backend.GetRenderer();
        r.Clear(Background);
        r.DrawText("Tappel", Style(size, anchor), box);
        const RectInt ink = RenderTest::InkBounds(backend.Frame(), Background);
        ASSERT_FALSE(ink.Empty()) << TextAnchorName(anchor);
        const float inkCentreX = ink.X + ink.W * 0.5f, inkCentreY = ink.Y + ink.H * 0.5f;
        const int column = a % 3, row = a / 3;
        const char* name = TextAnchorName(anchor).data();
        // Glyphs stand a little inside their advance box and line box.
        const float offX = column == 0   ? ink.X - box.X
                           : column == 1 ? inkCentreX - box.Center().X
                                         : ink.Right() - box.Right();
        const float offY = row == 0   ? ink.Y - box.Y
                           : row == 1 ? inkCentreY - box.Center().Y
                                      : ink.Bottom() - box.Bottom();
        EXPECT_NEAR(offX, 0.0f, column == 1 ? 3.0f : 4.0f) << name;
        // The vertical margin grows with the font size: at 32 it is 8 pixels for the middle row
        // and 11.2 for the others, because this text does not fill its line box.
        EXPECT_NEAR(offY, 0.0f, size * (row == 1 ? 0.25f : 0.35f)) << name;
        // The margin works in both directions, so these two checks add that no ink leaves the box
        // at the top or bottom.
        EXPECT_GE(ink.Y, box.Y) << name;
        EXPECT_LE(ink.Bottom(), box.Bottom()) << name;
    }
}

TEST(Text, DrawsInItsColourAndTint) {
    HeadlessBackend backend(200, 60);
    Renderer& r = backend.GetRenderer();
    r.Clear(Color32::Black());
    TextStyle style = Style(40);
    style.Color = Color32(255, 0, 0);
    r.DrawText("HHHH", style, {0, 0, 200, 60}, Color32(255, 255, 255, 255));
    // The middle of an H's stem is fully covered.
    int reds = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const Color32 c = backend.Frame().ReadPixel(x, y);
            // Red over black can only give shades of red, partly covered edges included, so green
            // in any pixel means wrong blending.
            EXPECT_EQ(c.G, 0);
            if (c.R == 255) ++reds;
        }
    EXPECT_GT(reds, 100);
}

TEST(Text, WrapsBetweenWordsAndInsideLongOnes) {
    const TextStyle style = Style(20);
    const std::string text = "one two three four five six seven";
    // A width of 0 means no limit, which gives the length of the unbroken text to derive the wrap
    // width from.
    const TextLayout single = TextLayout::Build(text, style, 0);
    ASSERT_EQ(single.Lines.size(), 1u);
    EXPECT_EQ(single.Lines[0].Text, text);
    EXPECT_FLOAT_EQ(PreferredWidth(text, style), static_cast<float>(single.Width));

    const float wrap = single.Width / 3.0f;
    const TextLayout wrapped = TextLayout::Build(text, style, wrap);
    // Lines may be at most a third of the full width, so two of them cannot hold the text.
    EXPECT_GE(wrapped.Lines.size(), 3u);
    std::string joined;
    for (const auto& line : wrapped.Lines) {
        EXPECT_LE(line.Width, wrap) << line.Text;
        EXPECT_FALSE(line.Text.empty());
        EXPECT_NE(line.Text.front(), ' ');
        // A break consumes the space it falls on. Joining the lines with single spaces must
        // therefore restore the text, with no word lost or repeated.
        joined += (joined.empty() ? "" : " ") + line.Text;
    }
    EXPECT_EQ(joined, text);
    // The step counts between lines and the last line adds its own height: three lines take two
    // steps plus one line height.
    EXPECT_EQ(wrapped.Height,
              static_cast<int>(wrapped.Lines.size() - 1) * wrapped.LineStep + wrapped.LineHeight);
    EXPECT_FLOAT_EQ(PreferredHeight(text, style, wrap), static_cast<float>(wrapped.Height));
    EXPECT_GT(PreferredHeight(text, style, wrap), PreferredHeight(text, style, 0));
    // A style that does not wrap ignores the width.
    EXPECT_EQ(TextLayout::Build(text, Style(20, TextAnchor::UpperLeft, false), wrap).Lines.size(), 1u);

    // A word wider than the line is cut between characters, never inside a
    // UTF-8 sequence.
    const std::string word = "Überäöüßlänge";
    const TextLayout cut = TextLayout::Build(word, style, 30);
    EXPECT_GT(cut.Lines.size(), 2u);
    std::string rebuilt;
    for (const auto& line : cut.Lines) {
        ASSERT_FALSE(line.Text.empty());
        // A UTF-8 continuation byte has the form 10xxxxxx, which the mask turns into 0x80. The
        // first byte of "Ü" is 0xC3 and gives 0xC0, a valid start.
        EXPECT_NE(static_cast<unsigned char>(line.Text[0]) & 0xC0, 0x80) << line.Text;
        rebuilt += line.Text;
    }
    // Cuts inside a word drop nothing and add no hyphen, so here the pieces are joined without
    // spaces.
    EXPECT_EQ(rebuilt, word);

    const TextLayout lines = TextLayout::Build("a\n\nb", style, 0);
    // Two breaks in a row leave an empty line between the letters, and it keeps its place in the
    // layout.
    ASSERT_EQ(lines.Lines.size(), 3u);
    EXPECT_EQ(lines.Lines[1].Text, "");
    EXPECT_EQ(TextLayout::Build("", style, 100).Height, 0);
    EXPECT_EQ(PreferredWidth("", style), 0.0f);
}

TEST(Text, CachesLinesWhileTheyAreDrawn) {
    HeadlessBackend backend(200, 60);
    Renderer& r = backend.GetRenderer();
    for (int frame = 0; frame < 5; ++frame) {
        r.Clear(Background);
        r.DrawText("Score 100", Style(20), {0, 0, 200, 60});
        r.EndFrame();
    }
    // Five frames drew the same string in the same style and box, so they must share one cached
    // line and one layout.
    EXPECT_EQ(r.Text().LineCount(), 1u);
    EXPECT_EQ(r.Text().LayoutCount(), 1u);
    // The loop runs KeepFrames + 1 times without drawing. Age is counted in ended frames, so
    // entries go once they have been unused for longer than KeepFrames.
    for (std::uint64_t i = 0; i <= TextCache::KeepFrames; ++i) r.EndFrame();
    EXPECT_EQ(r.Text().LineCount(), 0u);
    EXPECT_EQ(r.Text().LayoutCount(), 0u);
}

TEST_F(FontReset, FontFilesComeFromSettingEnvironmentOrDefault) {
    FontLibrary& fonts = FontLibrary::Main();
    // Needs TAPPEL_FONT to be unset when the test starts, since the variable takes precedence over
    // the defaults.
    EXPECT_EQ(fonts.Path(FontStyle::Regular), FontLibrary::DefaultRegularPath);
    EXPECT_EQ(fonts.Path(FontStyle::Bold), FontLibrary::DefaultBoldPath);

    // A monospaced face from the environment: every letter is as wide.
    setenv("TAPPEL_FONT", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 1);
    // The default was already looked up above, so this also shows that a variable set later is
    // noticed.
    EXPECT_EQ(fonts.Path(FontStyle::Regular), "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    const Font* mono = fonts.Get(FontStyle::Regular, 20);
    ASSERT_TRUE(mono);
    // In a proportional face these widths would differ, so equality shows that the file itself was
    // loaded and not just its path returned.
    EXPECT_EQ(mono->MeasureWidth("iiii"), mono->MeasureWidth("MMMM"));

    // A setting wins over the environment; a missing file is one error and no text.
    auto console = Engine::ConsoleCapture::Install();
    fonts.SetPath(FontStyle::Regular, "/nonexistent/Font.ttf");
    EXPECT_EQ(fonts.Get(FontStyle::Regular, 20), nullptr);
    EXPECT_EQ(fonts.Get(FontStyle::Regular, 24), nullptr);
    // Two sizes were requested from the same missing file, yet only one error appears: it is
    // reported per file, not per request.
    EXPECT_EQ(console->Messages(Engine::ConsoleLevel::Error).size(), 1u);
    EXPECT_TRUE(console->Contains("Font not found: /nonexistent/Font.ttf"));
    EXPECT_TRUE(TextLayout::Build("hello", Style(20), 0).Lines.empty());
    HeadlessBackend backend(50, 20);
    // Drawing without a usable font must simply draw nothing; an exception here would fail the
    // test.
    backend.GetRenderer().DrawText("hello", Style(20), {0, 0, 50, 20});
    backend.Frame();

    // A missing bold face falls back to the regular one.
    fonts.SetPath(FontStyle::Regular, "");
    fonts.SetPath(FontStyle::Bold, "/nonexistent/Bold.ttf");
    EXPECT_EQ(fonts.Get(FontStyle::Bold, 20), fonts.Get(FontStyle::Regular, 20));
    // The comparison above would also hold for two null pointers, so this makes sure that the
    // fallback is a real font.
    EXPECT_NE(fonts.Get(FontStyle::Bold, 20), nullptr);
    // Sizes are clamped to the supported range.
    EXPECT_EQ(fonts.Get(FontStyle::Regular, 0)->Size(), FontLibrary::MinSize);
    EXPECT_EQ(fonts.Get(FontStyle::Regular, 100000)->Size(), FontLibrary::MaxSize);
}

}  // namespace
}  // namespace TextTest
