/*
 * Hands the visitor the base view's references, then this view's own; a new Ref field needs a line
 * here too.
 */
#include "game/Scenes/Main/GamePlayScreenView.hpp"

#include "engine/Scene/ReferenceVisitor.hpp"

namespace Velmora::Tappel {

void GamePlayScreenView::VisitReferences(Engine::ReferenceVisitor& visit) {
    SkerrinGameplayScreen::VisitReferences(visit);
    visit(background);
    visit(textLv);
    visit(btnSetting);
    visit(backgroundTextLevel);
}

}  // namespace Velmora::Tappel
