#pragma once
// Building UI by code: view templates, screens and test scenes.
//
//     auto* canvas = UI::DefaultControls::CreateCanvas("Canvas", {1080, 1920}, 1.0f);
//     auto* play = UI::DefaultControls::CreateButton("Play", canvas->GetTransform(), "Play");
//     play->GetRectTransform()->SetSizeDelta({400, 120});
//     play->OnClick().AddListener([] { ... });
//
// Each object gets a rect transform; positions and sizes are then set on it.
#include <string>

#include "engine/Math/Vector2.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Canvas.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"

namespace Engine::UI {

class DefaultControls {
public:
    // An object with a rect transform under parent (at the scene root when null;
    // inside a template when parent belongs to one), at its anchors (anchored
    // position zero).
    static GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);
    // A root canvas with a scaler scaling referenceResolution to the screen
    // (match 0: follow the width, 1: the height) and a graphic raycaster.
    static Canvas* CreateCanvas(std::string name, Vector2 referenceResolution = {1080.0f, 1920.0f},
                                float matchWidthOrHeight = 0.0f);
    // The same canvas and scaler on an object that exists (a template's root),
    // without the raycaster: for layers that take no taps.
    static Canvas* MakeCanvas(GameObject& object, Vector2 referenceResolution = {1080.0f, 1920.0f},
                              float matchWidthOrHeight = 0.0f);
    // An image in a colour (white by default), 100 x 100.
    static Image* CreateImage(std::string name, Transform* parent, Color color = Color::White());
    // A text, 160 x 30, middle-centre aligned.
    static Text* CreateText(std::string name, Transform* parent, std::string text = {}, int fontSize = 14);
    // A button on a white image (its target graphic), 160 x 30, with a child
    // "Text" stretched over it holding label (no child when label is empty).
    static Button* CreateButton(std::string name, Transform* parent, std::string label = {});
};

}  // namespace Engine::UI
