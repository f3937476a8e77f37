/*
 * Fills the project container in one pass and leaves one subscription behind that changes the ads
 * settings later. The steps of InstallBindings depend on each other: the event system resource
 * must exist before a binding names it, and the signal bus must be resolvable before the
 * remote-configuration handler subscribes. The analytics step needs only the container and the
 * three key strings held by this component.
 */
#include "game/TappelProjectContext.hpp"

#include <memory>

#include "core/Scripts/TarnwellInstaller.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SceneSources.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Input/EventSystem.hpp"
#include "engine/Scene/ReferenceVisitor.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AnalyticServices/Data/AnalyticsEventCustomizationConfig.hpp"
#include "services/ServiceImplementation/AdjustAnalyticTracker/AdjustTracker.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/FirebaseRemoteConfigMobile.hpp"
#include "services/ServiceImplementation/FireBaseRemoteConfig/RemoteConfigInitializeSucceededSignal.hpp"
#include "template/Installers/SkerrinInstaller.hpp"

namespace Velmora::Tappel {

void TappelProjectContext::RegisterResources() {
    // TappelStart::RegisterAssets calls this before the project context exists and InstallBindings
    // calls it again; the check keeps the second call from adding the prefab twice.
    if (Engine::Assets::Resources::LoadPrefab(EventSystemResource) != nullptr) return;
    Engine::Assets::Resources::AddPrefab(EventSystemResource, [](Engine::GameObject& root) {
        root.AddComponent<Engine::Input::EventSystem>();
    });
}

void TappelProjectContext::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    RegisterResources();
    Tarnwell::Scripts::TarnwellInstaller::Install(container);
    // Nothing in this class resolves the event system, so NonLazy is what asks for it to be
    // created without waiting for a first request.
    container.Bind<Engine::Input::EventSystem>()
        .FromSource(Engine::DI::ComponentInNewCopyOfResource<Engine::Input::EventSystem>(EventSystemResource))
        .AsCached()
        .NonLazy();
    Velmora::Skerrin::Skerrin::Installers::SkerrinInstaller::Install(container, ToastController.Get());
    // This resolves the signal bus at once, in the middle of installing, so whatever binds the bus
    // must have been installed above.
    ConfigureFirebaseRemoteConfig();
    RebindAnalyticsConfig();
}

void TappelProjectContext::ConfigureFirebaseRemoteConfig() {
    using ::ServiceImplementation::FireBaseRemoteConfig::FirebaseRemoteConfigMobile;
    using ::ServiceImplementation::FireBaseRemoteConfig::RemoteConfigInitializeSucceededSignal;
    Engine::DI::DiContainer* project = &Container();
    std::shared_ptr<Engine::DI::SignalBus> bus = project->Resolve<Engine::DI::SignalBus>();
    // The two services are resolved inside the handler, when the signal arrives, so neither has to
    // be bound at subscription time. The handler holds a plain pointer to the container, which
    // must still exist whenever the signal fires.
    bus->Subscribe<RemoteConfigInitializeSucceededSignal>([project](const RemoteConfigInitializeSucceededSignal&) {
        auto remoteConfig = project->Resolve<FirebaseRemoteConfigMobile>();
        auto adsConfig = project->Resolve<::Core::AdsServices::AdServicesConfig>();
        // The fallback of 10 equals the interval AdServicesConfig starts with, so falling back to
        // it on a first fetch leaves the spacing unchanged.
        adsConfig->SetInterstitialAdInterval(
            remoteConfig->GetRemoteConfigIntValue(InterstitialIntervalKey, DefaultInterstitialInterval));
    });
}

void TappelProjectContext::RebindAnalyticsConfig() {
    using ::Core::AnalyticServices::Data::AnalyticsEventCustomizationConfig;
    Engine::DI::DiContainer& container = Container();
    std::shared_ptr<AnalyticsEventCustomizationConfig> config =
        container.Instantiate<AnalyticsEventCustomizationConfig>();
    // The left side is the event name, the right side the tracker's key for it. The names differ
    // in one case: "LevelPassed" takes the level-complete key.
    config->CustomEventKeys.Add("LevelStart", levelStartAndroidKey_);
    config->CustomEventKeys.Add("LevelPassed", levelCompleteAndroidKey_);
    config->CustomEventKeys.Add("LevelFailed", levelFailedAndroidKey_);
    // The condition limits this binding to AdjustTracker; another class that asks for the same
    // configuration type is not served by it.
    container.Bind<AnalyticsEventCustomizationConfig>()
        .FromInstance(config)
        .WhenInjectedInto<::ServiceImplementation::AdjustAnalyticTracker::AdjustTracker>();
}

void TappelProjectContext::VisitReferences(Engine::ReferenceVisitor& visit) {
    // The base class reports its own references first. A new Ref field has to be visited here too,
    // or code that walks the references will not see it.
    InstallerComponent::VisitReferences(visit);
    visit(ToastController);
}

}  // namespace Velmora::Tappel
