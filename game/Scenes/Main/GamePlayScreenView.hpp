#pragma once
// The in-level screen over the board: the template's in-level view (home,
// replay, skip, coin counter, level text; each optional) with the game's
// level caption `textLv` and the pieces its template lays out. The view sits
// in the main scene as "GamePlayScreenView"; its template is built in code
// (GameScreenTemplates).
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Scene/Transform.hpp"
#include "engine/UI/Text.hpp"
#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreen.hpp"

namespace Velmora::Tappel {

class GamePlayScreenView : public Velmora::Skerrin::Skerrin::Scenes::Main::SkerrinGameplayScreen {
public:
    Engine::Ref<Engine::Transform> background;
    // "Level N".
    Engine::Ref<Engine::UI::Text> textLv;
    Engine::Ref<Engine::GameObject> btnSetting;
    Engine::Ref<Engine::GameObject> backgroundTextLevel;

    void VisitReferences(Engine::ReferenceVisitor& visit) override;
};

}  // namespace Velmora::Tappel
