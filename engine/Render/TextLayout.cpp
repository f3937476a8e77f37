/*
 * Turns UTF-8 text into measured lines and places them in a box. Build splits the text at newlines
 * and hands each paragraph to a LineBreaker, which appends finished lines to the layout; the
 * block's width, height and line step are then derived from those lines and the font. LinePosition
 * and Bounds use only these stored numbers and the anchor, so one layout can be placed in many
 * boxes without measuring again.
 */
#include "engine/Render/TextLayout.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::Render {

std::string_view TextAnchorName(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
            return "UpperLeft";
        case TextAnchor::UpperCenter:
            return "UpperCenter";
        case TextAnchor::UpperRight:
            return "UpperRight";
        case TextAnchor::MiddleLeft:
            return "MiddleLeft";
        case TextAnchor::MiddleCenter:
            return "MiddleCenter";
        case TextAnchor::MiddleRight:
            return "MiddleRight";
        case TextAnchor::LowerLeft:
            return "LowerLeft";
        case TextAnchor::LowerCenter:
            return "LowerCenter";
        case TextAnchor::LowerRight:
            return "LowerRight";
    }
    // Reached only by a value outside the nine enumerators, such as one cast from an integer.
    return "Unknown";
}

namespace {

// Byte length of the UTF-8 sequence starting at text[i] (1 for stray bytes).
std::size_t CodePointLength(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xE2 >> 4 is 0xE, so 3 bytes; a continuation byte
    // such as 0x82 matches no pattern and counts as 1.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is shortened to the bytes left, keeping later
    // substr calls in range.
    return std::min(n, text.size() - i);
}

std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Greedy breaker: each line takes words for as long as they fit. It holds references to the font
// and the output vector, so both must outlive it.
class LineBreaker {
public:
    LineBreaker(const Font& font, float wrap, std::vector<TextLine>& out)
        : font_(font), wrap_(wrap), out_(out) {}

    void Paragraph(std::string_view text) {
        if (wrap_ <= 0.0f) {
            Emit(text);
            return;
        }
        std::size_t lineStart = 0, lineEnd = 0;  // the current line: [lineStart, lineEnd)
        bool hasLine = false;
        // Tells a paragraph that has already emitted pieces from one that has emitted nothing.
        const std::size_t before = out_.size();
        bool firstWord = true;
        std::size_t i = 0;
        while (i < text.size()) {
            // The next word and the spaces before it.
            std::size_t wordStart = i;
            while (wordStart < text.size() && text[wordStart] == ' ') ++wordStart;
            // Only spaces are left; they join no line.
            if (wordStart >= text.size()) break;
            std::size_t wordEnd = wordStart;
            while (wordEnd < text.size() && text[wordEnd] != ' ') ++wordEnd;
            // Measures from the line's start through the new word, so the spaces between words
            // count towards the width.
            if (hasLine && Fits(text.substr(lineStart, wordEnd - lineStart))) {
                lineEnd = wordEnd;
            } else {
                if (hasLine) Emit(text.substr(lineStart, lineEnd - lineStart));
                // A new line starts with this word (keeping leading spaces of the
                // paragraph's first line only).
                std::size_t start = firstWord ? 0 : wordStart;
                std::string_view word = text.substr(start, wordEnd - start);
                // A word wider than the line is cut into pieces. With 10-pixel characters and a
                // wrap of 35, "abcdefgh" emits "abc" and "def", and "gh" stays open for the next
                // word to join.
                while (!Fits(word)) {
                    const std::size_t cut = LongestFittingPrefix(word);
                    Emit(word.substr(0, cut));
                    start += cut;
                    word = text.substr(start, wordEnd - start);
                }
                lineStart = start;
                lineEnd = wordEnd;
                // When the cuts used up the whole word there is no open line, and none must be
                // emitted for it.
                hasLine = !word.empty();
            }
            i = wordEnd;
            firstWord = false;
        }
        if (hasLine)
            Emit(text.substr(lineStart, lineEnd - lineStart));
        else if (out_.size() == before)
            Emit({});  // an empty paragraph is an empty line
    }

private:
    bool Fits(std::string_view s) const {
        // Trailing blanks are ignored here because Emit removes them; a line is not broken for a
        // space nobody sees.
        return static_cast<float>(font_.MeasureWidth(TrimEnd(s))) <= wrap_;
    }

    // At least one code point, so every pass makes progress.
    std::size_t LongestFittingPrefix(std::string_view word) const {
        std::size_t best = CodePointLength(word, 0);
        // Steps by whole code points so a cut never splits a well-formed UTF-8 sequence, and
        // measures the whole prefix each time rather than adding up character widths.
        for (std::size_t n = best; n < word.size();) {
            n += CodePointLength(word, n);
            if (!Fits(word.substr(0, n))) break;
            best = n;
        }
        return best;
    }

    void Emit(std::string_view line) {
        line = TrimEnd(line);
        // The width belongs to the trimmed text, so right and centre alignment are not shifted by
        // trailing blanks.
        out_.push_back({std::string(line), font_.MeasureWidth(line)});
    }

    const Font& font_;
    float wrap_;
    std::vector<TextLine>& out_;
};

}  // namespace

TextLayout TextLayout::Build(std::string_view text, FontStyle style, int fontSize, float lineSpacing,
                             float wrapWidth) {
    TextLayout layout;
    const Font* font = FontLibrary::Main().Get(style, fontSize);
    // Empty text has no lines at all, whereas a lone newline gives two empty ones.
    if (!font || text.empty()) return layout;
    LineBreaker breaker(*font, std::isfinite(wrapWidth) ? wrapWidth : 0.0f, layout.Lines);
    std::size_t start = 0;
    // The <= lets a final newline open one more, empty line: for "a\n" start reaches 2, equal to
    // the size, and the last paragraph is empty.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        // Accepts CRLF line ends; the carriage return would otherwise be measured and kept as
        // text.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        breaker.Paragraph(paragraph);
        start = end + 1;
    }
    // Unusable spacing falls back to 1, and the cap of 100 bounds the step before it is rounded to
    // an int.
    const float spacing =
        std::isfinite(lineSpacing) && lineSpacing > 0.0f ? std::min(lineSpacing, 100.0f) : 1.0f;
    layout.LineHeight = font->Height();
    layout.LineStep = static_cast<int>(std::lround(static_cast<float>(font->LineSkip()) * spacing));
    for (const auto& line : layout.Lines) layout.Width = std::max(layout.Width, line.Width);
    const int n = static_cast<int>(layout.Lines.size());
    // The last line adds its glyph height, not a full step: 3 lines with step 20 and height 17
    // make 57.
    layout.Height = n == 0 ? 0 : (n - 1) * layout.LineStep + layout.LineHeight;
    return layout;
}

namespace {
int Horizontal(TextAnchor a) {
    // Depends on the enumerators' order, rows of left, centre, right: MiddleRight is 5, so 5 % 3 =
    // 2 is right and 5 / 3 = 1 is middle.
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int Vertical(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

float Align(float start, float room, float size, int where) {
    // Content larger than the room gets a negative offset when centred or end-aligned, and so
    // sticks out before start.
    const float offset = where == 0 ? 0.0f : where == 1 ? (room - size) * 0.5f : room - size;
    // Rounds to the nearest whole pixel: start 10, room 100 and size 33, centred, give 43.5 and
    // then 44.
    return std::floor(start + offset + 0.5f);
}
}  // namespace

PointF TextLayout::LinePosition(std::size_t index, const RectF& box, TextAnchor anchor) const {
    const float top = Align(box.Y, box.H, static_cast<float>(Height), Vertical(anchor));
    // Each line is aligned by its own width, not the block's. An index past the end counts as
    // width 0 and still gets a position further down.
    const float width = index < Lines.size() ? static_cast<float>(Lines[index].Width) : 0.0f;
    return {Align(box.X, box.W, width, Horizontal(anchor)),
            top + static_cast<float>(index) * static_cast<float>(LineStep)};
}

RectF TextLayout::Bounds(const RectF& box, TextAnchor anchor) const {
    return {Align(box.X, box.W, static_cast<float>(Width), Horizontal(anchor)),
            Align(box.Y, box.H, static_cast<float>(Height), Vertical(anchor)), static_cast<float>(Width),
            static_cast<float>(Height)};
}

float PreferredWidth(std::string_view text, const TextStyle& style) {
    return static_cast<float>(
        TextLayout::Build(text, style.Style, style.FontSize, style.LineSpacing, 0.0f).Width);
}

float PreferredHeight(std::string_view text, const TextStyle& style, float width) {
    // This overload of Build drops the width when the style does not wrap.
    return static_cast<float>(TextLayout::Build(text, style, width).Height);
}

}  // namespace Engine::Render
