#include "core/Scripts/Utilities/ApplicationServices/MinimizeAppService.hpp"

#include "engine/Text/Clock.hpp"

namespace Tarnwell::Scripts::Utilities {

MinimizeAppService::MinimizeAppService() : timeBeforeAppPause(Engine::Clock::Now()) {}

void MinimizeAppService::OnApplicationPause(bool pauseStatus) {
    applicationPauseSignal.PauseStatus = pauseStatus;
    if (signalBus != nullptr) signalBus->Fire(applicationPauseSignal);
    const Engine::DateTime now = Engine::Clock::Now();
    if (pauseStatus) {
        timeBeforeAppPause = now;
        SaveAllRecords();
        return;
    }
    updateTimeAfterFocusSignal.MinimizeTime = (now - timeBeforeAppPause).TotalSeconds();
    if (signalBus != nullptr) signalBus->Fire(updateTimeAfterFocusSignal);
}

void MinimizeAppService::OnApplicationQuit() {
    SaveAllRecords();
}

void MinimizeAppService::SaveAllRecords() {
    if (handleUserDataServices != nullptr) handleUserDataServices->SaveAll().Forget();
}

}  // namespace Tarnwell::Scripts::Utilities
