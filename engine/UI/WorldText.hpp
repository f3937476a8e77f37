#pragma once
// Text placed in the world (a number over a board cell), drawn above the
// world's sprites and below the canvases (UISystem::WorldTextPassOrder). The
// object's position is the text's anchor point: the alignment says which
// point of the text block sits there (MiddleCenter: its centre; UpperLeft:
// its top-left corner). Lines break only at '\n'. The text is drawn
// unrotated.
//
// Size: one em is FontSize x CharacterSize / 100 world units (times the
// object's vertical scale), so at 100 pixels per unit a FontSize of 36 is 36
// pixels high.
//
// World positions reach the screen through the main camera; with no camera,
// world texts are not drawn.
#include <functional>
#include <string>

#include "engine/Math/Color.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Render/Renderer.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine::UI {

class WorldText : public Component {
public:
    WorldText() = default;
    WorldText(const WorldText& other) = default;
    ~WorldText() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    int FontSize() const { return fontSize_; }
    // At least 1.
    void SetFontSize(int size);
    Render::FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(Render::FontStyle style) { fontStyle_ = style; }
    Render::TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(Render::TextAnchor alignment) { alignment_ = alignment; }
    float CharacterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

    // The text block's size in world units.
    float PreferredWidth() const;
    float PreferredHeight() const;

    // Draws it through the projection (the world-text pass).
    void Draw(Render::Renderer& renderer) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float WorldUnitsPerPixel() const;

    std::string text_;
    Color color_ = Color::White();
    int fontSize_ = 14;
    Render::FontStyle fontStyle_ = Render::FontStyle::Regular;
    Render::TextAnchor alignment_ = Render::TextAnchor::MiddleCenter;
    float characterSize_ = 1.0f;
    float lineSpacing_ = 1.0f;
};

}  // namespace Engine::UI
