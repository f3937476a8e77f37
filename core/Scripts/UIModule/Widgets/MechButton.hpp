#pragma once
// Click sound and effect objects of a button: press effects on a click, hover
// effects while the pointer is over it (when allowed and the button is
// interactable), and default and appear effects switched by code. A
// MechButton always plays "btn_team_menu_select".
#include <vector>

#include "core/Scripts/UIModule/Widgets/BaseMechSFX.hpp"
#include "engine/Input/PointerEvents.hpp"
#include "engine/UI/Button.hpp"

namespace Tarnwell::Scripts::UIModule {

class MechButton : public BaseMechSFX,
                   public Engine::Input::IPointerClickHandler,
                   public Engine::Input::IPointerEnterHandler,
                   public Engine::Input::IPointerExitHandler {
public:
    static constexpr const char* ClickSound = "btn_team_menu_select";

    std::vector<Engine::Ref<Engine::GameObject>> defaultParticles;
    std::vector<Engine::Ref<Engine::GameObject>> appearParticles;
    std::vector<Engine::Ref<Engine::GameObject>> hoverParticles;
    std::vector<Engine::Ref<Engine::GameObject>> pressParticles;
    bool isActiveHover = false;

    Engine::UI::Button* Btn() const { return btn_.Get(); }

    void OnPointerClick(Engine::Input::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::Input::PointerEventData& eventData) override;
    void OnPointerExit(Engine::Input::PointerEventData& eventData) override;

    // Allows hover effects (or not) and shows (or hides) the default objects.
    void SetDefaultParticleActive(bool isActive);
    void EnableAppearParticle();
    // Hides appear, default and press objects and forbids hover effects; a
    // shown hover object stays until the pointer exits.
    void SetDisableAllFx();
    void SetActiveHover(bool flag) { isActiveHover = flag; }

    void VisitReferences(Engine::ReferenceVisitor& visit) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> btn_;
};

}  // namespace Tarnwell::Scripts::UIModule
