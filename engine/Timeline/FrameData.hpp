#pragma once
// What a behaviour is told about the evaluation it takes part in.
#include <cstdint>

namespace Engine::Timeline {

enum class EvaluationType : std::uint8_t {
    Evaluate,  // an explicit PlayableDirector::Evaluate
    Playback,  // a frame of a director playing in game time
};

struct FrameData {
    // Game seconds the time moved forward for this evaluation: the scaled frame
    // delta while playing; 0 on the first frame after Play (a start or a
    // resume) and on an explicit Evaluate in game-time mode; in manual mode the
    // time moved forward since the previous evaluation.
    double DeltaTime = 0.0;
    // The node's weight in its track: 1 for an active clip, 0 otherwise; 1 for a mixer.
    float Weight = 1.0f;
    // Evaluations of this graph before this one: 0 on the first evaluation after it was built.
    std::int64_t FrameId = 0;
    EvaluationType Evaluation = EvaluationType::Evaluate;
};

}  // namespace Engine::Timeline
