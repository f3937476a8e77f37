#pragma once
// Frame time as the game reads it. The player loop advances it once per frame
// from its clock (the real one in the app, a manual one in tests).
#include <cstdint>

namespace Engine {

class Time {
public:
    // Scaled by the time scale; 0 while the scale is 0.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled game time since start, in seconds.
    static float TimeSinceStart();
    static double TimeSinceStartAsDouble();
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    // Real time since start in single precision, as the platform gives it.
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();

    static float TimeScale();
    static void SetTimeScale(float scale);

    // Frames begun so far; 0 before the first frame.
    static std::int64_t FrameCount();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Player loop only: begins a frame that lasted the given real seconds.
    static void BeginFrame(double realDeltaSeconds);
    // Back to the start state (tests, engine restart).
    static void Reset();
};

}  // namespace Engine
