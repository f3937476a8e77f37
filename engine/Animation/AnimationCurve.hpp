#pragma once
// A curve of keyframes (time, value) read with linear interpolation between
// neighbouring keys; before the first key and after the last one the end
// values hold. An empty curve reads 0.
#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // From (startTime, startValue) to (endTime, endValue).
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    // Keys stay ordered by time; a key at the time of an existing one replaces it.
    void AddKey(float time, float value);
    const std::vector<Keyframe>& Keys() const { return keys_; }

    float Evaluate(float time) const;
    // The time of the last key (0 when empty).
    float Length() const { return keys_.empty() ? 0.0f : keys_.back().Time; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace Engine
