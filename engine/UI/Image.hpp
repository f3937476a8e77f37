#pragma once
// A sprite (texture or vector shape) stretched over the rectangle, tinted by
// the colour; without a sprite, the rectangle in the colour.
//
// PreserveAspect fits the sprite's aspect ratio inside the rectangle, the
// spare space shared out by the pivot. Filled shows only FillAmount (0 to 1)
// of it, from one edge: horizontally from the left or the right, vertically
// from the bottom or the top (a progress bar). Its preferred layout size is
// the sprite's size in pixels.
#include <memory>

#include "engine/Render/Sprite.hpp"
#include "engine/UI/Graphic.hpp"
#include "engine/UI/Layout/LayoutInterfaces.hpp"

namespace Engine::UI {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Where a fill starts: Left or Bottom (0), Right or Top (1).
    enum class FillOrigin { LeftOrBottom = 0, RightOrTop = 1 };

    const std::shared_ptr<Render::Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Render::Sprite> sprite);
    Type GetType() const { return type_; }
    void SetType(Type type);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin);
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's size.
    void SetNativeSize();

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }

    void Draw(GraphicDrawContext& context) override;

    // The rectangle the sprite is drawn in (after preserving the aspect), before filling.
    Engine::Rect DrawingRect() const;

private:
    std::shared_ptr<Render::Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::LeftOrBottom;
    float fillAmount_ = 1.0f;
};

}  // namespace Engine::UI
