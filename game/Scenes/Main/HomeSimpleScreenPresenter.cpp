/*
 * Runs the template's own play step, then opens the in-level screen without waiting for it to
 * finish opening.
 */
#include "game/Scenes/Main/HomeSimpleScreenPresenter.hpp"

#include "game/Scenes/Main/GamePlayScreenPresenter.hpp"

namespace Velmora::Tappel::Scenes::Main {

void HomeSimpleScreenPresenter::OnClickPlay() {
    Base::OnClickPlay();
    screenManager_.OpenScreen<GamePlayScreenPresenter>().Forget();
}

}  // namespace Velmora::Tappel::Scenes::Main
