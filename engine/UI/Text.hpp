#pragma once
// Text drawn in the rectangle: laid out by alignment (one of nine anchors),
// broken into lines at the rectangle's width when Wrap is on (else only at
// '\n'), in the colour, at FontSize canvas units per em (so it scales with
// the canvas). It may overflow the rectangle; a RectMask2D cuts it. Text is
// drawn unrotated.
//
// Preferred width: the widest paragraph on one line; preferred height: the
// text's height wrapped at the rectangle's current width. Changing the text
// or its style marks the layout for rebuild, so a content size fitter or a
// layout group follows it.
#include <string>

#include "engine/Render/TextLayout.hpp"
#include "engine/UI/Graphic.hpp"
#include "engine/UI/Layout/LayoutInterfaces.hpp"

namespace Engine::UI {

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr Engine::Color DefaultColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};

    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    // At least 1.
    void SetFontSize(int size);
    Render::FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(Render::FontStyle style);
    Render::TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(Render::TextAnchor alignment);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    // The style at canvas units, in the text's colour.
    Render::TextStyle Style() const;

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }

    void Draw(GraphicDrawContext& context) override;

private:
    void Changed();

    std::string text_;
    int fontSize_ = 14;
    Render::FontStyle fontStyle_ = Render::FontStyle::Regular;
    Render::TextAnchor alignment_ = Render::TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
};

}  // namespace Engine::UI
