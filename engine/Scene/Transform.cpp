/*
 * Reads and changes an object's pose by walking the parent chain on every call; no world value is
 * cached, so a change to an ancestor shows at the next read. World setters convert the value into
 * the parent's space and finish in the local setters. Point conversion and position reads go
 * through the virtual LocalPosition, so an override affects them too. Changes of parent and of
 * sibling order are handed to SceneRuntime.
 */
#include "engine/Scene/Transform.hpp"

#include "engine/Scene/SceneRuntime.hpp"

namespace Engine {
namespace {

// A zero divisor gives 0 rather than infinity or NaN. A point mapped back through a scale of (2,
// 0, 1) therefore gets 0 on Y.
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

Vector3 SafeDivide(Vector3 a, Vector3 b) {
    return {SafeDivide(a.X, b.X), SafeDivide(a.Y, b.Y), SafeDivide(a.Z, b.Z)};
}

}  // namespace

Transform::Transform() {
    inFrameLoop_ = false;
}

// parent_ and children_ keep their default values, so the copy starts detached and shares no
// children with the source.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {
    inFrameLoop_ = false;
}

Transform::~Transform() = default;

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Detail::SceneRuntime::Get().SetParent(this, parent, worldPositionStays);
}

Transform* Transform::GetChild(int index) const {
    // The check comes before the cast because -1 as size_t would become a huge index.
    if (index < 0 || index >= ChildCount())
        throw ArgumentOutOfRangeException("Transform child out of bounds");
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Root() const {
    const Transform* top = this;
    while (top->parent_) top = top->parent_;
    return const_cast<Transform*>(top);
}

bool Transform::IsChildOf(const Transform* parent) const {
    if (!parent) return false;
    for (const Transform* t = this; t; t = t->parent_)
        if (t == parent) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    return Detail::SceneRuntime::Get().GetSiblingIndex(this);
}

void Transform::SetSiblingIndex(int index) {
    Detail::SceneRuntime::Get().SetSiblingIndex(this, index);
}

void Transform::SetAsLastSibling() {
    // 1 << 30 stands for "past the end" and relies on SetSiblingIndex clamping it to the last
    // place.
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* current = this;
    while (current) {
        const auto slash = path.find('/');
        // "Board/Cells/0" has its slash at 5, so part is "Board" and the rest becomes "Cells/0".
        // Without a slash, substr(0, npos) takes everything.
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->Name() == part) {
                // The first sibling with the name wins and there is no backtracking: if a second
                // "Board" holds "Cells", the search still fails under the first.
                next = child;
                break;
            }
        }
        if (!next || slash == std::string_view::npos) return const_cast<Transform*>(next);
        current = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

std::string Transform::HierarchyPath() const {
    std::string path = Name();
    for (const Transform* t = parent_; t; t = t->parent_) path = t->Name() + "/" + path;
    return path;
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so the inverse of the parent goes on the left.
    // SetLocalRotation then normalizes the product.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

Vector3 Transform::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's. Swapping the operands swaps the two meanings.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    // A Self offset is rotated but not scaled: an offset of length 1 moves the object one world
    // unit even when its scale is 2.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotate, then translate; the parent repeats this up to the root. With position
    // (10, 0, 0), scale 2 and no rotation, (1, 0, 0) becomes (12, 0, 0).
    const Vector3 inParent = LocalPosition() + localRotation_ * Vector3::Scale(localScale_, point);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Undoes TransformPoint in reverse, outermost ancestor first, then this level: 12 - 10 = 2,
    // divided by scale 2, gives 1 again.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    return SafeDivide(Quaternion::Inverse(localRotation_) * (inParent - LocalPosition()), localScale_);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

bool Transform::IsRectTransform() const {
    return dynamic_cast<const RectTransform*>(this) != nullptr;
}

RectTransform* Transform::AsRectTransform() {
    return dynamic_cast<RectTransform*>(this);
}

const RectTransform* Transform::AsRectTransform() const {
    return dynamic_cast<const RectTransform*>(this);
}

// parent_ must already be the new parent, and the arguments the world values read before the
// change, since all three are converted against parent_. A world scale of 6 under a parent scale
// of 2 gives a local 3.
void Transform::KeepWorldPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    SetRotation(rotation);
    localScale_ = parent_ ? SafeDivide(scale, parent_->LossyScale()) : scale;
    SetPosition(position);
}

}  // namespace Engine
