#include "template/Models/Controllers/SkerrinSettingDataController.hpp"

#include <utility>

namespace Velmora::Skerrin::Skerrin::Models::Controllers {
namespace {

using Volume = Tarnwell::Scripts::Models::SoundSetting::Observable<float>;

// A stored text can leave a volume absent (null); it is then made anew at
// full volume, the first-run value, so that a toggle never meets nothing.
Engine::Rx::ReactiveProperty<float>& VolumeOf(Volume& volume) {
    if (!volume) volume = Engine::Rx::MakeReactiveProperty(1.0f);
    return *volume;
}

bool IsOn(const Volume& volume) {
    return !volume || volume->Value() > 0.0f;
}

void Toggle(Volume& volume) {
    auto& property = VolumeOf(volume);
    property.SetValue(property.Value() > 0.0f ? 0.0f : 1.0f);
}

}  // namespace

SkerrinSettingDataController::SkerrinSettingDataController(
    std::shared_ptr<SkerrinUserSettingData> settingData,
    std::shared_ptr<Tarnwell::Scripts::Models::SoundSetting> soundSetting)
    : settingData_(std::move(settingData)), soundSetting_(std::move(soundSetting)) {}

bool SkerrinSettingDataController::IsSoundOn() const {
    return IsOn(soundSetting_->SoundValue);
}

bool SkerrinSettingDataController::IsMusicOn() const {
    return IsOn(soundSetting_->MusicValue);
}

void SkerrinSettingDataController::SetSoundOnOff() {
    Toggle(soundSetting_->SoundValue);
}

void SkerrinSettingDataController::SetMusicOnOff() {
    Toggle(soundSetting_->MusicValue);
}

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
