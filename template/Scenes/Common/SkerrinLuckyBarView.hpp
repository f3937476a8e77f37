#pragma once
// The lucky bar: a pointer sweeps back and forth over a slider, and the amount
// it stands on is largest in the middle (maxCoin) and smallest at both ends
// (minCoin), in steps of coinUpdateInterval.
//
//     bar->BindData(100, 500, 50, Engine::Tween::Ease::Linear);
//     ...
//     bar->Pause();   // the player stops it
//     int won = static_cast<int>(bar->Coin());
//     bar->Dispose();
//
// A zero-width range stands in the middle (maxCoin); an interval of 0 or less
// rounds to whole coins.
#include <optional>

#include "engine/Math/Vector2.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/ReferenceVisitor.hpp"
#include "engine/Tween/Ease.hpp"
#include "engine/Tween/TweenHandle.hpp"
#include "engine/UI/Slider.hpp"
#include "engine/UI/Text.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

class SkerrinLuckyBarView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Slider> pointer;
    Engine::Ref<Engine::UI::Text> txtCoin;  // optional
    float duration = 1.0f;
    Engine::Vector2 sliderRange{0.0f, 1.0f};

    SkerrinLuckyBarView() = default;
    // A copy starts without a sweep.
    SkerrinLuckyBarView(const SkerrinLuckyBarView& other);
    SkerrinLuckyBarView& operator=(const SkerrinLuckyBarView&) = delete;

    float Coin() const { return coin_; }

    void BindData(float minCoin, float maxCoin, float coinUpdateInterval, Engine::Tween::Ease ease);
    void Pause();
    void Resume();
    void Dispose();

    // The amount the pointer stands on at value v of the sweep.
    static float CoinAt(float v, Engine::Vector2 range, float minCoin, float maxCoin, float coinUpdateInterval);

    const Engine::Tween::TweenHandle& SliderTweener() const { return sliderTweener_; }

    void VisitReferences(Engine::ReferenceVisitor& visit) override {
        Component::VisitReferences(visit);
        visit(pointer);
        visit(txtCoin);
    }

protected:
    void OnDestroy() override { Dispose(); }

private:
    Engine::Tween::TweenHandle sliderTweener_;
    float coin_ = 0.0f;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes
