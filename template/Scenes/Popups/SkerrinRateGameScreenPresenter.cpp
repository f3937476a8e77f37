/*
 * Drives the rating popup: it remembers the last star count tapped, animates the lit stars to
 * match, and on confirmation decides whether the store page opens. OnViewReady wires the buttons
 * and starts the pulse, while BindData clears the rating, so a popup bound again begins unrated. A
 * star tap goes through OnClickStar to StarAnimation, and OnClickYes later reads the count stored
 * there.
 */
#include "template/Scenes/Popups/SkerrinRateGameScreenPresenter.hpp"

#include "engine/Sdk/DeviceFacts.hpp"
#include "engine/Sdk/LinkOpener.hpp"
#include "engine/Tween/TransformTweens.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups {

SkerrinRateGameScreenPresenter::SkerrinRateGameScreenPresenter(
    Engine::DI::SignalBus& signalBus, Engine::DI::DiContainer& diContainer,
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager)
    : SkerrinBasePopupPresenter(signalBus),
      diContainer_(diContainer),
      screenManager_(screenManager),
      storeUrl_(std::string(StorePageAddress) + Engine::Sdk::Device::Facts().ApplicationIdentifier) {}

Engine::Async::Task<> SkerrinRateGameScreenPresenter::BindData() {
    // Count and stars are reset together, since a star still lit would disagree with a count of
    // zero.
    lastStarCount_ = 0;
    if (HasLiveView())
        for (auto& star : View->StarImages)
            if (star) star->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    return Engine::Async::CompletedTask();
}

void SkerrinRateGameScreenPresenter::OnViewReady() {
    SkerrinBasePopupPresenter::OnViewReady();
    if (View->YesButton) View->YesButton->OnClick().AddListener([this] { OnClickYes(); });
    if (View->LaterButton) View->LaterButton->OnClick().AddListener([this] { OnClickLater(); });
    for (std::size_t i = 0; i < View->StarButtons.size(); ++i) {
        if (!View->StarButtons[i]) continue;
        // The rating is one more than the index, so the button at i = 4 reports 5. The lambda
        // copies it because i moves on with the loop.
        const auto count = static_cast<std::int32_t>(i + 1);
        View->StarButtons[i]->OnClick().AddListener([this, count] { OnClickStar(count); });
    }
    YesButtonAnimation();
}

void SkerrinRateGameScreenPresenter::YesButtonAnimation() {
    if (!View->YesButton) return;
    Engine::Transform* transform = View->YesButton->GetTransform();
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::Tween::DOScale(transform, 1.1f, 1.0f)
        .SetEase(Engine::Tween::Ease::Linear)
        .SetLoops(-1, Engine::Tween::LoopType::Yoyo);
}

// With five stars, count 3 grows indexes 0 to 2 and shrinks 3 and 4, so a lower second rating also
// puts stars out.
void SkerrinRateGameScreenPresenter::OnClickStar(std::int32_t count) {
    lastStarCount_ = count;
    const auto stars = static_cast<std::int32_t>(View->StarButtons.size());
    for (std::int32_t i = 0; i < count; ++i) StarAnimation(i, true);
    for (std::int32_t i = count; i < stars; ++i) StarAnimation(i, false);
}

void SkerrinRateGameScreenPresenter::StarAnimation(std::int32_t index, bool WillActive) {
    if (index < 0 || index >= static_cast<std::int32_t>(View->StarButtons.size())) return;
    if (index >= static_cast<std::int32_t>(View->StarImages.size()) || !View->StarImages[index]) return;
    Engine::Transform* star = View->StarImages[index]->GetTransform();
    if (WillActive)
        Engine::Tween::DOScale(star, 1.0f, 0.5f).SetEase(Engine::Tween::Ease::OutElastic);
    else
        Engine::Tween::DOScale(star, 0.0f, 0.3f).SetEase(Engine::Tween::Ease::OutCirc);
}

void SkerrinRateGameScreenPresenter::OnClickLater() { CloseView(); }

void SkerrinRateGameScreenPresenter::OnClickYes() {
    // A full rating means the number of buttons: with five, a count of 4 only closes the popup.
    if (HasLiveView() && lastStarCount_ == static_cast<std::int32_t>(View->StarButtons.size()))
        Engine::Sdk::LinkOpener::Open(storeUrl_);
    CloseView();
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups
