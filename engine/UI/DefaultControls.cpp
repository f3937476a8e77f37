/*
 * Builds ready-made UI objects, each starting from CreateUIObject except in MakeCanvas, which
 * equips an object the caller already has. Components are added and configured in code, and the
 * returned pointer is the control itself rather than its game object, save for CreateUIObject.
 */
#include "engine/UI/DefaultControls.hpp"

#include "engine/UI/CanvasScaler.hpp"
#include "engine/UI/GraphicRaycaster.hpp"
#include "engine/UI/RectTransformUtility.hpp"

namespace Engine::UI {

GameObject* DefaultControls::CreateUIObject(std::string name, Transform* parent) {
    GameObject* gameObject =
        parent ? GameObject::Create(std::move(name), parent) : GameObject::Create(std::move(name));
    // The new rect transform keeps the plain transform's pose; a UI object
    // starts at its anchors instead.
    gameObject->AddComponent<RectTransform>()->SetAnchoredPosition(Vector2::Zero());
    return gameObject;
}

Canvas* DefaultControls::CreateCanvas(std::string name, Vector2 referenceResolution,
                                      float matchWidthOrHeight) {
    GameObject* gameObject = CreateUIObject(std::move(name));
    Canvas* canvas = MakeCanvas(*gameObject, referenceResolution, matchWidthOrHeight);
    gameObject->AddComponent<GraphicRaycaster>();
    return canvas;
}

Canvas* DefaultControls::MakeCanvas(GameObject& object, Vector2 referenceResolution, float matchWidthOrHeight) {
    // CreateCanvas arrives with a rect transform already in place, while an object passed in
    // directly may still lack one.
    object.GetOrAddComponent<RectTransform>();
    auto* scaler = object.AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(referenceResolution);
    scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
    // The canvas comes last so that its first fit, made when it is enabled, already finds the
    // configured scaler. With a 1080 x 1920 reference on a 540 x 960 display that gives factor 0.5
    // and a rect of 1080 x 1920 units; without the scaler the manual factor would be used until a
    // later fit.
    return object.AddComponent<Canvas>();
}

Image* DefaultControls::CreateImage(std::string name, Transform* parent, Color color) {
    GameObject* gameObject = CreateUIObject(std::move(name), parent);
    auto* image = gameObject->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Text* DefaultControls::CreateText(std::string name, Transform* parent, std::string text, int fontSize) {
    GameObject* gameObject = CreateUIObject(std::move(name), parent);
    // CreateUIObject has just added the rect transform, so the lookup needs no null check.
    gameObject->GetComponent<RectTransform>()->SetSizeDelta({160.0f, 30.0f});
    auto* label = gameObject->AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetAlignment(Render::TextAnchor::MiddleCenter);
    return label;
}

Button* DefaultControls::CreateButton(std::string name, Transform* parent, std::string label) {
    GameObject* gameObject = CreateUIObject(std::move(name), parent);
    gameObject->GetComponent<RectTransform>()->SetSizeDelta({160.0f, 30.0f});
    gameObject->AddComponent<Image>();
    auto* button = gameObject->AddComponent<Button>();
    // With an empty label the button has no text child, so code that looks one up later must
    // expect null.
    if (!label.empty()) {
        Text* text = CreateText("Text", gameObject->GetTransform(), std::move(label));
        // Replaces the fixed 160 x 30 size from CreateText, so the label covers the button and
        // follows it when the caller resizes it.
        RectTransformUtility::Stretch(text->GetRectTransform());
    }
    return button;
}

}  // namespace Engine::UI
