#pragma once
// A development probe: writes "Point click event triggered!" to the console on
// every pointer click on its object.
#include "engine/Input/PointerEvents.hpp"
#include "engine/Scene/Component.hpp"

namespace Velmora::Tappel {

class PlayerInput : public Engine::Component, public Engine::Input::IPointerClickHandler {
public:
    static constexpr const char* ClickMessage = "Point click event triggered!";

    void OnPointerClick(Engine::Input::PointerEventData& eventData) override;
};

}  // namespace Velmora::Tappel
