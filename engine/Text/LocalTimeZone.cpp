#include "engine/Text/LocalTimeZone.hpp"

#include <ctime>

namespace Engine::LocalTimeZone {
namespace {

constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::int64_t OffsetSecondsAtUtc(std::int64_t utcTicks) {
    const auto seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    // Whole minutes, cut toward zero (historic mean-time offsets carry seconds).
    return local.tm_gmtoff / 60 * 60;
}

}  // namespace

TimeSpan OffsetAtUtc(std::int64_t utcTicks) {
    return TimeSpan(OffsetSecondsAtUtc(utcTicks) * TimeSpan::TicksPerSecond);
}

TimeSpan OffsetAtLocal(std::int64_t localTicks) {
    // Find an offset o with offset(local - o) == o. Try the offset in force an
    // hour or so either side of the reading, preferring the later instant.
    const std::int64_t before = OffsetSecondsAtUtc(localTicks - TimeSpan::TicksPerDay);
    const std::int64_t after = OffsetSecondsAtUtc(localTicks + TimeSpan::TicksPerDay);
    const std::int64_t candidates[] = {before < after ? before : after, before < after ? after : before};
    for (const std::int64_t offset : candidates) {
        if (OffsetSecondsAtUtc(localTicks - offset * TimeSpan::TicksPerSecond) == offset) {
            return TimeSpan(offset * TimeSpan::TicksPerSecond);
        }
    }
    // A gap: no instant shows this reading; use the offset before the change.
    return TimeSpan(before * TimeSpan::TicksPerSecond);
}

}  // namespace Engine::LocalTimeZone
