/*
 * Shows one currency's amount and animates its changes. Subscribe writes the starting value and
 * listens on the signal bus; each matching signal pulses the icon, tints the number and counts it
 * from the old amount to the new one, after which ResetState puts the default color back. The
 * count-up and the pulse are held in separate members, so that a new change can stop both before
 * starting its own.
 */
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"

#include <string>
#include <utility>

#include "engine/Text/Arithmetic.hpp"
#include "engine/Tween/TransformTweens.hpp"
#include "engine/Tween/ValueTween.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

namespace {
constexpr Engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

// The subscription, the bus pointer and both tweens are left at their defaults: a copy hears no
// changes until its own Subscribe and holds no handle to the original's.
SkerrinCurrencyView::SkerrinCurrencyView(const SkerrinCurrencyView& other)
    : SkerrinFlyingAnimationView(other),
      currencyValueText(other.currencyValueText),
      currencyId(other.currencyId),
      CurrencyIcon(other.CurrencyIcon),
      defaultColor_(other.defaultColor_) {}

void SkerrinCurrencyView::Subscribe(Engine::DI::SignalBus& signalBus, std::int32_t initValue) {
    // A second binding without a close in between must not count every change twice.
    if (subscribedBus_ != nullptr) subscribedBus_->TryUnsubscribe(subscription_);
    Engine::Ref<SkerrinCurrencyView> self(this);
    // The handler captures a raw this, so the second callable tells the bus whether the view still
    // exists.
    subscription_ = signalBus.Subscribe<Signals::UpdateCurrencySignal>(
        [this](const Signals::UpdateCurrencySignal& signal) { UpdateCurrency(signal); },
        [self] { return static_cast<bool>(self); });
    subscribedBus_ = &signalBus;
    UpdateData(initValue);
    if (currencyValueText) defaultColor_ = currencyValueText->GetColor();
    ResetState();
}

void SkerrinCurrencyView::Unsubscribe(Engine::DI::SignalBus& signalBus) {
    signalBus.TryUnsubscribe(subscription_);
    // The handle is cleared only for the bus it came from; after a call with another bus,
    // Subscribe can still drop the old subscription.
    if (subscribedBus_ == &signalBus) {
        subscribedBus_ = nullptr;
        subscription_ = {};
    }
}

void SkerrinCurrencyView::UpdateData(std::int32_t value) {
    if (currencyValueText) currencyValueText->SetText(std::to_string(value));
}

void SkerrinCurrencyView::SetScaleOne() {
    if (CurrencyIcon) CurrencyIcon->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void SkerrinCurrencyView::ResetState() {
    SetScaleOne();
    // The member is emptied before Kill, so nothing set off by it finds the old tween there. This
    // also runs from the count-up's own OnComplete.
    auto running = std::exchange(updateCurrencyTween_, {});
    running.Kill(false);
    if (currencyValueText) currencyValueText->SetColor(defaultColor_);
}

void SkerrinCurrencyView::UpdateCurrency(const Signals::UpdateCurrencySignal& signal) {
    // Signals for other currencies arrive on the same bus and are ignored here.
    if (signal.Id != currencyId) return;

    // A pulse still running from an earlier change would make this one start
    // (and end) above scale 1.
    std::exchange(pulseTween_, {}).Kill(false);
    SetScaleOne();
    if (CurrencyIcon)
        pulseTween_ = Engine::Tween::DOScale(CurrencyIcon->GetTransform(), PulseScale, PulseSeconds)
                         .SetLoops(PulseLoops, Engine::Tween::LoopType::Yoyo);

    std::exchange(updateCurrencyTween_, {}).Kill(false);
    if (currencyValueText) currencyValueText->SetColor(signal.Amount < 0 ? Red : Green);

    const std::int32_t finalValue = signal.FinalValue;
    // The old amount is worked back from the signal, not read from the text: FinalValue 120 with
    // Amount -30 gives 150, and the number counts down to 120 in red. An Amount of 0 counts as
    // green. The subtraction wraps, since plain signed overflow would be undefined.
    const std::int32_t from = Engine::Numbers::WrapSubtract(finalValue, signal.Amount);
    updateCurrencyTween_ =
        Engine::Tween::To<int>([from] { return from; }, [this](int value) { UpdateData(value); }, finalValue,
                               CountUpSeconds)
            .SetTarget(this)
            .OnComplete([this, finalValue] {
                UpdateData(finalValue);
                ResetState();
            });
}

void SkerrinCurrencyView::OnDestroy() {
    // The subscription is skipped and dropped by the bus once this is gone;
    // the tweens are bound to this object and its icon.
    std::exchange(updateCurrencyTween_, {}).Kill(false);
    std::exchange(pulseTween_, {}).Kill(false);
    subscribedBus_ = nullptr;
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes
