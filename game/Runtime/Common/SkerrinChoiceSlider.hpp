#pragma once
// A slider whose handle runs back and forth over a row of choices (the
// children of a horizontal layout group) and reports the choice under it.
//
// When it starts, the slider's value goes from where it is to 1 in `speed`
// seconds, linearly, and back, without end. After each frame's updates the
// current choice is compared with the last one reported; a different one goes
// to OnChoiceChanged (when set).
#include <functional>

#include "engine/Scene/Component.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Tween/TweenHandle.hpp"
#include "engine/UI/Layout/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/UI/Slider.hpp"

namespace Velmora::Tappel::Runtime::Common {

class SkerrinChoiceSlider : public Engine::Component {
public:
    // Set on the object.
    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> layoutGroup;
    // Seconds for one pass.
    float speed = 1.0f;

    // Receives each new choice index.
    std::function<void(int)> OnChoiceChanged;

    // The index, among the children the layout places, of the choice under
    // the slider's value; -1 when there is none.
    int ChoiceIndex() const;

    void StartSlider();
    void StopSlider();
    void RestartSlider();

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void Start() override;
    void LateUpdate() override;
    // The animation ends with the component.
    void OnDestroy() override { tween_.Kill(); }

private:
    int lastChoiceIndex_ = -1;
    Engine::Tween::TweenHandle tween_;
};

}  // namespace Velmora::Tappel::Runtime::Common
