#pragma once
// The game's screen views, built in code in the look of the board and
// entered into the asset catalog under their screen keys: "GamePlayScreenView"
// (the in-level screen: the level caption between replay and skip in the top
// band above the board) and "GameWinScreenView" (the win screen: a turning
// glow behind a star badge, confetti and the next button), and, in the
// template's layouts, "LoadingScreenView" and "HomeSimpleScreenView". Laid
// out on the 1080 x 1920 portrait canvas.
namespace Engine {
class GameObject;
}

namespace Velmora::Tappel::GameScreenTemplates {

void Register();

// The builders, for scenes that place a view directly.
void BuildGamePlayScreenView(Engine::GameObject& root);
void BuildGameWinScreenView(Engine::GameObject& root);
// The loading screen and the simple home in the template's layouts.
void BuildLoadingScreenView(Engine::GameObject& root);
void BuildHomeSimpleScreenView(Engine::GameObject& root);

}  // namespace Velmora::Tappel::GameScreenTemplates
