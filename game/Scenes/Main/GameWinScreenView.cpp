/*
 * Visits the base view's references before the three of this screen; a new Ref field belongs here
 * too.
 */
#include "game/Scenes/Main/GameWinScreenView.hpp"

#include "engine/Scene/ReferenceVisitor.hpp"

namespace Velmora::Tappel {

void GameWinScreenView::VisitReferences(Engine::ReferenceVisitor& visit) {
    BaseView::VisitReferences(visit);
    visit(btnNext);
    visit(glow);
    visit(vfxWin);
}

}  // namespace Velmora::Tappel
