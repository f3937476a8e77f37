#include "core/Scripts/Utilities/ApplicationServices/GameInfoComponent.hpp"

#include <string>

#include "core/Scripts/Models/GameVersion.hpp"

namespace Tarnwell::Scripts::Utilities {

void GameInfoComponent::Start() {
    gameInfoText = GetComponent<Engine::UI::Text>();
    if (gameInfoText) gameInfoText->SetText(std::string(Models::GameVersion::FullInfo()));
    GetGameObject()->SetActive(false);
}

}  // namespace Tarnwell::Scripts::Utilities
