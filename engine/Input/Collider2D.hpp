#pragma once
// The base of the 2-D colliders: shapes in the x-y plane of their transform
// that pointer raycasts hit (Physics2DRaycaster). They are hit targets only:
// no physics, no contacts. Shapes follow the transform's world position,
// rotation about z and scale; a collider whose object is scaled to zero on x
// or y covers nothing.
#include <vector>

#include "engine/Math/Bounds.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine {

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // The shape's centre in the object's local units.
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // The world box around the shape (z: the transform's, no depth).
    virtual Bounds WorldBounds() const = 0;
    // Whether the world point (x, y) lies on or inside the shape.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other) : Component(other), offset_(other.offset_) {}

    void OnEnable() override;
    void OnDisable() override;

    // The object is scaled flat on x or y.
    bool Degenerate() const;

private:
    Vector2 offset_;
};

namespace Detail {
// The enabled 2-D colliders, in the order they were enabled.
const std::vector<Collider2D*>& EnabledColliders2D();
}  // namespace Detail

}  // namespace Engine
