/*
 * Switches four lists of effect objects on and off in answer to pointer events and calls from
 * code, and plays the click sound through the base class. Empty references in the lists are
 * skipped.
 */
#include "core/Scripts/UIModule/Widgets/MechButton.hpp"

namespace Tarnwell::Scripts::UIModule {
namespace {

void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* target = object.Get()) target->SetActive(active);
}

}  // namespace

// Overwrites a sfxName set earlier and forbids hover effects, so SetActiveHover or
// SetDefaultParticleActive has to be called after this to allow them.
void MechButton::Awake() {
    sfxName = ClickSound;
    btn_ = GetComponent<Engine::UI::Button>();
    isActiveHover = false;
}

void MechButton::OnPointerClick(Engine::Input::PointerEventData&) {
    OnPlaySfx();
    SetAllActive(pressParticles, true);
}

void MechButton::OnPointerEnter(Engine::Input::PointerEventData&) {
    if (!isActiveHover) return;
    auto* button = GetComponent<Engine::UI::Button>();
    if (button == nullptr || !button->Interactable()) return;
    SetAllActive(hoverParticles, true);
}

void MechButton::OnPointerExit(Engine::Input::PointerEventData&) {
    // Not gated by isActiveHover, so objects shown before hovering was forbidden still get hidden.
    SetAllActive(hoverParticles, false);
}

void MechButton::SetDefaultParticleActive(bool isActive) {
    isActiveHover = isActive;
    SetAllActive(defaultParticles, isActive);
}

void MechButton::EnableAppearParticle() {
    SetAllActive(appearParticles, true);
}

void MechButton::SetDisableAllFx() {
    SetAllActive(appearParticles, false);
    SetDefaultParticleActive(false);
    SetAllActive(pressParticles, false);
}

void MechButton::VisitReferences(Engine::ReferenceVisitor& visit) {
    BaseMechSFX::VisitReferences(visit);
    visit(defaultParticles);
    visit(appearParticles);
    visit(hoverParticles);
    visit(pressParticles);
    visit(btn_);
}

}  // namespace Tarnwell::Scripts::UIModule
