#include "core/CoreAssets.hpp"

#include "core/Scripts/UIModule/NotificationPopup/NotificationPopupUIView.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Audio/AudioSource.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Tarnwell::Scripts {

void RegisterCoreAssets() {
    using Engine::Assets::AssetCatalog;
    if (!AssetCatalog::Contains(Utilities::AudioService::AudioSourceKey))
        AssetCatalog::AddPrefab(Utilities::AudioService::AudioSourceKey, [](Engine::GameObject& root) {
            root.AddComponent<Engine::Audio::AudioSource>();
        });
    if (!AssetCatalog::Contains(UIModule::NotificationPopupUIView::TemplateKey))
        UIModule::NotificationPopupUIView::RegisterTemplate();
}

}  // namespace Tarnwell::Scripts
