#pragma once
// The win screen: a spinning glow behind the praise, the win effect and the
// next button. Its template "GameWinScreenView" is built in code
// (GameScreenTemplates).
#include "core/Scripts/UIModule/BaseView.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/UI/Button.hpp"

namespace Velmora::Tappel {

class GameWinScreenView : public Tarnwell::Scripts::UIModule::BaseView {
public:
    Engine::Ref<Engine::UI::Button> btnNext;
    // Turns for as long as the screen is shown.
    Engine::Ref<Engine::GameObject> glow;
    // Holds the win effect; shown again at every opening so the effect restarts.
    Engine::Ref<Engine::GameObject> vfxWin;


    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

}  // namespace Velmora::Tappel
