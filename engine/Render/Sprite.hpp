#pragma once
// A sprite: a rectangle of a texture, or a vector shape of a given size, with a
// pivot. Sprite coordinates follow the world's convention: the rectangle is in
// texture pixels measured from the texture's lower-left corner, and the pivot
// is normalised over the rectangle, (0, 0) the lower-left and (1, 1) the
// upper-right corner.
#include <memory>
#include <string>

#include "engine/Render/RenderGeometry.hpp"
#include "engine/Render/Shape.hpp"
#include "engine/Render/Texture.hpp"

namespace Engine::Render {

class Sprite {
public:
    // Throws ArgumentNullException without a texture and
    // ArgumentOutOfRangeException when the rectangle leaves the texture or has
    // no area.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Render::Texture> texture, RectF rect,
                                          PointF pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    // A shape whose native size is width x height pixels; drawn larger or
    // smaller, its corner radius and outline scale with it.
    static std::shared_ptr<Sprite> CreateShape(const ShapeStyle& style, float width, float height,
                                               PointF pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Null for a shape sprite.
    const std::shared_ptr<Render::Texture>& Texture() const { return texture_; }
    bool IsShape() const { return !texture_; }
    const ShapeStyle& Shape() const { return shape_; }

    RectF Rect() const { return rect_; }
    float Width() const { return rect_.W; }
    float Height() const { return rect_.H; }
    PointF Pivot() const { return pivot_; }
    // The pivot in pixels from the rectangle's lower-left corner.
    PointF PivotPixels() const { return {pivot_.X * rect_.W, pivot_.Y * rect_.H}; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    // The texture area in image order (top row first), for the rasteriser.
    RectF ImageRect() const;

private:
    Sprite() = default;

    std::string name_;
    std::shared_ptr<Render::Texture> texture_;
    ShapeStyle shape_;
    RectF rect_;
    PointF pivot_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace Engine::Render
