/*
 * Keeps keys sorted by time with no two at the same time, which lets Evaluate find the neighbours
 * of a time by binary search.
 */
#include "engine/Animation/AnimationCurve.hpp"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    // Going through AddKey lets the list come in any order; of two keys at the same time the later
    // one wins.
    for (const Keyframe& key : keys) AddKey(key.Time, key.Value);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve{{startTime, startValue}, {endTime, endValue}};
}

void AnimationCurve::AddKey(float time, float value) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe& key, float t) { return key.Time < t; });
    if (at != keys_.end() && at->Time == time) {
        at->Value = value;
    } else {
        keys_.insert(at, Keyframe{time, value});
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().Time) return keys_.front().Value;
    if (time >= keys_.back().Time) return keys_.back().Value;
    // The returns above leave a time strictly between the first and last key, so next and the key
    // before it both exist. With keys (0, 1) and (2, 5), time 0.5 reads 1 + 4 * 0.25 = 2.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.Time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.Time - a.Time;
    return span > 0.0f ? a.Value + (b.Value - a.Value) * ((time - a.Time) / span) : b.Value;
}

}  // namespace Engine
