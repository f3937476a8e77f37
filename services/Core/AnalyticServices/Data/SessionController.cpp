/*
 * Turns application start and focus changes into tracked events. Init has to store both pointers
 * before Start or a focus callback runs, because neither pointer is checked for null. Start and a
 * late return to the foreground meet in BeginSession, and focusOutTime_ carries the moment of the
 * loss from one focus callback to the next.
 */
#include "services/Core/AnalyticServices/Data/SessionController.hpp"

#include <cmath>

#include "core/Scripts/Utilities/Time/TimeUtils.hpp"
#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Core/Guid.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"

namespace Core::AnalyticServices::Data {

void SessionController::Init(IAnalyticServices& analyticServicesParam, Tools::DeviceInfo& deviceInfoParam) {
    analyticServices_ = &analyticServicesParam;
    deviceInfo_ = &deviceInfoParam;
}

void SessionController::Start() { BeginSession(); }

void SessionController::BeginSession() {
    sessionId_ = Engine::Guid::NewSystemGuid().ToString("N");
    auto started = std::make_shared<CommonEvents::SessionStarted>();
    started->InstallId = deviceInfo_->InstallId();
    started->FirstLaunch = deviceInfo_->IsFirstLaunch();
    analyticServices_->Track(started);
    // A later session keeps the loop that is already running; a second loop would double the
    // heartbeats.
    if (heartbeatRunning_) return;
    heartbeatRunning_ = true;
    StartRoutine([this](Engine::Async::CancellationToken token) -> Engine::Async::Task<> {
        for (;;) {
            co_await Engine::Async::Delay(HeartbeatInterval, Engine::Async::DelayType::Realtime, token);
            analyticServices_->Track(std::make_shared<CommonEvents::Heartbeat>());
        }
    });
}

void SessionController::OnApplicationFocus(bool hasFocus) {
    const double now = Tarnwell::Scripts::Utilities::TimeUtils::LocalMilliSeconds();
    if (!hasFocus) {
        focusOutTime_ = now;
        analyticServices_->Track(std::make_shared<CommonEvents::FocusOut>());
        return;
    }
    // A focus gain with no recorded loss before it tracks nothing.
    if (std::isnan(focusOutTime_)) return;
    const double away = now - focusOutTime_;
    focusOutTime_ = std::numeric_limits<double>::quiet_NaN();
    // A return after exactly 600000 ms still tracks FocusIn; at 600001 ms a new session opens and
    // its SessionStarted takes the place of FocusIn.
    if (away > SessionTimeout || away < 0) {
        BeginSession();
        return;
    }
    analyticServices_->Track(std::make_shared<CommonEvents::FocusIn>());
}

}  // namespace Core::AnalyticServices::Data
