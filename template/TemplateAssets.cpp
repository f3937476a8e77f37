#include "template/TemplateAssets.hpp"

#include <string>
#include <utility>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Render/Color32.hpp"
#include "engine/Render/Font.hpp"
#include "engine/Render/Shape.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Render/TextLayout.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/UI/Canvas.hpp"
#include "engine/UI/CanvasScaler.hpp"
#include "engine/UI/DefaultControls.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "engine/UI/WorldText.hpp"
#include "template/Scenes/Loading/SkerrinLoadingScreenView.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"
#include "template/Services/ToastController.hpp"

namespace Skerrin {

namespace {

using Engine::Assets::AssetCatalog;
using Engine::Render::Color32;
using Engine::Render::ShapeKind;
using Engine::Render::ShapeStyle;

// The puzzle's palette (the board's cells and background).
constexpr Color32 CoinGold{255, 196, 54, 255};
constexpr Color32 CoinRim{196, 128, 18, 255};
constexpr Color32 CoinShine{255, 236, 150, 255};
constexpr Color32 PraiseYellow{255, 196, 54, 255};
constexpr Color32 PraiseRed{239, 71, 86, 255};
constexpr Color32 PraiseShade{27, 31, 58, 230};
constexpr Color32 ToastPanel{27, 31, 58, 235};
constexpr Color32 ToastEdge{88, 166, 255, 255};
constexpr Color32 ToastText{246, 243, 236, 255};

constexpr float FlyingCoinSize = 72.0f;
constexpr float ReferenceWidth = 1080.0f;
constexpr float ReferenceHeight = 1920.0f;
constexpr float ToastWidth = 760.0f;
constexpr float ToastHeight = 120.0f;
constexpr float ToastMargin = 280.0f;

Engine::Color ToColor(Color32 c) {
    return Engine::Color::FromBytes(c.R, c.G, c.B, c.A);
}

Engine::UI::Image* AddShapeImage(Engine::GameObject& object, const ShapeStyle& style, float width, float height) {
    object.GetOrAddComponent<Engine::RectTransform>()->SetSizeDelta({width, height});
    auto* image = object.AddComponent<Engine::UI::Image>();
    image->SetSprite(Engine::Render::Sprite::CreateShape(style, width, height));
    // Decoration never catches a tap meant for the screen below.
    image->SetRaycastTarget(false);
    return image;
}

void BuildFlyingCoin(Engine::GameObject& root) {
    AddShapeImage(root, ShapeStyle{ShapeKind::Circle, CoinGold, 0.0f, 7.0f, CoinRim}, FlyingCoinSize, FlyingCoinSize);
    auto* shine = Engine::GameObject::Create("Shine", root.GetTransform());
    AddShapeImage(*shine, ShapeStyle{ShapeKind::Circle, CoinShine}, FlyingCoinSize * 0.28f, FlyingCoinSize * 0.28f);
    shine->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
        {-FlyingCoinSize * 0.16f, FlyingCoinSize * 0.16f});
}

Engine::UI::WorldText* AddWorldText(Engine::GameObject& object, const std::string& text, Color32 color,
                                    int fontSize) {
    auto* label = object.AddComponent<Engine::UI::WorldText>();
    label->SetText(text);
    label->SetColor(ToColor(color));
    label->SetFontSize(fontSize);
    label->SetFontStyle(Engine::Render::FontStyle::Bold);
    label->SetAlignment(Engine::Render::TextAnchor::MiddleCenter);
    return label;
}

// A bold word over a dark drop shade, about two cells wide.
AssetCatalog::PrefabBuilder PraiseEffect(std::string word, Color32 color, int fontSize) {
    return [word = std::move(word), color, fontSize](Engine::GameObject& root) {
        auto* shade = Engine::GameObject::Create("Shade", root.GetTransform());
        shade->GetTransform()->SetLocalPosition({0.05f, -0.05f, 0.0f});
        AddWorldText(*shade, word, PraiseShade, fontSize);
        auto* face = Engine::GameObject::Create("Face", root.GetTransform());
        AddWorldText(*face, word, color, fontSize);
    };
}

Engine::RectTransform* Anchored(Engine::GameObject* object, Engine::Vector2 anchor, Engine::Vector2 position) {
    auto* rect = object->GetComponent<Engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition(position);
    return rect;
}

void BuildToastView(Engine::GameObject& root) {
    root.GetOrAddComponent<Engine::RectTransform>();
    auto* scaler = root.AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({ReferenceWidth, ReferenceHeight});
    scaler->SetMatchWidthOrHeight(0.0f);
    root.AddComponent<Engine::UI::Canvas>()->SetSortingOrder(ToastSortingOrder);
    auto* toast = root.AddComponent<Velmora::Skerrin::Skerrin::Services::ToastController>();

    using Engine::UI::DefaultControls;
    auto* bottom = DefaultControls::CreateUIObject("BottomObj", root.GetTransform());
    Anchored(bottom, {0.5f, 0.0f}, {0.0f, ToastMargin});
    auto* top = DefaultControls::CreateUIObject("TopObj", root.GetTransform());
    Anchored(top, {0.5f, 1.0f}, {0.0f, -ToastMargin});
    auto* center = DefaultControls::CreateUIObject("CenterObj", root.GetTransform());
    Anchored(center, {0.5f, 0.5f}, {0.0f, 0.0f});

    auto* panel = DefaultControls::CreateUIObject("ToastObj", bottom->GetTransform());
    AddShapeImage(*panel, ShapeStyle{ShapeKind::RoundedRectangle, ToastPanel, 36.0f, 4.0f, ToastEdge}, ToastWidth,
                  ToastHeight);
    auto* text = DefaultControls::CreateText("TxtToast", panel->GetTransform(), "", 44);
    text->GetRectTransform()->SetSizeDelta({ToastWidth - 60.0f, ToastHeight - 20.0f});
    text->SetColor(ToColor(ToastText));
    text->SetFontStyle(Engine::Render::FontStyle::Bold);
    text->SetRaycastTarget(false);
    panel->SetActive(false);

    toast->bottomObj = bottom;
    toast->topObj = top;
    toast->centerObj = center;
    toast->toastObj = panel;
    toast->txtToast = text;
}

void AddPrefabOnce(const std::string& key, AssetCatalog::PrefabBuilder builder) {
    if (!AssetCatalog::Contains(key)) AssetCatalog::AddPrefab(key, std::move(builder));
}

}  // namespace

void RegisterTemplateAssets() {
    AddPrefabOnce(Velmora::Skerrin::Skerrin::Services::SkerrinFlyingAnimationController::DefaultItemKey,
                  BuildFlyingCoin);
    AddPrefabOnce("amazing", PraiseEffect("Amazing!", PraiseYellow, 64));
    AddPrefabOnce("perfect", PraiseEffect("Perfect!", PraiseRed, 64));
    AddPrefabOnce("toohot", PraiseEffect("Too hot!", PraiseRed, 64));
    AddPrefabOnce("youregood", PraiseEffect("You're good!", PraiseYellow, 56));
    AddPrefabOnce("x2", PraiseEffect("x2", PraiseYellow, 80));
    AddPrefabOnce("x3", PraiseEffect("x3", PraiseRed, 88));
    AddPrefabOnce("x4", PraiseEffect("x4", PraiseRed, 96));
    AddPrefabOnce(ToastViewKey, BuildToastView);
    AddPrefabOnce(Velmora::Skerrin::Skerrin::Scenes::Loading::SkerrinLoadingScreenView::TemplateKey,
                  Velmora::Skerrin::Skerrin::Scenes::Loading::SkerrinLoadingScreenView::BuildTemplate);
}

}  // namespace Skerrin
