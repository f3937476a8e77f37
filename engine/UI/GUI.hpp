#pragma once
// Immediate-mode labels, for debug overlays: call GUI::Label from a
// component's OnGUI, every frame the label should show. The labels of a frame
// are drawn once, on top of everything (UISystem::GuiPassOrder), in the order
// they were asked for.
//
// Rectangles are in screen pixels with the origin at the top-left corner and
// y down (the immediate-mode convention, unlike the canvases).
#include <string>
#include <string_view>

#include "engine/Math/Color.hpp"
#include "engine/Math/Rect.hpp"
#include "engine/Render/Renderer.hpp"

namespace Engine::UI {

struct GUIStyle {
    Render::TextAnchor Alignment = Render::TextAnchor::UpperLeft;
    int FontSize = 14;  // pixels per em; 0 or less means 14
    Render::FontStyle FontStyle = Render::FontStyle::Regular;
    Color TextColor = Color::White();
    bool WordWrap = false;
};

class GUI {
public:
    static void Label(const Engine::Rect& position, std::string_view text);
    static void Label(const Engine::Rect& position, std::string_view text, const GUIStyle& style);

    // The labels waiting to be drawn.
    static int PendingLabelCount();
    // Draws the pending labels and forgets them (the GUI pass).
    static void DrawLabels(Render::Renderer& renderer);
    static void ResetForTests();
};

}  // namespace Engine::UI
