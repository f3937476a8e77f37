/*
 * Turns pointer events, setting changes and canvas group state into one visible state for a
 * control. Handlers and setters change their fields, then call RefreshState, which works the state
 * out afresh and hands it to DoStateTransition when it differs from the one last shown. Clearing
 * hasShownState_ makes the next refresh apply the tint even if the state is the same, as is needed
 * after the colours, the graphic or the transition change.
 */
#include "engine/UI/Selectable.hpp"

#include "engine/Math/Mathf.hpp"
#include "engine/UI/CanvasGroup.hpp"

namespace Engine::UI {

// The pointer flags and the shown state are not copied, so a copy of a pressed control starts
// unpressed and tints its graphic at its first active refresh.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      Input::IPointerDownHandler(),
      Input::IPointerUpHandler(),
      Input::IPointerEnterHandler(),
      Input::IPointerExitHandler(),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      targetGraphic_(other.targetGraphic_) {}

void Selectable::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(GetTransform()).Interactable;
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    hasShownState_ = false;
    // DoStateTransition does nothing without ColorTint, so the last state colour would stay on the
    // graphic if it were not reset here.
    if (Graphic* graphic = targetGraphic_.Get(); graphic && transition != Transition::ColorTint)
        graphic->SetTint(Color::White());
    RefreshState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    hasShownState_ = false;
    RefreshState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    hasShownState_ = false;
    RefreshState();
}

// The order of the tests sets the priority: Disabled wins over the pointer flags. A press dragged
// off the control shows Normal, and shows Pressed again if the pointer returns before release.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(Input::PointerEventData& eventData) {
    if (eventData.Button != Input::PointerButton::Left || !IsActive() || !IsInteractable()) return;
    pointerDown_ = true;
    // Pressed needs both flags, so this shows the press even if no enter event came before it.
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(Input::PointerEventData& eventData) {
    // Unlike the press, a release is taken even when the control is not interactable; otherwise
    // pointerDown_ would outlast a control disabled while held.
    if (eventData.Button != Input::PointerButton::Left) return;
    pointerDown_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(Input::PointerEventData& eventData) {
    (void)eventData;
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(Input::PointerEventData& eventData) {
    (void)eventData;
    pointerInside_ = false;
    RefreshState();
}

void Selectable::VisitReferences(ReferenceVisitor& visit) {
    UIBehaviour::VisitReferences(visit);
    visit(targetGraphic_);
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    hasShownState_ = false;
    RefreshState();
}

void Selectable::OnDisable() {
    // A control enabled again must not start out pressed or highlighted from before.
    pointerDown_ = false;
    pointerInside_ = false;
    hasShownState_ = false;
    if (Graphic* graphic = targetGraphic_.Get(); graphic && transition_ == Transition::ColorTint)
        graphic->SetTint(Color::White());
}

void Selectable::LateUpdate() {
    RefreshState();
}

void Selectable::RefreshState() {
    // An inactive control returns before hasShownState_ is set, so the refresh in OnEnable still
    // applies the tint.
    if (!IsActive()) return;
    const SelectionState state = CurrentSelectionState();
    if (hasShownState_ && state == shownState_) return;
    hasShownState_ = true;
    shownState_ = state;
    DoStateTransition(state);
}

void Selectable::DoStateTransition(SelectionState state) {
    if (transition_ != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic) return;
    Color color = colors_.NormalColor;
    switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            color = colors_.HighlightedColor;
            break;
        case SelectionState::Pressed:
            color = colors_.PressedColor;
            break;
        case SelectionState::Disabled:
            color = colors_.DisabledColor;
            break;
    }
    // A multiplier of 0 acts as 1, and 8 acts as 5.
    const float multiplier = Mathf::Clamp(colors_.ColorMultiplier, 1.0f, 5.0f);
    graphic->SetTint(color * multiplier);
}

}  // namespace Engine::UI
