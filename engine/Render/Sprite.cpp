/*
 * Builds sprites over a texture rectangle or a vector shape, checking the arguments before
 * anything is allocated. Both factories fill the same fields; a shape sprite is told apart by its
 * null texture and keeps its native size in the rectangle, with origin (0, 0).
 */
#include "engine/Render/Sprite.hpp"

#include <cmath>

#include "engine/Core/Errors.hpp"

namespace Engine::Render {

namespace {
void CheckPixelsPerUnit(float pixelsPerUnit) {
    // Written as a negated comparison so that NaN is rejected along with zero and negatives;
    // infinity needs its own test.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit))
        throw ArgumentOutOfRangeException("Sprite pixels per unit must be positive.");
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Render::Texture> texture, RectF rect, PointF pivot,
                                       float pixelsPerUnit) {
    if (!texture) throw ArgumentNullException("Sprite texture cannot be null.");
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    if (!(rect.W > 0.0f) || !(rect.H > 0.0f) || rect.X < 0.0f || rect.Y < 0.0f || rect.X + rect.W > tw ||
        rect.Y + rect.H > th)
        throw ArgumentOutOfRangeException("Sprite rectangle must lie inside the texture and have an area.");
    CheckPixelsPerUnit(pixelsPerUnit);
    std::shared_ptr<Sprite> sprite(new Sprite());
    // The name must be read before the next line moves the texture pointer away.
    sprite->name_ = texture->Name();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::CreateShape(const ShapeStyle& style, float width, float height, PointF pivot,
                                            float pixelsPerUnit) {
    if (!(width > 0.0f) || !(height > 0.0f) || !std::isfinite(width) || !std::isfinite(height))
        throw ArgumentOutOfRangeException("Shape sprite size must be positive.");
    CheckPixelsPerUnit(pixelsPerUnit);
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->name_ = std::string(ShapeKindName(style.Kind));
    sprite->shape_ = style;
    sprite->rect_ = {0.0f, 0.0f, width, height};
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

RectF Sprite::ImageRect() const {
    if (!texture_) return rect_;
    // Flips y from the lower-left to the top-left origin: in a texture 100 high, a rectangle with
    // Y 10 and H 30 starts at image row 100 - 10 - 30 = 60.
    return {rect_.X, static_cast<float>(texture_->Height()) - rect_.Y - rect_.H, rect_.W, rect_.H};
}

}  // namespace Engine::Render
