/*
 * Holds the frame clock in one static TimeState, which BeginFrame advances and the getters read.
 * Totals are summed in double and narrowed only in the getters that return float, so small deltas
 * still count after a long run.
 */
#include "engine/FrameLoop/Time.hpp"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

struct TimeState {
    double delta = 0;
    double unscaledDelta = 0;
    double scaledTime = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() { return static_cast<float>(State().delta); }
float Time::UnscaledDeltaTime() { return static_cast<float>(State().unscaledDelta); }
float Time::TimeSinceStart() { return static_cast<float>(State().scaledTime); }
double Time::TimeSinceStartAsDouble() { return State().scaledTime; }
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return State().unscaledTime; }
float Time::RealtimeSinceStartup() { return static_cast<float>(State().realtime); }
double Time::RealtimeSinceStartupAsDouble() { return State().realtime; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
std::int64_t Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
// Stored as given; PlayerLoop::Run takes 0 or less as no frame limit.
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

// A negative delta counts as 0, so no total runs backwards. At a time scale of 0.5, a frame of
// 0.02 real seconds adds 0.01 to the scaled time and 0.02 to the unscaled and real times.
void Time::BeginFrame(double realDeltaSeconds) {
    TimeState& s = State();
    realDeltaSeconds = std::max(0.0, realDeltaSeconds);
    s.unscaledDelta = realDeltaSeconds;
    s.delta = realDeltaSeconds * static_cast<double>(s.timeScale);
    s.scaledTime += s.delta;
    s.unscaledTime += realDeltaSeconds;
    s.realtime += realDeltaSeconds;
    ++s.frameCount;
}

// This also puts the time scale back to 1 and the target rate back to 60.
void Time::Reset() { State() = TimeState{}; }

}  // namespace Engine
