#pragma once
// Position, rotation and scale of a game object, and its place in the
// hierarchy: a parent and ordered children. Every game object has exactly one
// (a RectTransform for UI objects). Local values are relative to the parent;
// world values to the scene.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math/Quaternion.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/Component.hpp"

namespace Engine {

class RectTransform;

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform();
    // Copies the local pose only (not the place in the hierarchy).
    Transform(const Transform& other);
    ~Transform() override;

    // Hierarchy
    Transform* Parent() const { return parent_; }
    // Moves under parent (null: to the root of the object's scene). With
    // worldPositionStays the world pose is kept and the local one recomputed;
    // otherwise the local values are kept. The object goes last among its new
    // siblings and joins the parent's scene. Parenting to itself or to one of
    // its descendants throws InvalidOperationException.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Throws ArgumentOutOfRangeException outside [0, ChildCount()).
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    Transform* Root() const;
    // True for itself and for every descendant of parent.
    bool IsChildOf(const Transform* parent) const;
    // Place among its siblings (among the scene's top-level objects for a root).
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name, "/" descending one level per part ("Board/Cells/0");
    // inactive children included; null when there is none.
    Transform* Find(std::string_view path) const;
    // Names from the top-level object down to this one, joined by "/".
    std::string HierarchyPath() const;

    // Local pose
    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation.Normalized(); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    // Degrees, each in [0, 360).
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // World pose
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as the product of the local scales (exact without skew).
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    // Turns by angle degrees about axis, given in world or local axes.
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    // Turns by Euler angles (z, then x, then y).
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Translate(Vector3 offset, Space relativeTo = Space::Self);

    // Local point to world point and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Directions are rotated only.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;

    bool IsRectTransform() const;
    RectTransform* AsRectTransform();
    const RectTransform* AsRectTransform() const;

private:
    friend class Detail::SceneRuntime;
    friend class GameObject;
    friend class RectTransform;

    // The world pose and scale re-applied after a change of parent.
    void KeepWorldPose(Vector3 position, Quaternion rotation, Vector3 scale);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace Engine
