#pragma once
// The coin counter: follows the changes of one currency with a count-up, the
// icon pulsing and the amount green for a gain (red for a loss) until the
// count-up ends. Its screen subscribes it when it binds its data and
// unsubscribes it when it closes or hides; it is also where flying reward
// items land.
//
//     coins->Subscribe(signalBus, inventory.GetCurrency("Coin"));
//     ...
//     coins->Unsubscribe(signalBus);
//
// Subscribing again replaces the previous subscription; unsubscribing when not
// subscribed does nothing; a destroyed counter is unsubscribed and its
// count-up stopped. A text or icon left unset in the view template is skipped.
#include <cstdint>
#include <string>

#include "engine/DI/SignalBus.hpp"
#include "engine/Math/Color.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Tween/TweenHandle.hpp"
#include "engine/UI/Text.hpp"
#include "template/Scenes/Common/SkerrinFlyingAnimationView.hpp"
#include "template/Signals/UpdateCurrencySignal.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

class SkerrinCurrencyView : public SkerrinFlyingAnimationView {
public:
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseSeconds = 0.375f;
    static constexpr int PulseLoops = 4;
    static constexpr float CountUpSeconds = 1.5f;

    Engine::Ref<Engine::UI::Text> currencyValueText;
    std::string currencyId;
    Engine::Ref<Engine::GameObject> CurrencyIcon;

    SkerrinCurrencyView() = default;
    // A copy starts unsubscribed and without a count-up.
    SkerrinCurrencyView(const SkerrinCurrencyView& other);
    SkerrinCurrencyView& operator=(const SkerrinCurrencyView&) = delete;

    void Subscribe(Engine::DI::SignalBus& signalBus, std::int32_t initValue);
    void Unsubscribe(Engine::DI::SignalBus& signalBus);
    void UpdateData(std::int32_t value);
    void ResetState();
    void UpdateCurrency(const Signals::UpdateCurrencySignal& signal);

    bool IsSubscribed() const { return subscribedBus_ != nullptr; }
    const Engine::Tween::TweenHandle& UpdateCurrencyTween() const { return updateCurrencyTween_; }

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        SkerrinFlyingAnimationView::VisitReferences(visit);
        visit(currencyValueText);
        visit(CurrencyIcon);
    }

protected:
    void OnDestroy() override;

private:
    void SetScaleOne();

    Engine::Tween::TweenHandle updateCurrencyTween_;
    Engine::Tween::TweenHandle pulseTween_;
    Engine::Color defaultColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::DI::SignalBus* subscribedBus_ = nullptr;
    Engine::DI::SubscriptionToken subscription_;
    // Counts the tween's own steps, read by the getter of the count-up.
    std::int32_t shownValue_ = 0;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes
