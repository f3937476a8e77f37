#pragma once
// The device's UTC offset, from the C library (localtime_r and tm_gmtoff; the
// toolchain has no time-zone database of its own). Offsets are whole minutes,
// cut toward zero, so every local text round-trips. The C library reads TZ
// once; a test that changes TZ calls tzset() afterwards.
#include <cstdint>

#include "engine/Text/TimeSpan.hpp"

namespace Engine::LocalTimeZone {

// The offset in force at a UTC instant (ticks since 0001-01-01).
TimeSpan OffsetAtUtc(std::int64_t utcTicks);
// The offset of a local clock reading. Ambiguous readings (clocks set back)
// take the later instant; readings in a gap (clocks set forward) the offset
// before the change.
TimeSpan OffsetAtLocal(std::int64_t localTicks);

}  // namespace Engine::LocalTimeZone
