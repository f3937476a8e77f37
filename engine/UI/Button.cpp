/*
 * Sends left pointer clicks and clicks made by code through the same check before listeners run.
 */
#include "engine/UI/Button.hpp"

namespace Engine::UI {

void Button::Click() {
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(Input::PointerEventData& eventData) {
    if (eventData.Button != Input::PointerButton::Left) return;
    Click();
}

}  // namespace Engine::UI
