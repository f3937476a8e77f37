/*
 * Holds a string and its style, reports preferred sizes to the layout system and draws the text in
 * screen pixels. Setters ignore equal values and otherwise mark what the change affects. Measuring
 * uses the style in canvas units, while Draw scales the font size and swaps in the drawn colour.
 */
#include "engine/UI/Text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/UI/RectTransformUtility.hpp"

namespace Engine::UI {

Text::Text() {
    SetColor(DefaultColor);
}

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed();
}

void Text::SetFontStyle(Render::FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    Changed();
}

void Text::SetAlignment(Render::TextAnchor alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    // Alignment moves the text inside the rectangle without changing its preferred size, so the
    // layout is not marked.
    SetVerticesDirty();
}

void Text::SetWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Changed();
}

Render::TextStyle Text::Style() const {
    Render::TextStyle style;
    style.FontSize = fontSize_;
    style.Style = fontStyle_;
    const Color c = GetColor();
    style.Color = Render::Color32::FromFloats(c.R, c.G, c.B, c.A);
    style.Alignment = alignment_;
    style.Wrap = wrap_;
    style.LineSpacing = lineSpacing_;
    return style;
}

float Text::PreferredWidth() const {
    return Render::PreferredWidth(text_, Style());
}

float Text::PreferredHeight() const {
    // Depends on the current width, so the width has to be settled before this is read.
    return Render::PreferredHeight(text_, Style(), GetPixelAdjustedRect().Width);
}

void Text::Draw(GraphicDrawContext& context) {
    const RectTransform* transform = GetRectTransform();
    if (!transform || text_.empty()) return;
    const Color tint = DrawnColor();
    const Render::Color32 color = context.ToColor32(tint);
    if (color.A == 0) return;
    const float scale = std::fabs(transform->LossyScale().Y);
    // The vertical scale alone sets the size: 14 at scale 1.5 draws at 21, while 10 at 0.04 rounds
    // to 0 and is skipped.
    const int fontSize = static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale));
    if (fontSize < 1) return;
    const Engine::Rect bounds = RectTransformUtility::ScreenBounds(transform);
    Render::TextStyle style = Style();
    style.FontSize = fontSize;
    style.Color = color;
    // Screen bounds grow upwards but the renderer measures from the top: with a height of 1080 and
    // YMax of 1000, top is 80.
    const float top = static_cast<float>(context.Renderer.Height()) - bounds.YMax();
    context.Renderer.DrawText(text_, style, {bounds.X, top, bounds.Width, bounds.Height});
}

}  // namespace Engine::UI
