#pragma once
// The template's vibration service: every vibration goes to the device's
// vibration plugin while the player's vibration setting is on, and is dropped
// while it is off; cancelling and the has-vibrator test reach the plugin
// whatever the setting.
//
// Bound for IVibrate, cached: the plugin is initialised once, when the
// service is first injected.
#include <cstdint>
#include <vector>

#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/SkerrinSettingDataController.hpp"
#include "template/Services/IVibrate.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class SkerrinVibrateServices : public IVibrate {
public:
    using Inject = Engine::DI::Deps<Models::Controllers::SkerrinSettingDataController&>;
    explicit SkerrinVibrateServices(Models::Controllers::SkerrinSettingDataController& settingDataController);

    void VibratePop() override;
    void VibratePeek() override;
    void VibrateNope() override;
    void VibrateAndroid(std::int64_t milliseconds) override;
    void VibrateAndroid(const std::vector<std::int64_t>& pattern, int repeat) override;
    void CancelAndroid() override;
    bool HasVibrator() override;
    void Vibrate() override;

private:
    Models::Controllers::SkerrinSettingDataController& settingDataController_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
