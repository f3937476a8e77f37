#include "template/TemplateAssets.hpp"

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Render/Color32.hpp"
#include "engine/Render/Shape.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/UI/Image.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"

namespace Skerrin {

namespace {

using Engine::Assets::AssetCatalog;
using Engine::Render::Color32;
using Engine::Render::ShapeKind;
using Engine::Render::ShapeStyle;

// The coin of the coin counter: gold with a darker rim and a small shine.
constexpr Color32 CoinGold{255, 196, 54, 255};
constexpr Color32 CoinRim{196, 128, 18, 255};
constexpr Color32 CoinShine{255, 236, 150, 255};
constexpr float FlyingCoinSize = 72.0f;

Engine::UI::Image* AddShapeImage(Engine::GameObject& object, const ShapeStyle& style, float width, float height) {
    object.GetOrAddComponent<Engine::RectTransform>()->SetSizeDelta({width, height});
    auto* image = object.AddComponent<Engine::UI::Image>();
    image->SetSprite(Engine::Render::Sprite::CreateShape(style, width, height));
    // Decoration never catches a tap meant for the screen below.
    image->SetRaycastTarget(false);
    return image;
}

void BuildFlyingCoin(Engine::GameObject& root) {
    AddShapeImage(root, ShapeStyle{ShapeKind::Circle, CoinGold, 0.0f, 7.0f, CoinRim}, FlyingCoinSize,
                  FlyingCoinSize);
    auto* shine = Engine::GameObject::Create("Shine", root.GetTransform());
    AddShapeImage(*shine, ShapeStyle{ShapeKind::Circle, CoinShine}, FlyingCoinSize * 0.28f, FlyingCoinSize * 0.28f);
    shine->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-FlyingCoinSize * 0.16f, FlyingCoinSize * 0.16f});
}

void AddPrefabOnce(const char* key, AssetCatalog::PrefabBuilder builder) {
    if (!AssetCatalog::Contains(key)) AssetCatalog::AddPrefab(key, std::move(builder));
}

}  // namespace

void RegisterTemplateAssets() {
    AddPrefabOnce(Velmora::Skerrin::Skerrin::Services::SkerrinFlyingAnimationController::DefaultItemKey,
                  BuildFlyingCoin);
}

}  // namespace Skerrin
