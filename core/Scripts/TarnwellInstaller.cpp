#include "core/Scripts/TarnwellInstaller.hpp"

#include <string>

#include "core/CoreAssets.hpp"
#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintConfig.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintServicesInstaller.hpp"
#include "core/Scripts/Models/OrrinConfig.hpp"
#include "core/Scripts/Models/PlayerState.hpp"
#include "core/Scripts/UIModule/ImageLoader/LoadImageHelper.hpp"
#include "core/Scripts/UIModule/QueueAction/GameQueueActionInstaller.hpp"
#include "core/Scripts/UIModule/ScreenFlowInstaller.hpp"
#include "core/Scripts/Utilities/ApplicationServices/ApplicationServiceInstaller.hpp"
#include "core/Scripts/Utilities/ApplicationServices/Fps.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "core/Scripts/Utilities/UserData/HandleLocalUserDataServices.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/DI/ResourceSources.hpp"
#include "engine/DI/SceneSources.hpp"
#include "engine/DI/SignalBus.hpp"

namespace Tarnwell::Scripts {

void TarnwellInstaller::InstallBindings() {
    using namespace Utilities;
    Engine::DI::DiContainer& container = Container();

    // The kit's keyed assets and configuration readers, in place before
    // anything bound here can load them; each call does nothing when start-up
    // has registered them already.
    RegisterCoreAssets();
    Models::OrrinConfig::RegisterRecordType();
    Blueprints::BlueprintConfig::RegisterRecordType();

    Engine::DI::SignalBusInstaller::Install(container);
    container.Bind<Models::OrrinConfig>()
        .FromSource(Engine::DI::ConfigFromResources<Models::OrrinConfig>(
            std::string(Models::OrrinConfig::ResourcePath)))
        .AsSingle()
        .NonLazy();
    container.Bind<AssetLibrary::IGameAssets>().To<AssetLibrary::GameAssets>().AsCached();
    container.Bind<ObjectPoolManager>().AsCached().NonLazy();
    container.BindInterfacesTo<AudioService>().AsCached().NonLazy();
    container.Bind<ILogService>().To<LogService>().AsSingle().NonLazy();
    container.Bind<IHandleUserDataServices>().To<HandleLocalUserDataServices>().AsCached();
    container.DeclareSignal<UserDataLoadedSignal>();
    container.Bind<Models::PlayerState>().AsCached();
    container.Bind<Fps>().FromSource(Engine::DI::NewComponentOnNewGameObject<Fps>()).AsCached().NonLazy();
    container.Bind<UIModule::LoadImageHelper>().AsCached();

    Blueprints::BlueprintServicesInstaller::Install(container);
    UIModule::ScreenFlowInstaller::Install(container);
    ApplicationServiceInstaller::Install(container);
    UIModule::GameQueueActionInstaller::Install(container);
}

}  // namespace Tarnwell::Scripts
