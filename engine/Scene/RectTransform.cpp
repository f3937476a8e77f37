/*
 * Computes size and local position on demand from anchors, size delta, pivot and the parent's
 * rectangle, without caching. Size and GetRect call each other up the chain of rect parents.
 * Setters that can change the size record it first, then NotifySizeChange compares, informs the
 * object and descends to its children.
 */
#include "engine/Scene/RectTransform.hpp"

#include "engine/Scene/SceneRuntime.hpp"

namespace Engine {

void RectTransform::SetAnchorMin(Vector2 anchor) {
    const Vector2 before = Size();
    anchorMin_ = anchor;
    NotifySizeChange(before);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    const Vector2 before = Size();
    anchorMax_ = anchor;
    NotifySizeChange(before);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    const Vector2 before = Size();
    sizeDelta_ = sizeDelta;
    NotifySizeChange(before);
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

Engine::Rect RectTransform::ParentRect() const {
    const Transform* parent = Parent();
    if (const RectTransform* rect = parent ? parent->AsRectTransform() : nullptr) return rect->GetRect();
    return {};
}

Vector2 RectTransform::Size() const {
    // With anchors 0 and 1, a parent 200 wide and a delta of -20, the width is 180; equal anchors
    // leave just the delta.
    return Vector2::Scale(anchorMax_ - anchorMin_, ParentRect().Size()) + sizeDelta_;
}

Engine::Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-pivot_.X * size.X, -pivot_.Y * size.Y, size.X, size.Y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 before = Size();
    const float parentSize = ParentRect().Size()[i];
    // Inverts Size(): for a target of 120, a parent of 200 and an anchor span of 0.5, the delta
    // becomes 20.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    NotifySizeChange(before);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Engine::Rect r = GetRect();
    return {TransformPoint({r.XMin(), r.YMin(), 0.0f}), TransformPoint({r.XMin(), r.YMax(), 0.0f}),
            TransformPoint({r.XMax(), r.YMax(), 0.0f}), TransformPoint({r.XMax(), r.YMin(), 0.0f})};
}

Vector3 RectTransform::LocalPosition() const {
    const Engine::Rect parent = ParentRect();
    const Vector2 anchorMin = parent.Position() + Vector2::Scale(anchorMin_, parent.Size());
    const Vector2 anchorMax = parent.Position() + Vector2::Scale(anchorMax_, parent.Size());
    // The pivot picks the point between the two anchors from which anchoredPosition_ is measured.
    const Vector2 reference = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot_);
    const Vector2 position = reference + anchoredPosition_;
    return {position.X, position.Y, localPosition_.Z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    const Vector3 current = LocalPosition();
    // Moves by the difference, leaving anchors and size alone, so no size notification is needed.
    anchoredPosition_ += Vector2(position.X - current.X, position.Y - current.Y);
    localPosition_.Z = position.Z;
}

void RectTransform::NotifySizeChange(Vector2 oldSize) {
    const Vector2 size = Size();
    // An unchanged size ends the descent here, sparing the whole subtree.
    if (size == oldSize) return;
    Detail::SceneRuntime::Get().NotifyDimensionsChanged(GetGameObject());
    const std::vector<Transform*> children = Children();  // callbacks may reparent
    for (Transform* child : children)
        if (RectTransform* rect = child->AsRectTransform()) rect->ParentSizeChanged(oldSize);
}

void RectTransform::ParentSizeChanged(Vector2 oldParentSize) {
    const Vector2 span = anchorMax_ - anchorMin_;
    // The parent already has its new size, so the old one is rebuilt: span 0.5, old parent 200 and
    // delta 20 give 120.
    NotifySizeChange(Vector2::Scale(span, oldParentSize) + sizeDelta_);
}

}  // namespace Engine
