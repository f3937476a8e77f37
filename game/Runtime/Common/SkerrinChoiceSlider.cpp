/*
 * Start sets an endless back-and-forth tween on the slider's value, and LateUpdate turns that
 * value into a choice index and reports changes. The index is worked out afresh from the
 * children's current widths, so a changed row needs no notice. The three control methods act on
 * the tween alone; the last reported index stays as it is.
 */
#include "game/Runtime/Common/SkerrinChoiceSlider.hpp"

#include <vector>

#include "engine/Scene/RectTransform.hpp"
#include "engine/Tween/UITweens.hpp"
#include "engine/UI/Layout/LayoutElement.hpp"

namespace Velmora::Tappel::Runtime::Common {

void SkerrinChoiceSlider::Start() {
    if (!slider) return;
    tween_ = Engine::Tween::DOValue(slider.Get(), 1.0f, speed)
                .SetEase(Engine::Tween::Ease::Linear)
                .SetLoops(-1, Engine::Tween::LoopType::Yoyo);
}

void SkerrinChoiceSlider::LateUpdate() {
    // With no handler set the last index does not move on, so one attached late still hears of the
    // current choice if it differs. A change to -1 is reported as well.
    if (!OnChoiceChanged) return;
    const int choice = ChoiceIndex();
    if (choice == lastChoiceIndex_) return;
    lastChoiceIndex_ = choice;
    OnChoiceChanged(choice);
}

int SkerrinChoiceSlider::ChoiceIndex() const {
    if (!layoutGroup || !slider) return -1;
    const float spacing = layoutGroup->Spacing();
    float total = 0.0f;
    std::vector<float> widths;
    for (Engine::Transform* child : layoutGroup->GetTransform()->Children()) {
        const auto* element = child->GetComponent<Engine::UI::LayoutElement>();
        if (element != nullptr && element->IgnoreLayout()) continue;
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(child);
        // A child without a RectTransform has width 0 but still takes up an index.
        const float width = rect != nullptr ? rect->GetRect().Width : 0.0f;
        total += static_cast<float>(static_cast<int>(width + spacing));
        widths.push_back(width);
    }
    if (total == 0.0f || widths.empty()) return -1;
    // Three choices 100 wide with spacing 10 give a total of 330. At value 0.5 the target is 320 *
    // 0.5 = 160; the running sums are 110 and 220, so the result is index 1. The gap after a
    // choice counts as part of that choice.
    const float target = (total - spacing) * slider->Value();
    float running = 0.0f;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        running += widths[i] + spacing;
        if (running >= target) return static_cast<int>(i);
    }
    return -1;
}

void SkerrinChoiceSlider::StartSlider() {
    tween_.Play();
}

void SkerrinChoiceSlider::StopSlider() {
    tween_.Pause();
}

void SkerrinChoiceSlider::RestartSlider() {
    tween_.Restart();
}

void SkerrinChoiceSlider::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(slider);
    visit(layoutGroup);
}

}  // namespace Velmora::Tappel::Runtime::Common
