#pragma once
// The template's own assets, built by code in the look of the puzzle: the
// flying reward coin, the praise and combo effects (world texts near the
// board), the toast view (a canvas of its own above every screen) and the
// loading screen's view.
// Registered once per run by the template's root installer; a key already in
// the catalog is kept, so a game may register its own look first.
namespace Skerrin {

// The key of the toast view template handed to the template's root installer.
inline constexpr const char* ToastViewKey = "SkerrinToastView";
// Above every screen and popup canvas.
inline constexpr int ToastSortingOrder = 1000;

void RegisterTemplateAssets();

}  // namespace Skerrin
