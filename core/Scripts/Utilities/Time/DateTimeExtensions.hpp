#pragma once
// Unix timestamps of dates, on the engine's clock.
#include <cstdint>
#include <string>

#include "engine/Text/DateTime.hpp"
#include "engine/Text/DateTimeOffset.hpp"

namespace Tarnwell::Scripts::Utilities::DateTimeExtensions {

// The date with its offset: zero for UTC dates, the local offset for local and
// unspecified ones.
Engine::DateTimeOffset GetTimestamp(Engine::DateTime date);
// That instant in whole Unix seconds.
std::int64_t GetTimestampInSecond(Engine::DateTime date);
// The UTC date of a Unix time in whole seconds.
Engine::DateTime ToDateTime(std::int64_t timestamp);
std::int64_t GetCurrentTimestampInSecond();
std::int64_t GetCurrentTimestampInMilliSecond();
// "dd/MM/yyyy".
std::string ToFormatDateTime(Engine::DateTime date);

}  // namespace Tarnwell::Scripts::Utilities::DateTimeExtensions
