#pragma once
// A stopwatch for named start-up phases that takes the time spent with the
// application paused out of each phase. Times are the engine's real time since
// start, in seconds (single precision, not scaled). Whoever observes pauses
// fills the two pause lists; with nothing in them a phase is measured whole.
//
// Main thread, except EndTrack, which hands its work to the main thread when
// called from elsewhere.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/OrderedMap.hpp"

namespace Tarnwell::Scripts::Utilities {

enum class LoadTime : int {
    Login = 0,
    LoadUserData = 1,
    ReadUserData = 2,
    LoadBlueprint = 3,
    ReadBlueprint = 4,
    LoadLocalization = 5,
    ReadLocalization = 6,
    InitS3Bundle = 7,
    LoadBundle = 8,
    LoadConfig = 9,
    LoadScene = 10,
    Total = 11,
};
TAPPEL_ENUM(LoadTime, Login, LoadUserData, ReadUserData, LoadBlueprint, ReadBlueprint, LoadLocalization,
            ReadLocalization, InitS3Bundle, LoadBundle, LoadConfig, LoadScene, Total)

class LoadingTimeTracker {
public:
    LoadingTimeTracker() = delete;

    // Times at which the application was paused, and resumed, in order.
    static inline std::vector<float> StartPauseTime;
    static inline std::vector<float> EndPauseTime;
    // Whether the report was sent; only Clear writes it here.
    static inline bool SentAnalytics = false;

    // Starts timing the phase; a phase already started moves its start to now
    // (with an error line). Never throws.
    static void StartTrack(LoadTime action);
    // Ends the phase and records its duration, less every recorded pause that
    // ended by now. A phase never started, or already ended, is left alone.
    static void EndTrack(LoadTime action);
    // Every finished phase, in the order they finished: its name in lower case
    // and its duration in whole milliseconds (cut toward zero).
    static Engine::OrderedMap<std::string, std::int32_t> GenReport();
    // Forgets phases and pauses; SentAnalytics becomes false.
    static void Clear();

private:
    static void EndTrackOnMainThread(LoadTime action);

    static inline Engine::OrderedMap<LoadTime, float> timeTracker_;
    static inline Engine::OrderedMap<LoadTime, float> startTracker_;
};

}  // namespace Tarnwell::Scripts::Utilities
