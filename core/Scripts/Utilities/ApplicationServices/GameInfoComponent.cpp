/*
 * Start fills in the text before deactivating the object, so the stamp is already there when
 * something activates it again.
 */
#include "core/Scripts/Utilities/ApplicationServices/GameInfoComponent.hpp"

#include <string>

#include "core/Scripts/Models/GameVersion.hpp"

namespace Tarnwell::Scripts::Utilities {

void GameInfoComponent::Start() {
    gameInfoText_ = GetComponent<Engine::UI::Text>();
    if (gameInfoText_) gameInfoText_->SetText(std::string(Models::GameVersion::FullInfo()));
    GetGameObject()->SetActive(false);
}

}  // namespace Tarnwell::Scripts::Utilities
