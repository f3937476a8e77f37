#pragma once
// Network reachability and day arithmetic for the template's screens,
// controllers and analytics. The reachability flag never waits; the web time
// calls never fail (the zero date stands for "unknown").
#include "engine/Async/Task.hpp"
#include "engine/Text/DateTime.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class IInternetService {
public:
    virtual ~IInternetService() = default;

    // The current local date-time from the web time service; the zero date on
    // any failure.
    virtual Engine::Async::Task<Engine::DateTime> GetCurrentTimeAsync() = 0;
    // The current UTC date-time from the web time service; the zero date on
    // any failure.
    virtual Engine::Async::Task<Engine::DateTime> GetCurrentUTCTimeAsync() = 0;
    // The answer of the last reachability poll (true before the first one).
    // Safe to read from any thread.
    virtual bool IsInternetAvailable() const = 0;
    // Web time minus timeCompare is at least one day.
    virtual Engine::Async::Task<bool> IsDifferentDay(Engine::DateTime timeCompare) = 0;
    // newTime minus timeCompare is at least one day (24 hours).
    virtual bool IsDifferentDay(Engine::DateTime timeCompare, Engine::DateTime newTime) = 0;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
