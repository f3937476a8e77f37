/*
 * Computes a clip's progress from its time and duration, or passes the fixed custom value through.
 */
#include "core/Scripts/Utilities/Timeline/TimelineCurve.hpp"

#include <algorithm>

#include "engine/FrameLoop/Time.hpp"

namespace Tarnwell::Scripts::Utilities::TimelineProgress {
namespace {

// A clip without duration counts as finished, which avoids dividing by zero and gives the end
// value.
float Ratio(double time, double duration) {
    return duration > 0.0 ? static_cast<float>(time / duration) : 1.0f;
}

}  // namespace

float Counter(TimelineCurve curveType, float curve, const Engine::Timeline::Playable& playable) {
    if (curveType == TimelineCurve::Custom) return curve;
    const double ahead = playable.GetTime() + Engine::Time::DeltaTime() * 0.5;
    // With a 2 s clip and 0.02 s frames, time 2.0 gives 2.01 / 2 = 1.005, cut to 1.
    return std::clamp(Ratio(ahead, playable.GetDuration()), 0.0f, 1.0f);
}

float Slider(TimelineCurve curveType, float curve, const Engine::Timeline::Playable& playable) {
    if (curveType == TimelineCurve::Custom) return curve;
    return Ratio(playable.GetTime(), playable.GetDuration());
}

}  // namespace Tarnwell::Scripts::Utilities::TimelineProgress
