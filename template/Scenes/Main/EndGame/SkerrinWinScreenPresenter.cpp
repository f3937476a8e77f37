/*
 * Runs the win screen from its model. BindData fills the ad button and coins, starts the
 * item-unlock sequence and the sound, then the glow, and finally awaits the stars. The item's
 * status is tied to the sequence being killed and not to any widget, so the unlock does not depend
 * on what the view shows. Tween handles are kept as members so that a later call can stop the
 * earlier run, and the item's picture loads in a separate, forgotten task.
 */
#include "template/Scenes/Main/EndGame/SkerrinWinScreenPresenter.hpp"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/Console/Console.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Tween/Ease.hpp"
#include "engine/Tween/Sequence.hpp"
#include "engine/Tween/TransformTweens.hpp"
#include "engine/Tween/ValueTween.hpp"
#include "template/Models/SkerrinItemData.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

namespace {

using Models::SkerrinItemStatus;

// Rounds to the nearest whole percent, halves away from zero: 0.125 gives 12.5 and so "13%". A
// value of 0.996 reads "100%" although it is below 1 and leaves the item InProgress.
std::string PercentText(float value) { return std::to_string(std::lround(value * 100.0f)) + "%"; }

// One progress tween from `from` to `to`, written through `write` while its
// widget lives, set to `from` when it starts. Not bound to the widget, so a
// widget destroyed mid-way does not stop the progress itself.
template <class TWidget, class TWrite>
Engine::Tween::TweenHandle Progress(Engine::Ref<TWidget> widget, float from, float to, float seconds, TWrite write) {
    // Shared by the getter and the setter, so the tween reads its position from here and not from
    // the widget. Going from 0.4 to 0.7 in 0.5 s, it holds 0.55 after 0.25 s, whether or not the
    // widget still exists.
    auto current = std::make_shared<float>(from);
    auto apply = [widget, write, current](float value) {
        *current = value;
        // Tested on every step, since the widget may be destroyed while the tween runs.
        if (widget) write(*widget.Get(), value);
    };
    return Engine::Tween::To<float>([current] { return *current; }, apply, to, seconds)
        .SetEase(Engine::Tween::Ease::Linear)
        .OnStart([apply, from] { apply(from); });
}

}  // namespace

SkerrinWinScreenPresenter::SkerrinWinScreenPresenter(
    Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::Utilities::ILogService& logService,
    Tarnwell::Scripts::UIModule::IScreenManager& screenManager, Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
    Services::SkerrinSoundServices& soundService, ThirdPartyServices::SkerrinAdServiceWrapper& adService)
    : SkerrinBaseScreenPresenter(signalBus, logService),
      screenManager_(screenManager),
      gameAssets_(gameAssets),
      inventoryDataController_(inventoryDataController),
      soundService_(soundService),
      adService_(adService) {}

void SkerrinWinScreenPresenter::OnViewReady() {
    SkerrinBaseScreenPresenter::OnViewReady();
    if (SkerrinAdsButton* ads = View->BtnAds()) ads->OnViewReady(adService_);
    clicks_.Bind(View->BtnHome(), [this] { OnClickHome(); });
    clicks_.Bind(View->BtnReplay(), [this] { OnClickReplay(); });
    clicks_.Bind(View->BtnNext(), [this] { OnClickNext(); });
    clicks_.Bind(View->BtnAds(), [this] { OnClickAds(); });
}

Engine::Async::Task<> SkerrinWinScreenPresenter::BindData(std::shared_ptr<SkerrinWinScreenModel> screenModel) {
    // Without a view or a model nothing starts, not even the sound. The model is held by the
    // shared_ptr parameter, which lives in the coroutine across the await below.
    if (!HasLiveView() || screenModel == nullptr) co_return;
    View->BtnAds()->BindData(AdPlacement());
    View->CurrencyView()->Subscribe(SignalBus, inventoryDataController_.GetCurrencyValue());
    StartItemUnlockProgress(*screenModel);
    soundService_.PlaySoundWin();
    if (View->UseLightGlow()) SpinLightGlow();
    if (View->UseStarRate() && View->StarRateView() != nullptr) {
        // Awaited last, so the progress, sound and glow are already under way, and the returned
        // task ends only after the star reveal.
        co_await View->StarRateView()->SetStarRate(screenModel->StarRate);
    }
}

void SkerrinWinScreenPresenter::StartItemUnlockProgress(const SkerrinWinScreenModel& model) {
    const float last = model.ItemUnlockLastValue;
    const float next = model.ItemUnlockNewValue;
    SkerrinWinScreenView& view = *View;

    // The whole sequence is built before anything is awaited: the item's
    // picture arrives on its own, and the progress never waits for it.
    std::exchange(itemUnlockTween_, {}).Kill(false);
    Engine::Tween::SequenceHandle sequence = Engine::Tween::Sequence();
    if (view.UseItemUnlockProgressText() && view.txtItemUnlockProgress) {
        // Written at once, so the label does not show the template's text until the sequence
        // starts.
        view.txtItemUnlockProgress->SetText(PercentText(last));
        sequence.Join(Progress(view.txtItemUnlockProgress, last, next, ItemUnlockSeconds,
                               [](Engine::UI::Text& text, float value) { text.SetText(PercentText(value)); }));
    }
    if (view.UseItemUnlockProgressImage() && view.imgItemUnlockProgress) {
        ShowItemPicture(model.ItemId);
        sequence.Join(Progress(view.imgItemUnlockProgress, last, next, ItemUnlockSeconds,
                               [](Engine::UI::Image& image, float value) { image.SetFillAmount(value); }));
    }
    if (view.UseItemUnlockProgressSlider() && view.sliderItemUnlockProgress)
        sequence.Join(Progress(view.sliderItemUnlockProgress, last, next, ItemUnlockSeconds,
                               [](Engine::UI::Slider& slider, float value) { slider.SetValue(value); }));

    // Compared as a raw float, not as the rounded percentage: 0.99 marks the item InProgress now,
    // while 1.0 or 1.2 leaves the change to the end of the sequence.
    if (next < 1.0f) {
        inventoryDataController_.UpdateStatusItemData(model.ItemId, SkerrinItemStatus::InProgress);
    } else {
        // Once, whether the sequence completes or is cut short; an empty
        // sequence completes on its first frame. With the presenter gone (its
        // scene unloaded) the item still becomes Owned.
        const std::weak_ptr<char> alive = clicks_.Lifetime();
        // Copied out because this must not be read once the presenter is gone. The controller
        // itself must therefore outlive the sequence.
        Models::Controllers::SkerrinInventoryDataController* inventory = &inventoryDataController_;
        sequence.OnKill([this, alive, inventory, itemId = model.ItemId] {
            // While the presenter lives, the virtual OnItemUnlock runs, so a derived screen can
            // add to the unlock; the other branch writes the status directly.
            if (!alive.expired())
                OnItemUnlock();
            else
                inventory->UpdateStatusItemData(itemId, SkerrinItemStatus::Owned);
        });
    }
    itemUnlockTween_ = sequence;
}

void SkerrinWinScreenPresenter::ShowItemPicture(const std::string& itemId) {
    std::shared_ptr<Models::SkerrinItemData> item = inventoryDataController_.GetItemData(itemId);
    // An unknown item, or one without a blueprint record, keeps the pictures the view already has;
    // the fill still moves.
    if (item == nullptr || item->ItemBlueprintRecord == nullptr) return;
    const std::string key = item->ItemBlueprintRecord->ImageAddress;
    Engine::Ref<Engine::UI::Image> fill = View->imgItemUnlockProgress;
    Engine::Ref<Engine::UI::Image> background = View->imgItemUnlockProgressBackground;
    // Captures nothing on purpose: parameters are copied into the coroutine and survive its
    // suspension, while captures would die with this local lambda when the function returns. The
    // assets are passed by reference and must outlive the load.
    auto load = [](Tarnwell::Scripts::AssetLibrary::IGameAssets& assets, std::string key,
                   Engine::Ref<Engine::UI::Image> fill,
                   Engine::Ref<Engine::UI::Image> background) -> Engine::Async::Task<> {
        std::shared_ptr<Engine::Render::Sprite> sprite;
        // The task is forgotten, so no caller could handle a failed load; it is logged and the old
        // picture stays.
        try {
            sprite = co_await assets.LoadAssetAsync<Engine::Render::Sprite>(key);
        } catch (const std::exception& error) {
            Engine::Console::LogWarning("The item picture '" + key + "' did not load: " + error.what());
            co_return;
        }
        if (sprite == nullptr) co_return;
        // Both Refs are tested after the await, because the screen may have closed during the
        // load.
        if (fill) fill->SetSprite(sprite);
        if (background) background->SetSprite(sprite);
    };
    load(gameAssets_, key, fill, background).Forget();
}

void SkerrinWinScreenPresenter::SpinLightGlow() {
    // A reopened screen spins once, not a second time on top.
    std::exchange(tweenSpin_, {}).Kill(false);
    Engine::UI::Image* glow = View->ImgLightGlow();
    if (glow == nullptr) return;
    // Ends after a full turn of 360 degrees in 5 s and then runs back, since Yoyo reverses every
    // other loop. With a loop count of -1 it has no end of its own, which is why Dispose has to
    // kill it.
    tweenSpin_ = Engine::Tween::DORotate(glow->GetTransform(), {0.0f, 0.0f, -360.0f}, GlowTurnSeconds,
                                        Engine::Tween::RotateMode::FastBeyond360)
                    .SetEase(Engine::Tween::Ease::Linear)
                    .SetLoops(-1, Engine::Tween::LoopType::Yoyo);
}

void SkerrinWinScreenPresenter::Dispose() {
    SkerrinBaseScreenPresenter::Dispose();
    // Comes before the view check so that the spin stops even when the view is already gone. The
    // item-unlock sequence is not killed here.
    std::exchange(tweenSpin_, {}).Kill(false);
    if (!HasLiveView()) return;
    if (SkerrinAdsButton* ads = View->BtnAds()) ads->Dispose();
    if (SkerrinCurrencyView* coins = View->CurrencyView()) coins->Unsubscribe(SignalBus);
}

void SkerrinWinScreenPresenter::OnClickHome() {
    screenManager_.OpenScreen<SkerrinHomeSimpleScreenPresenter>().Forget();
}
// Leads to the same place as home, but is a separate virtual so that a derived screen can change
// it alone.
void SkerrinWinScreenPresenter::OnClickReplay() {
    screenManager_.OpenScreen<SkerrinHomeSimpleScreenPresenter>().Forget();
}
void SkerrinWinScreenPresenter::OnClickNext() {
    screenManager_.OpenScreen<SkerrinHomeSimpleScreenPresenter>().Forget();
}

void SkerrinWinScreenPresenter::OnClickAds() { adService_.ShowRewardedAd(AdPlacement(), [] {}, nullptr); }

void SkerrinWinScreenPresenter::OnItemUnlock() {
    // Without a model there is no item id to update.
    if (Model == nullptr) return;
    inventoryDataController_.UpdateStatusItemData(Model->ItemId, Models::SkerrinItemStatus::Owned);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
