/*
 * Passes vibration requests to the platform's current vibration plugin, with the player's setting
 * as a gate in front of those that start a vibration. The setting is read on each such call and
 * never cached, so switching it takes effect from the next request.
 */
#include "template/Services/SkerrinVibrateServices.hpp"

#include "engine/Sdk/Vibration.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

using Engine::Sdk::Vibration;

SkerrinVibrateServices::SkerrinVibrateServices(
    Models::Controllers::SkerrinSettingDataController& settingDataController)
    : settingDataController_(settingDataController) {
    // Runs whatever the setting says, so a player who turns vibration on later finds the plugin
    // already initialised.
    Vibration::Current()->Init();
}

void SkerrinVibrateServices::VibratePop() {
    if (settingDataController_.IsVibrationOn()) Vibration::Current()->VibratePop();
}

void SkerrinVibrateServices::VibratePeek() {
    if (settingDataController_.IsVibrationOn()) Vibration::Current()->VibratePeek();
}

void SkerrinVibrateServices::VibrateNope() {
    if (settingDataController_.IsVibrationOn()) Vibration::Current()->VibrateNope();
}

void SkerrinVibrateServices::VibrateAndroid(std::int64_t milliseconds) {
    if (settingDataController_.IsVibrationOn()) Vibration::Current()->VibrateAndroid(milliseconds);
}

void SkerrinVibrateServices::VibrateAndroid(const std::vector<std::int64_t>& pattern, int repeat) {
    if (settingDataController_.IsVibrationOn()) Vibration::Current()->VibrateAndroid(pattern, repeat);
}

// Not gated: a pattern started before the player switched vibration off must still be stoppable.
void SkerrinVibrateServices::CancelAndroid() { Vibration::Current()->CancelAndroid(); }

bool SkerrinVibrateServices::HasVibrator() { return Vibration::Current()->HasVibrator(); }

void SkerrinVibrateServices::Vibrate() {
    if (settingDataController_.IsVibrationOn()) Vibration::Current()->Vibrate();
}

}  // namespace Velmora::Skerrin::Skerrin::Services
