#pragma once
// A legacy animation clip: keyframed curves on transform properties of the
// animated object ("" path) or of its descendants (a path as Transform::Find
// takes it, "Body/Arm").
//
//     auto pop = std::make_shared<Engine::AnimationClip>("pop", Engine::AnimationWrapMode::Once);
//     pop->SetCurve("", Engine::AnimatedProperty::LocalScaleX, {{0, 1}, {0.1f, 1.2f}, {0.2f, 1}});
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation/AnimationCurve.hpp"

namespace Engine {

class Transform;

// How a playing state reads its clip once its time passes the clip's length.
enum class AnimationWrapMode : std::uint8_t {
    Default = 0,       // the clip's mode, else the component's, else Once
    Once = 1,          // stops at the end and rewinds
    Loop = 2,          // starts over
    PingPong = 4,      // runs back and forth
    ClampForever = 8,  // holds the last pose and keeps playing
};

enum class AnimatedProperty : std::uint8_t {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalEulerX,  // degrees
    LocalEulerY,
    LocalEulerZ,
};

struct AnimationCurveBinding {
    std::string Path;
    AnimatedProperty Property;
    AnimationCurve Curve;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}, AnimationWrapMode wrapMode = AnimationWrapMode::Default);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    AnimationWrapMode WrapMode() const { return wrapMode_; }
    void SetWrapMode(AnimationWrapMode mode) { wrapMode_ = mode; }

    // Sets (or replaces) the curve of one property of the object at path.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    const std::vector<AnimationCurveBinding>& Curves() const { return curves_; }
    // Seconds: the longest curve.
    float Length() const;

    // Writes the clip's values at time to root and its descendants (missing paths are skipped).
    void SampleAnimation(Transform& root, float time) const;

private:
    std::string name_;
    AnimationWrapMode wrapMode_;
    std::vector<AnimationCurveBinding> curves_;
};

// The transform a curve path names under root (root itself for ""), or null.
Transform* FindAnimatedTransform(Transform& root, const std::string& path);
void WriteAnimatedProperty(Transform& transform, AnimatedProperty property, float value);

}  // namespace Engine
