#include "core/CoreTypes.hpp"

#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "core/Scripts/Blueprints/BlueprintTypes.hpp"
#include "core/Scripts/Models/GameVersion.hpp"
#include "core/Scripts/Models/IGameConfig.hpp"
#include "core/Scripts/Models/ILocalData.hpp"
#include "core/Scripts/Models/OrrinConfig.hpp"
#include "core/Scripts/Models/PlayerData.hpp"
#include "core/Scripts/Models/PlayerState.hpp"
#include "core/Scripts/Models/SoundSetting.hpp"
#include "core/Scripts/TarnwellInstaller.hpp"
#include "core/Scripts/UIModule/UIModuleTypes.hpp"
#include "core/Scripts/UIModule/Widgets/BaseMechSFX.hpp"
#include "core/Scripts/UIModule/Widgets/CameraStacker.hpp"
#include "core/Scripts/UIModule/Widgets/FollowLayoutElementPreferredSize.hpp"
#include "core/Scripts/UIModule/Widgets/MechButton.hpp"
#include "core/Scripts/UIModule/Widgets/MechPointerEvent.hpp"
#include "core/Scripts/UIModule/Widgets/NonDrawingGraphic.hpp"
#include "core/Scripts/UIModule/Widgets/RotateUIFollowOrientation.hpp"
#include "core/Scripts/UIModule/Widgets/SafeArea.hpp"
#include "core/Scripts/UIModule/Widgets/ScaleScreenRatio.hpp"
#include "core/Scripts/UIModule/Widgets/TextLayoutElement.hpp"
#include "core/Scripts/Utilities/ApplicationServices/ApplicationPauseSignal.hpp"
#include "core/Scripts/Utilities/ApplicationServices/ApplicationServiceInstaller.hpp"
#include "core/Scripts/Utilities/ApplicationServices/DetectRotateOrientation.hpp"
#include "core/Scripts/Utilities/ApplicationServices/Fps.hpp"
#include "core/Scripts/Utilities/ApplicationServices/GameInfoComponent.hpp"
#include "core/Scripts/Utilities/ApplicationServices/MinimizeAppService.hpp"
#include "core/Scripts/Utilities/ApplicationServices/UpdateTimeAfterFocusSignal.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "core/Scripts/Utilities/AudioService/IAudioService.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPool.hpp"
#include "core/Scripts/Utilities/ObjectPool/ObjectPoolManager.hpp"
#include "core/Scripts/Utilities/ObjectPool/StartupPool.hpp"
#include "core/Scripts/Utilities/Swipe/SwipeManager.hpp"
#include "core/Scripts/Utilities/Time/AutoCooldownTimer.hpp"
#include "core/Scripts/Utilities/Timeline/DirectorHelper.hpp"
#include "core/Scripts/Utilities/UserData/BaseHandleUserDataServices.hpp"
#include "core/Scripts/Utilities/UserData/HandleLocalUserDataServices.hpp"
#include "core/Scripts/Utilities/UserData/IHandleUserDataServices.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/Registration.hpp"

namespace Tarnwell::Scripts {

void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    using namespace Utilities;
    Engine::Reflection::ModuleBuilder module(registry, CoreModuleName);
    constexpr const char* UtilitiesNs = "Tarnwell.Scripts.Utilities";
    constexpr const char* ModelsNs = "Tarnwell.Scripts.Models";

    module.Class<TarnwellInstaller>("TarnwellInstaller", "Tarnwell.Scripts");

    module.Interface<ILogService>("ILogService", UtilitiesNs);
    module.Class<LogService>("LogService", UtilitiesNs).Interfaces<ILogService>();

    module.Interface<Models::ILocalData>("ILocalData", ModelsNs);
    module.Interface<IHandleUserDataServices>("IHandleUserDataServices", UtilitiesNs);
    module.Class<BaseHandleUserDataServices>("BaseHandleUserDataServices", UtilitiesNs)
        .Interfaces<IHandleUserDataServices>();
    module.Class<HandleLocalUserDataServices>("HandleLocalUserDataServices", UtilitiesNs)
        .Base<BaseHandleUserDataServices>();
    module.Class<UserDataLoadedSignal>("UserDataLoadedSignal", UtilitiesNs);

    module.Class<ApplicationPauseSignal>("ApplicationPauseSignal", UtilitiesNs);
    module.Class<UpdateTimeAfterFocusSignal>("UpdateTimeAfterFocusSignal", UtilitiesNs);
    module.Class<MinimizeAppService>("MinimizeAppService", UtilitiesNs);
    module.Class<ApplicationServiceInstaller>("ApplicationServiceInstaller", UtilitiesNs);
    module.Class<DetectRotateOrientation>("DetectRotateOrientation", UtilitiesNs);
    module.Class<Fps>("Fps", UtilitiesNs);
    module.Class<GameInfoComponent>("GameInfoComponent", UtilitiesNs);

    module.Class<AutoCooldownTimer>("AutoCooldownTimer", UtilitiesNs);

    module.Class<SwipeManager>("SwipeManager", UtilitiesNs);

    module.Interface<Models::IGameConfig>("IGameConfig", ModelsNs);
    module.Class<Models::OrrinConfig>("OrrinConfig", ModelsNs);
    module.Class<Models::SoundSetting>("SoundSetting", ModelsNs).Interfaces<Models::ILocalData>();
    module.Class<Models::PlayerData>("PlayerData", ModelsNs);
    module.Class<Models::PlayerState>("PlayerState", ModelsNs);

    constexpr const char* AssetLibraryNs = "Tarnwell.Scripts.AssetLibrary";
    module.Interface<AssetLibrary::IGameAssets>("IGameAssets", AssetLibraryNs);
    module.Class<AssetLibrary::GameAssets>("GameAssets", AssetLibraryNs)
        .Interfaces<AssetLibrary::IGameAssets>();

    module.Class<ObjectPool>("ObjectPool", UtilitiesNs);
    module.Class<ObjectPoolManager>("ObjectPoolManager", UtilitiesNs);
    module.Class<StartupPool>("StartupPool", UtilitiesNs);

    module.Interface<IAudioService>("IAudioService", UtilitiesNs);
    module.Class<AudioService>("AudioService", UtilitiesNs)
        .Interfaces<IAudioService, Engine::DI::IInitializable, Engine::DI::IDisposable>();

    module.Class<DirectorHelper>("DirectorHelper", UtilitiesNs);

    constexpr const char* UIModuleNs = "Tarnwell.Scripts.UIModule";
    module.Class<UIModule::ScaleScreenRatio>("ScaleScreenRatio", UIModuleNs);
    module.Class<UIModule::SafeArea>("SafeArea", UIModuleNs);
    module.Class<UIModule::RotateUIFollowOrientation>("RotateUIFollowOrientation", UIModuleNs);
    module.Class<UIModule::FollowLayoutElementPreferredSize>("FollowLayoutElementPreferredSize", UIModuleNs);
    module.Class<UIModule::TextLayoutElement>("TextLayoutElement", UIModuleNs);
    module.Class<UIModule::NonDrawingGraphic>("NonDrawingGraphic", UIModuleNs);
    module.Class<UIModule::CameraStacker>("CameraStacker", UIModuleNs);
    module.Class<UIModule::BaseMechSFX>("BaseMechSFX", UIModuleNs);
    module.Class<UIModule::MechButton>("MechButton", UIModuleNs).Base<UIModule::BaseMechSFX>();
    module.Class<UIModule::MechPointerEvent>("MechPointerEvent", UIModuleNs).Base<UIModule::BaseMechSFX>();
    UIModule::RegisterTypes(registry);

    Blueprints::RegisterBlueprintTypes(module);
}

}  // namespace Tarnwell::Scripts
