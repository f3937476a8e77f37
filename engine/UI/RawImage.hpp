#pragma once
// A texture drawn over the rectangle, tinted by the colour; UvRect picks the
// part of the texture shown, in normalised coordinates from its lower-left
// corner ((0, 0, 1, 1): all of it). Without a texture, the rectangle in the
// colour.
#include <memory>

#include "engine/Math/Rect.hpp"
#include "engine/Render/Texture.hpp"
#include "engine/UI/Graphic.hpp"
#include "engine/UI/Layout/LayoutInterfaces.hpp"

namespace Engine::UI {

class RawImage : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<Render::Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Render::Texture> texture);
    Engine::Rect UvRect() const { return uvRect_; }
    void SetUvRect(const Engine::Rect& uv);

    void SetNativeSize();

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }

    void Draw(GraphicDrawContext& context) override;

private:
    std::shared_ptr<Render::Texture> texture_;
    Engine::Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine::UI
