#pragma once
// The UI module's frame work and drawing. Created on first use (a canvas
// being enabled, a layout being marked), it registers:
// - "UI.Layout" in the layout-rebuild phase (after late update): root
//   canvases are fitted to the screen, then the pending layouts are rebuilt
//   (LayoutRebuilder);
// - three render passes (RenderSystem, ascending order):
//     WorldPassOrder 0 is the world's (cameras, sprites; not ours),
//     WorldTextPassOrder 50   world-space texts (WorldText),
//     CanvasPassOrder 100     every active canvas, sorted (Canvas.hpp),
//     GuiPassOrder 1000       immediate-mode labels (GUI.hpp), on top.
// The passes are registered again whenever the render system lost them
// (RenderSystem::ResetForTests).
#include <vector>

#include "engine/Math/Rect.hpp"
#include "engine/Render/RenderSystem.hpp"

namespace Engine::UI {

class Canvas;
class Graphic;
class GraphicRaycaster;
class WorldText;

// One graphic as the canvases draw it, in drawing order.
struct CanvasDrawItem {
    Graphic* Target = nullptr;
    // The canvas it is drawn with: a root canvas or one that overrides sorting.
    Canvas* Layer = nullptr;
    // The raycaster that answers for it; null when none.
    GraphicRaycaster* Raycaster = nullptr;
    // The canvas groups above it, combined.
    float Alpha = 1.0f;
    bool BlocksRaycasts = true;
    // The RectMask2D clips above it, in screen pixels (y up).
    bool Clipped = false;
    Engine::Rect Clip;
};

class UISystem {
public:
    static constexpr int WorldPassOrder = 0;
    static constexpr int WorldTextPassOrder = 50;
    static constexpr int CanvasPassOrder = 100;
    static constexpr int GuiPassOrder = 1000;

    static UISystem& Main();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddWorldText(WorldText* text);
    void RemoveWorldText(WorldText* text);

    // Fits the enabled root canvases to the display.
    void UpdateCanvases();
    // The graphics of the active canvases in drawing order (fitting the canvases first).
    std::vector<CanvasDrawItem> CollectDrawList();

    void DrawCanvases(Render::Renderer& renderer);
    void DrawWorldTexts(Render::Renderer& renderer);

    // Adds the render passes the render system does not have.
    void EnsurePasses();
    // Forgets the canvases, world texts, pending layouts and labels.
    void ResetForTests();

private:
    UISystem();

    std::vector<Canvas*> canvases_;
    std::vector<WorldText*> worldTexts_;
    Render::RenderSystem::PassId worldTextPass_ = 0;
    Render::RenderSystem::PassId canvasPass_ = 0;
    Render::RenderSystem::PassId guiPass_ = 0;
};

}  // namespace Engine::UI
