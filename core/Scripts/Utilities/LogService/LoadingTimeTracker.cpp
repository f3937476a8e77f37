/*
 * Each phase moves through two maps: StartTrack stores its start time, and EndTrack turns that
 * into a duration that GenReport later reads. Both maps and the pause lists are static, so every
 * caller shares one set of measurements until Clear. The work of ending a phase runs on the main
 * thread, either directly or through a post to the dispatcher.
 */
#include "core/Scripts/Utilities/LogService/LoadingTimeTracker.hpp"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <limits>

#include "core/Scripts/Utilities/ExtensionMethod.hpp"
#include "engine/Async/Dispatcher.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/Ascii.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Text/NumberFormat.hpp"

namespace Tarnwell::Scripts::Utilities {
namespace {

std::string NameOf(LoadTime action) {
    return Engine::EnumInfo<LoadTime>::ToString(action);
}

// Seconds as whole milliseconds, cut toward zero, in the 32-bit range.
std::int32_t WholeMilliseconds(float seconds) {
    const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
    // Only NaN differs from itself. It has to be caught here because it would fail both range
    // checks below and reach the cast, which is undefined for NaN.
    if (!(ms == ms)) return 0;
    // Both 32-bit limits are exact in a double, so these comparisons clamp without rounding, and
    // infinities end at the limits too. In range, 1.2349 seconds becomes 1234.
    if (ms >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (ms <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(ms);
}

}  // namespace

void LoadingTimeTracker::StartTrack(LoadTime action) {
    try {
        const float now = Engine::Time::RealtimeSinceStartup();
        if (startTracker_.ContainsKey(action)) {
            // Only the start moves. If the phase has already ended, its recorded duration stays,
            // and a later EndTrack is ignored until Clear.
            startTracker_.Set(action, now);
            Engine::Console::LogError(fmt::format("[ERROR] Already tracking {0}", NameOf(action)));
            return;
        }
        startTracker_.Add(action, now);
    } catch (const std::exception& error) {
        Engine::Console::LogException(error);
    }
}

void LoadingTimeTracker::EndTrack(LoadTime action) {
    if (Engine::Async::Dispatcher::IsMainThread()) {
        EndTrackOnMainThread(action);
        return;
    }
    // The action is captured by value because the lambda may run after this call has returned. The
    // end time is read when the posted work runs, so the wait in the queue counts towards the
    // phase.
    Engine::Async::Dispatcher::Post([action] { EndTrackOnMainThread(action); });
}

void LoadingTimeTracker::EndTrackOnMainThread(LoadTime action) {
    const float* start = startTracker_.Find(action);
    // The start entry is kept after a phase ends, so the entry in timeTracker_ is what marks it as
    // finished and makes a second end do nothing.
    if (start == nullptr || timeTracker_.ContainsKey(action)) return;
    const float now = Engine::Time::RealtimeSinceStartup();
    float totalPauseTime = 0.0f;
    // Every pause that has ended by now counts, also one that ended before the
    // phase began.
    for (std::size_t i = 0; i < EndPauseTime.size() && EndPauseTime[i] <= now; ++i) {
        // Pauses are paired by index, so an end without a start at the same index cannot be
        // measured. The sum stops there, but the pauses already added still count.
        if (i >= StartPauseTime.size()) {
            Engine::Console::LogError(fmt::format("Error here: {0} {1} {2}", i,
                                                  ExtensionMethod::ToJson(StartPauseTime),
                                                  ExtensionMethod::ToJson(EndPauseTime)));
            break;
        }
        totalPauseTime += EndPauseTime[i] - StartPauseTime[i];
    }
    // For example, a start at 2, an end at 10 and one pause from 4 to 7 give 10 - 2 - 3 = 5
    // seconds.
    const float duration = now - *start - totalPauseTime;
    Engine::Console::LogError(fmt::format("{0} takes {1} {2} -> {3}, totalPauseTime={4}", NameOf(action),
                                          Engine::Numbers::ToText(duration), Engine::Numbers::ToText(*start),
                                          Engine::Numbers::ToText(now),
                                          Engine::Numbers::ToText(totalPauseTime)));
    timeTracker_.Add(action, duration);
}

Engine::OrderedMap<std::string, std::int32_t> LoadingTimeTracker::GenReport() {
    Engine::OrderedMap<std::string, std::int32_t> report;
    for (const auto& [action, seconds] : timeTracker_)
        report.Set(Engine::Ascii::ToLower(NameOf(action)), WholeMilliseconds(seconds));
    return report;
}

void LoadingTimeTracker::Clear() {
    timeTracker_.Clear();
    // With the starts gone, an EndTrack that arrives after this, including one still queued,
    // records nothing unless its phase is started again.
    startTracker_.Clear();
    StartPauseTime.clear();
    EndPauseTime.clear();
    SentAnalytics = false;
}

}  // namespace Tarnwell::Scripts::Utilities
