#pragma once
// Saves every persisted record when the application is paused or quits, and
// announces pause and resume: ApplicationPauseSignal on both, then, on resume,
// UpdateTimeAfterFocusSignal with the seconds spent away on the local wall
// clock (negative when the clock was set back). Its two signal objects are
// reused for every fire. It starts the save and does not wait for it.
#include "core/Scripts/Utilities/ApplicationServices/ApplicationPauseSignal.hpp"
#include "core/Scripts/Utilities/ApplicationServices/UpdateTimeAfterFocusSignal.hpp"
#include "core/Scripts/Utilities/UserData/IHandleUserDataServices.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Text/DateTime.hpp"

namespace Tarnwell::Scripts::Utilities {

class MinimizeAppService : public Engine::Component {
public:
    static constexpr int MinimizeTimeToReload = 5;

    MinimizeAppService();

    static auto InjectFields() {
        return Engine::DI::Fields(&MinimizeAppService::signalBus_,
                                  &MinimizeAppService::handleUserDataServices_);
    }

protected:
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

private:
    void SaveAllRecords();

    Engine::DI::SignalBus* signalBus_ = nullptr;
    IHandleUserDataServices* handleUserDataServices_ = nullptr;
    ApplicationPauseSignal applicationPauseSignal_{false};
    UpdateTimeAfterFocusSignal updateTimeAfterFocusSignal_;
    Engine::DateTime timeBeforeAppPause_;
};

}  // namespace Tarnwell::Scripts::Utilities
