#pragma once
// The game's two scenes, registered as scene builders and asset keys:
// "0.LoadingScene", opened first (the loading screen over the game's
// background), and "1.MainScene" (the camera on the board, the in-level
// screen). Each carries its root canvas with the show, closed and overlay
// roots, its in-scene view and a scene context with its installer.
namespace Velmora::Tappel::GameScenes {

inline constexpr const char* LoadingScene = "0.LoadingScene";
inline constexpr const char* MainScene = "1.MainScene";

// Registers both scenes; does nothing when they are registered.
void Register();

}  // namespace Velmora::Tappel::GameScenes
