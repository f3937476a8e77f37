/*
 * Brackets each absence with two clock readings, taken in OnApplicationPause, and starts a save on
 * the way out.
 */
#include "core/Scripts/Utilities/ApplicationServices/MinimizeAppService.hpp"

#include "engine/Text/Clock.hpp"

namespace Tarnwell::Scripts::Utilities {

// Gives a resume that had no earlier pause a real starting point: the service's creation.
MinimizeAppService::MinimizeAppService() : timeBeforeAppPause_(Engine::Clock::Now()) {}

void MinimizeAppService::OnApplicationPause(bool pauseStatus) {
    applicationPauseSignal_.PauseStatus = pauseStatus;
    if (signalBus_ != nullptr) signalBus_->Fire(applicationPauseSignal_);
    const Engine::DateTime now = Engine::Clock::Now();
    if (pauseStatus) {
        timeBeforeAppPause_ = now;
        SaveAllRecords();
        return;
    }
    // A pause at 12:00:00 and a resume at 12:00:30 give 30.
    updateTimeAfterFocusSignal_.MinimizeTime = (now - timeBeforeAppPause_).TotalSeconds();
    if (signalBus_ != nullptr) signalBus_->Fire(updateTimeAfterFocusSignal_);
}

void MinimizeAppService::OnApplicationQuit() {
    SaveAllRecords();
}

void MinimizeAppService::SaveAllRecords() {
    if (handleUserDataServices_ != nullptr) handleUserDataServices_->SaveAll().Forget();
}

}  // namespace Tarnwell::Scripts::Utilities
