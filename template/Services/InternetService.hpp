#pragma once
// The template's one source of network reachability and of day arithmetic.
//
// From its start-up call it polls the device's reachability every 2 seconds of
// game time and keeps the answer in a flag (true until the first poll). It can
// ask a web time service for the current date-time ("/ip" under the base
// address) and tells whether two dates are at least one day apart.
//
// Bound once (by its interfaces and itself, eager). Its poll and any web time
// request still running end when the service is destroyed, so neither reaches
// a service that is gone.
#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/Async/CancellationToken.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "template/Services/IInternetService.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class InternetService : public IInternetService, public Engine::DI::IInitializable {
public:
    // The web time service's base address; its "/ip" resource answers the
    // time at the caller's location.
    static constexpr std::string_view WorldTimeAPIUrl = "https://worldtimeapi.org/api";
    static constexpr double CheckInternetIntervalSeconds = 2.0;
    static constexpr std::string_view NoInternetMessage = "No internet!";

    // The web time service's reply; its other members are ignored.
    class WorldTimeAPIResponse {
    public:
        // "datetime": the time with the UTC offset of the caller's location.
        std::optional<std::string> Datetime;
        // "utc_datetime": the same instant with offset zero.
        std::optional<std::string> UtcDatetime;

        // The reply text read; a text that is not a JSON object, or a member
        // that is neither text nor null, raises Engine::Json::JsonException.
        static WorldTimeAPIResponse Parse(std::string_view text);

        // Datetime as a device-local time; none when missing or unreadable.
        std::optional<Engine::DateTime> GetDateTime() const;
        // UtcDatetime as a UTC time; none when missing or unreadable.
        std::optional<Engine::DateTime> GetUTCDateTime() const;
    };

    using Inject = Engine::DI::Deps<Tarnwell::Scripts::Utilities::ILogService&>;
    explicit InternetService(Tarnwell::Scripts::Utilities::ILogService& logService);
    // The same with another web time base address (a test server).
    InternetService(Tarnwell::Scripts::Utilities::ILogService& logService, std::string worldTimeApiUrl);
    ~InternetService() override;
    InternetService(const InternetService&) = delete;
    InternetService& operator=(const InternetService&) = delete;

    Engine::Async::Task<Engine::DateTime> GetCurrentTimeAsync() override;
    Engine::Async::Task<Engine::DateTime> GetCurrentUTCTimeAsync() override;
    bool IsInternetAvailable() const override { return isInternetAvailable_.load(); }
    Engine::Async::Task<bool> IsDifferentDay(Engine::DateTime timeCompare) override;
    bool IsDifferentDay(Engine::DateTime timeCompare, Engine::DateTime newTime) override;

    // Starts the reachability poll and returns at once.
    void Initialize() override;

    // Whole days from timeCompare to newTime (fraction dropped); 0 when less
    // than one day, also when newTime is earlier.
    int ToTalDiffDay(Engine::DateTime timeCompare, Engine::DateTime newTime) const;

private:
    Engine::Async::Task<> CheckInternetLoop(Engine::Async::CancellationToken token);
    Engine::Async::Task<WorldTimeAPIResponse> GetTimeIPAsync(Engine::Async::CancellationToken token);
    Engine::Async::Task<Engine::DateTime> GetTimeAsync(bool utc, Engine::Async::CancellationToken token);

    Tarnwell::Scripts::Utilities::ILogService& logService_;
    std::string worldTimeApiUrl_;
    std::atomic<bool> isInternetAvailable_{true};
    Engine::Async::CancellationTokenSource lifetime_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
