#pragma once
// Plays its sound when the pointer enters its object.
#include "core/Scripts/UIModule/Widgets/BaseMechSFX.hpp"
#include "engine/Input/PointerEvents.hpp"

namespace Tarnwell::Scripts::UIModule {

class MechPointerEvent : public BaseMechSFX, public Engine::Input::IPointerEnterHandler {
public:
    void OnPointerEnter(Engine::Input::PointerEventData& eventData) override {
        (void)eventData;
        OnPlaySfx();
    }
};

}  // namespace Tarnwell::Scripts::UIModule
