#pragma once
// Session analytics: a SessionStarted when the application starts, a
// Heartbeat every 30 seconds of real time, FocusOut and FocusIn when the
// application leaves and regains the foreground, and a new session when it
// comes back after more than ten minutes away (or after the clock went back).
// A component on an object of its own in the project container; its events
// go through IAnalyticServices::Track.
#include <limits>
#include <string>

#include "engine/DI/Deps.hpp"
#include "engine/Scene/Component.hpp"
#include "services/Core/AnalyticServices/IAnalyticServices.hpp"
#include "services/Core/AnalyticServices/Tools/DeviceInfo.hpp"

namespace Core::AnalyticServices::Data {

class SessionController : public Engine::Component {
public:
    static constexpr float HeartbeatInterval = 30.0f;     // seconds of real time
    static constexpr double SessionTimeout = 600000.0;    // milliseconds

    static auto InjectMethods() { return Engine::DI::Methods(&SessionController::Init); }
    void Init(IAnalyticServices& analyticServicesParam, Tools::DeviceInfo& deviceInfoParam);

    // The current session's id: 32 lower-case hex digits.
    const std::string& SessionId() const { return sessionId_; }

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void BeginSession();

    IAnalyticServices* analyticServices_ = nullptr;
    Tools::DeviceInfo* deviceInfo_ = nullptr;
    std::string sessionId_;
    // When focus was last lost (milliseconds since 1970, UTC); NaN when no
    // loss is pending.
    double focusOutTime_ = std::numeric_limits<double>::quiet_NaN();
    bool heartbeatRunning_ = false;
};

}  // namespace Core::AnalyticServices::Data
