#pragma once
// The loading screen's view: the game's title over a small board of the
// puzzle's colours, and the progress bar the loading screen fills. The bar
// only moves forward: each new target above the last one animates the slider
// there in 0.5 s, stopping the animation still running (without completing
// it); a target at or below the last one is ignored.
//
// Its template is built in code (BuildTemplate) and registered with the
// template's assets under "SkerrinLoadingScreenView"; a game places it in its
// loading scene under the name of its presenter's screen key. A template
// without a slider shows no progress.
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Tween/TweenHandle.hpp"
#include "engine/UI/Slider.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Loading {

class SkerrinLoadingScreenView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    static constexpr const char* TemplateKey = "SkerrinLoadingScreenView";
    static constexpr float ProgressSeconds = 0.5f;

    // Fills a new object (stretched over its parent) with the view.
    static void BuildTemplate(Engine::GameObject& root);

    SkerrinLoadingScreenView() = default;
    // A copy starts with no animation and no target, like a new view.
    SkerrinLoadingScreenView(const SkerrinLoadingScreenView& other);

    Engine::Ref<Engine::UI::Slider> LoadingSlider;

    void SetProgress(float progress);
    // Takes the bar to 1; completes when the bar has got there (at once when
    // there is no bar to move).
    Engine::Async::Task<> CompleteLoading();

    float TrueProgress() const { return trueProgress_; }
    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void ViewStartEvent() override;
    void ViewDestroyEvent() override;

private:
    Engine::Tween::TweenHandle tween_;
    float trueProgress_ = 0.0f;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Loading
