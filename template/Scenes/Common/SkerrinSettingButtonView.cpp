/*
 * Connects a home screen's settings button to either the popup or a list that unfolds in place.
 * Awake binds the clicks and Init hands over the services; a switch click before Init does
 * nothing. A switch click changes the controller first and then redraws all three switches from
 * it, so the view holds no copy of the settings.
 */
#include "template/Scenes/Common/SkerrinSettingButtonView.hpp"

#include <algorithm>

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Tween/TransformTweens.hpp"
#include "template/Scenes/Popups/SkerrinSettingPopupPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

void SkerrinSettingButtonView::Awake() {
    if (SettingButton) SettingButton->OnClick().AddListener([this] { OnClick().Forget(); });
    // Fold walks this list, so that the last item shown goes first. ButtonList must be filled
    // before Awake, as nothing here rebuilds the reversed copy.
    ReverseButtonList.assign(ButtonList.rbegin(), ButtonList.rend());
    auto bind = [this](Engine::Ref<SkerrinOnOffButton>& toggle, void (SkerrinSettingButtonView::*handler)()) {
        if (toggle && toggle->Button() != nullptr)
            toggle->Button()->OnClick().AddListener([this, handler] { (this->*handler)(); });
    };
    bind(MusicButton, &SkerrinSettingButtonView::OnClickMusicButton);
    bind(SoundButton, &SkerrinSettingButtonView::OnClickSoundButton);
    bind(VibrateButton, &SkerrinSettingButtonView::OnVibrationButton);
}

void SkerrinSettingButtonView::Init(Tarnwell::Scripts::UIModule::IScreenManager& screens,
                                    Models::Controllers::SkerrinSettingDataController& settings,
                                    Services::SkerrinSoundServices& sounds) {
    screenManager_ = &screens;
    skerrinSettingDataController_ = &settings;
    soundServices_ = &sounds;
    InitDropdown();
    InitButton();
}

// Only the background's height collapses, while the items shrink on every axis. Unfold calls this
// too, so it starts from the closed state even after an interrupted fold.
void SkerrinSettingButtonView::InitDropdown() {
    IsDropped = false;
    if (BG) BG->SetLocalScale({1.0f, 0.0f, 1.0f});
    for (auto& item : ButtonList)
        if (item) item->SetLocalScale({0.0f, 0.0f, 0.0f});
}

void SkerrinSettingButtonView::InitButton() {
    if (skerrinSettingDataController_ == nullptr) return;
    if (SoundButton) SoundButton->SetOnOff(skerrinSettingDataController_->IsSoundOn());
    if (MusicButton) MusicButton->SetOnOff(skerrinSettingDataController_->IsMusicOn());
    if (VibrateButton) VibrateButton->SetOnOff(skerrinSettingDataController_->IsVibrationOn());
}

void SkerrinSettingButtonView::OnClickSoundButton() {
    if (skerrinSettingDataController_ == nullptr) return;
    skerrinSettingDataController_->SetSoundOnOff();
    InitButton();
}

void SkerrinSettingButtonView::OnClickMusicButton() {
    if (skerrinSettingDataController_ == nullptr) return;
    skerrinSettingDataController_->SetMusicOnOff();
    InitButton();
}

void SkerrinSettingButtonView::OnVibrationButton() {
    if (skerrinSettingDataController_ == nullptr) return;
    skerrinSettingDataController_->SetVibrationOnOff();
    InitButton();
}

Engine::Async::Task<> SkerrinSettingButtonView::OnClick() {
    if (!IsDropdown) {
        if (screenManager_ != nullptr)
            screenManager_->OpenScreen<Popups::SkerrinSettingPopupPresenter>().Forget();
        // The popup opens on its own, so awaiting this task does not wait for it.
        return Engine::Async::CompletedTask();
    }
    return IsDropped ? Fold() : Unfold();
}

Engine::Async::Task<> SkerrinSettingButtonView::Unfold() {
    Engine::Ref<SkerrinSettingButtonView> self(this);
    InitDropdown();
    if (BG) Engine::Tween::DOScaleY(BG.Get(), 1.0f, BackgroundSeconds).SetEase(Engine::Tween::Ease::OutBack);
    // A copy keeps the loop's iterators valid if ButtonList changes during a wait.
    const std::vector<Engine::Ref<Engine::RectTransform>> items = ButtonList;
    for (const auto& item : items) {
        co_await Engine::Async::DelayMs(ItemGapMilliseconds);
        // The home screen may go while its list unfolds.
        if (!self) co_return;
        if (item) Engine::Tween::DOScale(item.Get(), 1.0f, ItemSeconds).SetEase(Engine::Tween::Ease::OutBounce);
    }
    // Reached one gap per item after the start, 300 ms for three items, while the background's 0.4
    // s tween is still running.
    IsDropped = true;
}

Engine::Async::Task<> SkerrinSettingButtonView::Fold() {
    Engine::Ref<SkerrinSettingButtonView> self(this);
    if (BG) Engine::Tween::DOScaleY(BG.Get(), 0.0f, BackgroundSeconds).SetEase(Engine::Tween::Ease::InBack);
    const std::vector<Engine::Ref<Engine::RectTransform>> items = ReverseButtonList;
    for (const auto& item : items) {
        // Shrinks first and waits afterwards, the other way round from Unfold, so the first item
        // reacts to the click at once.
        if (item) Engine::Tween::DOScale(item.Get(), 0.0f, ItemSeconds).SetEase(Engine::Tween::Ease::InBack);
        co_await Engine::Async::DelayMs(ItemGapMilliseconds);
        // The view may be destroyed during the wait, and IsDropped below is its member.
        if (!self) co_return;
    }
    IsDropped = false;
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes
