#include "core/KitServiceTypes.hpp"

#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "core/Scripts/Utilities/AudioService/IAudioService.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPool.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "core/Scripts/Utilities/ObjectPool/StartupPool.hpp"
#include "engine/DI/Lifecycle.hpp"

namespace Tarnwell::Scripts {

void RegisterKitServiceTypes(Engine::Reflection::ModuleBuilder& module) {
    constexpr const char* AssetLibraryNs = "Tarnwell.Scripts.AssetLibrary";
    constexpr const char* UtilitiesNs = "Tarnwell.Scripts.Utilities";

    module.Interface<AssetLibrary::IGameAssets>("IGameAssets", AssetLibraryNs);
    module.Class<AssetLibrary::GameAssets>("GameAssets", AssetLibraryNs).Interfaces<AssetLibrary::IGameAssets>();

    module.Class<Utilities::ObjectPool>("ObjectPool", UtilitiesNs);
    module.Class<Utilities::ObjectPoolManager>("ObjectPoolManager", UtilitiesNs);
    module.Class<Utilities::StartupPool>("StartupPool", UtilitiesNs);

    module.Interface<Utilities::IAudioService>("IAudioService", UtilitiesNs);
    module.Class<Utilities::AudioService>("AudioService", UtilitiesNs)
        .Interfaces<Utilities::IAudioService, Engine::DI::IInitializable, Engine::DI::IDisposable>();
}

}  // namespace Tarnwell::Scripts
