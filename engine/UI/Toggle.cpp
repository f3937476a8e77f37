/*
 * Keeps an on/off value whose changes, by click or by code, go through Set, and mirrors it in the
 * tint of a check mark.
 */
#include "engine/UI/Toggle.hpp"

namespace Engine::UI {

Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      Input::IPointerClickHandler(),
      isOn_(other.isOn_),
      checkMark_(other.checkMark_),
      onValueChanged_(other.onValueChanged_) {}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    // The mark is updated before the listeners run, so they see the new state on screen and in
    // IsOn.
    ShowCheckMark();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::SetCheckMark(Graphic* graphic) {
    checkMark_ = graphic;
    ShowCheckMark();
}

void Toggle::ShowCheckMark() {
    // Hiding works through the tint's alpha alone; the graphic itself is not disabled.
    if (Graphic* mark = checkMark_.Get()) mark->SetTint(Color::White().WithAlpha(isOn_ ? 1.0f : 0.0f));
}

void Toggle::OnPointerClick(Input::PointerEventData& eventData) {
    if (eventData.Button != Input::PointerButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::VisitReferences(ReferenceVisitor& visit) {
    Selectable::VisitReferences(visit);
    visit(checkMark_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckMark();
}

}  // namespace Engine::UI
