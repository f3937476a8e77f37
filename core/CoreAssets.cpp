#include "core/CoreAssets.hpp"

#include "core/Scripts/UIModule/ImageLoader/LoadImageHelper.hpp"
#include "core/Scripts/UIModule/NotificationPopup/NotificationPopupUIView.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Assets/SpriteAssets.hpp"
#include "engine/Audio/AudioSource.hpp"
#include "engine/Render/Color32.hpp"
#include "engine/Render/Shape.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/UI/Image.hpp"

namespace Tarnwell::Scripts {

namespace {

// The image loader's placeholder and loading icon, drawn as vector shapes.
void RegisterImageLoaderAssets() {
    using Engine::Assets::AssetCatalog;
    using Engine::Render::ShapeKind;
    using Engine::Render::ShapeStyle;
    if (!AssetCatalog::Contains(UIModule::LoadImageHelper::NoneTextureKey))
        Engine::Assets::SpriteAssets::AddShape(
            UIModule::LoadImageHelper::NoneTextureKey,
            ShapeStyle{ShapeKind::RoundedRectangle, {200, 200, 200, 255}, 8.0f, 4.0f, {150, 150, 150, 255}},
            64, 64);
    if (AssetCatalog::Contains(UIModule::LoadImageHelper::LoadingIconKey)) return;
    AssetCatalog::AddPrefab(UIModule::LoadImageHelper::LoadingIconKey, [](Engine::GameObject& root) {
        auto* rect = root.GetOrAddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({48, 48});
        auto* image = root.AddComponent<Engine::UI::Image>();
        image->SetSprite(Engine::Render::Sprite::CreateShape(
            ShapeStyle{ShapeKind::Circle, {255, 255, 255, 0}, 0.0f, 6.0f, {255, 255, 255, 255}}, 48, 48));
    });
}

}  // namespace

void RegisterCoreAssets() {
    using Engine::Assets::AssetCatalog;
    if (!AssetCatalog::Contains(Utilities::AudioService::AudioSourceKey))
        AssetCatalog::AddPrefab(Utilities::AudioService::AudioSourceKey, [](Engine::GameObject& root) {
            root.AddComponent<Engine::Audio::AudioSource>();
        });
    if (!AssetCatalog::Contains(UIModule::NotificationPopupUIView::TemplateKey))
        UIModule::NotificationPopupUIView::RegisterTemplate();
    RegisterImageLoaderAssets();
}

}  // namespace Tarnwell::Scripts
