#pragma once
// The transform of UI objects: a rectangle placed relative to its parent's
// rectangle. Anchors (normalised, 0 to 1, in the parent rectangle) give the
// reference area; sizeDelta adds to the anchors' span; pivot (normalised, in
// the own rectangle) is the point that anchoredPosition places relative to the
// anchors' pivot-weighted reference point.
//
//     size           = (anchorMax - anchorMin) * parentSize + sizeDelta
//     local position = parentMin + lerp(anchorMin, anchorMax, pivot) * parentSize + anchoredPosition
//     rect           = (-pivot * size, size), in the object's local space
//
// Without a rect-transform parent, the parent rectangle is empty at the origin.
// Add one to an object with `AddComponent<RectTransform>()`: it replaces the
// plain transform (keeping the pose and the place in the hierarchy).
#include <array>

#include "engine/Math/Rect.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Scene/Transform.hpp"

namespace Engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;

    // The rectangle in the object's local space.
    Engine::Rect GetRect() const;
    Vector2 Size() const;
    // Sets the width or height by changing sizeDelta only, so the anchors and
    // the pivot's place stay.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // World positions of the rectangle's corners: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

private:
    friend class Transform;
    friend class Detail::SceneRuntime;

    Engine::Rect ParentRect() const;
    // Size change notifications to this object and the children whose size follows.
    void NotifySizeChange(Vector2 oldSize);
    void ParentSizeChanged(Vector2 oldParentSize);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_;
};

}  // namespace Engine
