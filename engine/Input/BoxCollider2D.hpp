#pragma once
// A rectangle collider: Size in the object's local units, centred on Offset.
#include "engine/Input/Collider2D.hpp"

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) = default;

    // (1, 1) by default; negative sides are stored as their size.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

    // The world box around the (possibly turned) rectangle; its centre is the
    // world position of Offset and its extents half the box's size.
    Bounds WorldBounds() const override;
    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    Vector2 size_ = Vector2::One();
};

}  // namespace Engine
