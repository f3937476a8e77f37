#pragma once
// Sizes its rectangle from a text's preferred size, within limits, on the axes
// chosen.
#include "core/Scripts/UIModule/Widgets/SelfSizingLayoutElement.hpp"
#include "engine/UI/Text.hpp"

namespace Tarnwell::Scripts::UIModule {

class TextLayoutElement : public SelfSizingLayoutElement {
public:
    Engine::Ref<Engine::UI::Text> text;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    bool ComputeValid() override { return text.Get() != nullptr; }
};

}  // namespace Tarnwell::Scripts::UIModule
