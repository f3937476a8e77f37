/*
 * Stores keyframed curves per transform path and property, and writes their values to a transform
 * hierarchy. SampleAnimation evaluates each curve at the given time, looks its target up by path
 * and hands the value to WriteAnimatedProperty. The two free functions keep no state, so a caller
 * that blends several clips can use them directly on its own values. Wrap modes are only stored
 * here; time is used as passed in.
 */
#include "engine/Animation/AnimationClip.hpp"

#include <algorithm>

#include "engine/Scene/Transform.hpp"

namespace Engine {

AnimationClip::AnimationClip(std::string name, AnimationWrapMode wrapMode)
    : name_(std::move(name)), wrapMode_(wrapMode) {}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    // Path and property together form the key, so a clip holds one curve per property and a sample
    // never writes the same one twice. A replaced curve keeps its place in the list.
    for (auto& binding : curves_) {
        if (binding.Path == path && binding.Property == property) {
            binding.Curve = std::move(curve);
            return;
        }
    }
    curves_.push_back({std::move(path), property, std::move(curve)});
}

float AnimationClip::Length() const {
    float length = 0.0f;
    for (const auto& binding : curves_) length = std::max(length, binding.Curve.Length());
    return length;
}

void AnimationClip::SampleAnimation(Transform& root, float time) const {
    for (const auto& binding : curves_)
        if (Transform* target = FindAnimatedTransform(root, binding.Path))
            WriteAnimatedProperty(*target, binding.Property, binding.Curve.Evaluate(time));
}

Transform* FindAnimatedTransform(Transform& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}

void WriteAnimatedProperty(Transform& transform, AnimatedProperty property, float value) {
    switch (property) {
        case AnimatedProperty::LocalPositionX:
        case AnimatedProperty::LocalPositionY:
        case AnimatedProperty::LocalPositionZ: {
            Vector3 position = transform.LocalPosition();
            // The enum distance from the X member is the axis index, so LocalPositionZ gives 2.
            // This needs the X, Y and Z members of each group to stay consecutive and in that
            // order. The other two axes are written back as read.
            position[static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalPositionX)] = value;
            transform.SetLocalPosition(position);
            return;
        }
        case AnimatedProperty::LocalScaleX:
        case AnimatedProperty::LocalScaleY:
        case AnimatedProperty::LocalScaleZ: {
            Vector3 scale = transform.LocalScale();
            scale[static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalScaleX)] = value;
            transform.SetLocalScale(scale);
            return;
        }
        case AnimatedProperty::LocalEulerX:
        case AnimatedProperty::LocalEulerY:
        case AnimatedProperty::LocalEulerZ: {
            Vector3 euler = transform.LocalEulerAngles();
            euler[static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalEulerX)] = value;
            transform.SetLocalEulerAngles(euler);
            return;
        }
    }
}

}  // namespace Engine
