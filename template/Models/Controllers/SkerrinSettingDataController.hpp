#pragma once
// The player's settings: sound and music (the kit's SoundSetting volumes,
// which the audio service follows) and vibration and flash light (the
// template's settings record). A toggle announces itself through the
// observable volume it sets; the settings popup, the settings button and the
// vibration service read the flags.
#include <memory>

#include "core/Scripts/Models/SoundSetting.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/Models/SkerrinUserSettingData.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

class SkerrinSettingDataController : public ISkerrinControllerData {
public:
    using Inject = Engine::DI::Deps<std::shared_ptr<SkerrinUserSettingData>,
                                    std::shared_ptr<Tarnwell::Scripts::Models::SoundSetting>>;
    SkerrinSettingDataController(std::shared_ptr<SkerrinUserSettingData> settingData,
                                 std::shared_ptr<Tarnwell::Scripts::Models::SoundSetting> soundSetting);

    // A volume above 0 is on, whoever set it.
    bool IsSoundOn() const;
    bool IsMusicOn() const;
    bool IsVibrationOn() const { return settingData_->IsVibrationEnable; }
    bool IsFlashLightOn() const { return settingData_->IsFlashLightEnable; }

    // On sets the volume to 0, off to 1.
    void SetSoundOnOff();
    void SetMusicOnOff();
    void SetVibrationOnOff() { settingData_->IsVibrationEnable = !settingData_->IsVibrationEnable; }
    void SetFlashLightOnOff() { settingData_->IsFlashLightEnable = !settingData_->IsFlashLightEnable; }

private:
    std::shared_ptr<SkerrinUserSettingData> settingData_;
    std::shared_ptr<Tarnwell::Scripts::Models::SoundSetting> soundSetting_;
};

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
