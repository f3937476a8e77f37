/*
 * Fills the class registry with the template's types in one pass: one function makes one module
 * builder and everything else writes through it. Whole groups such as blueprints, models, signals,
 * scenes and installers are handed that builder and add their own entries, while single services
 * are entered here one by one. The order of the statements is the order of the entries, so moving
 * a line moves its class in the registry. The template's own interfaces stand ahead of the classes
 * that list them, and a base class ahead of the class derived from it.
 */
#include "template/TemplateTypes.hpp"

#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/Registration.hpp"
#include "template/Blueprints/TemplateBlueprintTypes.hpp"
#include "template/Installers/SkerrinLocalDataInstaller.hpp"
#include "template/Installers/TemplateInstallerTypes.hpp"
#include "template/Models/Controllers/TemplateControllerTypes.hpp"
#include "template/Models/TemplateModelTypes.hpp"
#include "template/Scenes/TemplateSceneTypes.hpp"
#include "template/Services/CreativeService.hpp"
#include "template/Services/IInternetService.hpp"
#include "template/Services/IVibrate.hpp"
#include "template/Services/InternetService.hpp"
#include "template/Services/NotificationTypes.hpp"
#include "template/Services/Rewards/SkerrinRewardTypes.hpp"
#include "template/Services/SkerrinAnalyticHandler.hpp"
#include "template/Services/SkerrinAnimationHelper.hpp"
#include "template/Services/SkerrinDailyRewardService.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"
#include "template/Services/SkerrinHandleSoundWhenOpenAdsServices.hpp"
#include "template/Services/SkerrinIapServices.hpp"
#include "template/Services/SkerrinScreenShowServices.hpp"
#include "template/Services/SkerrinSoundServices.hpp"
#include "template/Services/SkerrinVFXSpawnService.hpp"
#include "template/Services/SkerrinVibrateServices.hpp"
#include "template/Services/ToastController.hpp"
#include "template/Signals/TemplateSignalTypes.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/AnalyticEventsTypes.hpp"
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"
#include "template/UserData/UserDataManager.hpp"
#include "template/Utils/CountryFlags.hpp"
#include "template/Utils/TemplateUtilsTypes.hpp"

namespace Skerrin {

void RegisterTypes(Engine::Reflection::TypeRegistry& registry) {
    // One builder serves the whole function; passing it to each group keeps their entries under
    // the module name "Skerrin" without repeating that name.
    Engine::Reflection::ModuleBuilder module(registry, TemplateModuleName());
    // The blueprint group also takes the registry itself next to the builder; the groups after it
    // get the builder alone.
    Velmora::Skerrin::Skerrin::Blueprints::RegisterTemplateBlueprintTypes(module, registry);
    Velmora::Skerrin::Skerrin::Models::RegisterTemplateModelTypes(module);
    Velmora::Skerrin::Skerrin::Models::Controllers::RegisterTemplateControllerTypes(module);
    Velmora::Skerrin::Skerrin::Signals::RegisterTemplateSignalTypes(module);
    // The two strings are the name and the namespace of the entry. They are plain text that the
    // compiler does not compare with the C++ type, so renaming or moving the class has to be
    // carried over here by hand.
    module.Class<Velmora::Skerrin::Skerrin::Services::SkerrinSoundServices>(
        "SkerrinSoundServices", "Velmora.Skerrin.Skerrin.Services");

    using namespace Velmora::Skerrin::Skerrin;
    // The short names from here on resolve through the using directive above, which treats them as
    // if they stood in the global namespace. A namespace called Services declared inside ::Skerrin
    // would be found first and hide them.
    module.Interface<Services::IInternetService>("IInternetService", "Velmora.Skerrin.Skerrin.Services");
    // The interfaces are listed by hand because C++ offers no way to enumerate a class's bases;
    // one added to the class later has to be added here as well.
    module.Class<Services::InternetService>("InternetService", "Velmora.Skerrin.Skerrin.Services")
        .Interfaces<Services::IInternetService, Engine::DI::IInitializable>();
    module.Class<Services::SkerrinFlyingAnimationController>("SkerrinFlyingAnimationController",
                                                             "Velmora.Skerrin.Skerrin.Services");
    module.Class<Services::SkerrinVFXSpawnService>("SkerrinVFXSpawnService", "Velmora.Skerrin.Skerrin.Services");
    module.Class<Services::ToastController>("ToastController", "Velmora.Skerrin.Skerrin.Services");
    module.Class<Services::SkerrinAnimationHelper>("SkerrinAnimationHelper", "Velmora.Skerrin.Skerrin.Services");
    Services::RegisterRewardTypes(module);
    module.Class<Utils::CountryFlags>("CountryFlags", "Velmora.Skerrin.Skerrin.Utils");
    module.Class<Utils::Demo>("Demo", "Velmora.Skerrin.Skerrin.Utils");
    Utils::RegisterTemplateUtilsTypes(module);
    ThirdPartyServices::AnalyticEvents::RegisterAnalyticEventsTypes(module);
    Services::RegisterNotificationTypes(module);
    module.Interface<Services::IVibrate>("IVibrate", "Velmora.Skerrin.Skerrin.Services");
    module.Class<Services::SkerrinVibrateServices>("SkerrinVibrateServices", "Velmora.Skerrin.Skerrin.Services")
        .Interfaces<Services::IVibrate>();
    module.Class<Services::SkerrinHandleSoundWhenOpenAdsServices>("SkerrinHandleSoundWhenOpenAdsServices",
                                                                   "Velmora.Skerrin.Skerrin.Services");
    module.Class<Services::SkerrinAnalyticHandler>("SkerrinAnalyticHandler", "Velmora.Skerrin.Skerrin.Services")
        .Interfaces<Engine::DI::IInitializable, Engine::DI::IDisposable>();
    constexpr const char* ThirdPartyNs = "Velmora.Skerrin.Skerrin.ThirdPartyServices";
    // Entered before the creative variant, whose entry names this class as its base and lists no
    // interfaces of its own.
    module.Class<ThirdPartyServices::SkerrinAdServiceWrapper>("SkerrinAdServiceWrapper", ThirdPartyNs)
        .Interfaces<Engine::DI::IInitializable>();
    // Bound by no installer: a footage build binds it in the facade's place.
    module.Class<ThirdPartyServices::SkerrinAdServiceWrapperCreative>("SkerrinAdServiceWrapperCreative", ThirdPartyNs)
        .Base<ThirdPartyServices::SkerrinAdServiceWrapper>();
    module.Interface<Services::ISkerrinScreenShow>("ISkerrinScreenShow", "Velmora.Skerrin.Skerrin.Services");
    // Carries the same abstract mark that keeps discovery from binding BaseAnalyticEventFactory,
    // so a concrete screen show needs an entry of its own.
    module.Class<Services::SkerrinBaseScreenShow>("SkerrinBaseScreenShow", "Velmora.Skerrin.Skerrin.Services")
        .Interfaces<Services::ISkerrinScreenShow>()
        .Abstract();
    module.Class<Services::SkerrinScreenShowServices>("SkerrinScreenShowServices", "Velmora.Skerrin.Skerrin.Services")
        .Interfaces<Engine::DI::IInitializable, Engine::DI::IDisposable>();
    module.Class<Services::CreativeService>("CreativeService", "Velmora.Skerrin.Skerrin.Services")
        .Interfaces<Engine::DI::ITickable>();
    // Bound by no installer of this configuration.
    module.Class<Services::SkerrinIapServices>("SkerrinIapServices", "Velmora.Skerrin.Skerrin.Services")
        .Interfaces<Engine::DI::IInitializable, Engine::DI::IDisposable>();
    // Bound by no installer of this configuration.
    module.Class<Services::SkerrinDailyRewardService>("SkerrinDailyRewardService", "Velmora.Skerrin.Skerrin.Services")
        .Interfaces<Engine::DI::IInitializable>();
    Scenes::RegisterTemplateSceneTypes(module);
    module.Class<UserData::UserDataManager>("UserDataManager", "Velmora.Skerrin.Skerrin.UserData");
    module.Class<Installers::SkerrinLocalDataInstaller>("SkerrinLocalDataInstaller",
                                                        "Velmora.Skerrin.Skerrin.Installers");
    // Installers come last, after the services, models and scenes entered above.
    Installers::RegisterTemplateInstallerTypes(module);
}

}  // namespace Skerrin
