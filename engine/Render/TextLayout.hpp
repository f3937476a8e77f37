#pragma once
// Laying out text: lines broken at the box width (between words, or inside a
// word too long for a line), measured with the font, and placed in a box by
// one of nine anchors.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Render/Color32.hpp"
#include "engine/Render/Font.hpp"
#include "engine/Render/RenderGeometry.hpp"

namespace Engine::Render {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

std::string_view TextAnchorName(TextAnchor anchor);

struct TextStyle {
    int FontSize = 14;  // pixels per em
    FontStyle Style = FontStyle::Regular;
    Color32 Color = Color32::Black();
    TextAnchor Alignment = TextAnchor::UpperLeft;
    // Break lines at the box width; otherwise only at line breaks.
    bool Wrap = true;
    // Multiplies the font's line distance.
    float LineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

struct TextLine {
    std::string Text;
    int Width = 0;
};

struct TextLayout {
    std::vector<TextLine> Lines;
    int LineHeight = 0;  // height of one line of glyphs
    int LineStep = 0;    // distance between the tops of two lines
    int Width = 0;       // the widest line
    int Height = 0;      // top of the first line to the bottom of the last

    // Lays out UTF-8 text; wrapWidth <= 0 breaks only at '\n'. Without a
    // usable font the layout is empty.
    static TextLayout Build(std::string_view text, FontStyle style, int fontSize, float lineSpacing,
                            float wrapWidth);
    static TextLayout Build(std::string_view text, const TextStyle& style, float wrapWidth) {
        return Build(text, style.Style, style.FontSize, style.LineSpacing, style.Wrap ? wrapWidth : 0.0f);
    }

    // Top-left corner of line i in the box, on whole pixels.
    PointF LinePosition(std::size_t index, const RectF& box, TextAnchor anchor) const;
    // The block's rectangle in the box.
    RectF Bounds(const RectF& box, TextAnchor anchor) const;
};

// Width of the text on one line per paragraph (no wrapping).
float PreferredWidth(std::string_view text, const TextStyle& style);
// Height of the text wrapped at width (no wrapping when width <= 0 or the
// style does not wrap).
float PreferredHeight(std::string_view text, const TextStyle& style, float width);

}  // namespace Engine::Render
