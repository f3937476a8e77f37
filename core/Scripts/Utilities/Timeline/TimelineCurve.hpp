#pragma once
// How the counter and slider tracks move from their start value to their end
// value over a clip.
#include <cstdint>

#include "engine/Timeline/Playable.hpp"

namespace Tarnwell::Scripts::Utilities {

enum class TimelineCurve : std::uint8_t {
    Linear = 0,  // progress follows the clip's time
    Custom = 1,  // progress is the fixed value `curve`
};

namespace TimelineProgress {

// Progress of a counter clip: Linear runs half a frame (of game time) ahead of
// the clip time so the last frame lands on the end value. That lead would
// carry the value past its end near the clip's end, so linear progress stays
// within [0, 1]; a custom value is the author's choice and is used as given.
float Counter(TimelineCurve curveType, float curve, const Engine::Timeline::Playable& playable);

// Progress of a slider clip: clip time over clip duration, without lead.
float Slider(TimelineCurve curveType, float curve, const Engine::Timeline::Playable& playable);

}  // namespace TimelineProgress

}  // namespace Tarnwell::Scripts::Utilities
