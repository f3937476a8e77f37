/*
 * Connects the three switches of the settings popup to the settings controller, which holds the
 * state; the presenter keeps no copy of it. A click toggles one setting in the controller, then
 * InitButton reads the values back into the view. BindData runs the same InitButton, so opening
 * and clicking show the state by one path.
 */
#include "template/Scenes/Popups/SkerrinSettingPopupPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

SkerrinSettingPopupPresenter::SkerrinSettingPopupPresenter(
    Engine::DI::SignalBus& signalBus, Models::Controllers::SkerrinSettingDataController& skerrinSettingDataController)
    : SkerrinBasePopupPresenter(signalBus), skerrinSettingDataController_(skerrinSettingDataController) {}

void SkerrinSettingPopupPresenter::OnViewReady() {
    // The screen flow's own step (the view's destruction reaches the screen
    // manager, so a destroyed view is never reopened from its cache), but not
    // the click tracking.
    Tarnwell::Scripts::UIModule::BasePopupPresenter<SkerrinSettingPopupView>::OnViewReady();
    // The click lambda copies the member pointer and does not capture the toggle reference, which
    // is only a parameter of this helper. A missing switch, or one without a button, is skipped
    // and the others still bind.
    auto bind = [this](Engine::Ref<SkerrinOnOffButton>& toggle, void (SkerrinSettingPopupPresenter::*handler)()) {
        if (!toggle || toggle->Button() == nullptr) return;
        toggle->Button()->OnClick().AddListener([this, handler] { (this->*handler)(); });
    };
    bind(View->SoundButton, &SkerrinSettingPopupPresenter::OnClickSoundButton);
    bind(View->MusicButton, &SkerrinSettingPopupPresenter::OnClickMusicButton);
    bind(View->VibrationButton, &SkerrinSettingPopupPresenter::OnVibrationButton);
}

Engine::Async::Task<> SkerrinSettingPopupPresenter::BindData() {
    InitButton();
    return Engine::Async::CompletedTask();
}

// Repaints the three switches from the controller whichever one changed, so the view cannot drift
// from the stored settings.
void SkerrinSettingPopupPresenter::InitButton() {
    if (!HasLiveView()) return;
    if (View->SoundButton) View->SoundButton->SetOnOff(skerrinSettingDataController_.IsSoundOn());
    if (View->MusicButton) View->MusicButton->SetOnOff(skerrinSettingDataController_.IsMusicOn());
    if (View->VibrationButton) View->VibrationButton->SetOnOff(skerrinSettingDataController_.IsVibrationOn());
}

void SkerrinSettingPopupPresenter::OnClickSoundButton() {
    // The toggle comes before the repaint; the other way round the switch would show the value
    // from before the click.
    skerrinSettingDataController_.SetSoundOnOff();
    InitButton();
}

void SkerrinSettingPopupPresenter::OnClickMusicButton() {
    skerrinSettingDataController_.SetMusicOnOff();
    InitButton();
}

void SkerrinSettingPopupPresenter::OnVibrationButton() {
    skerrinSettingDataController_.SetVibrationOnOff();
    InitButton();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
