// What the ads installer puts into a container.
#include <gtest/gtest.h>

#include <memory>

#include "core/CoreTypes.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"
#include "services/Core/AdsServices/IAdLoadService.hpp"
#include "services/Core/AdsServices/PreloadAdService.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "services/ServiceImplementation/AdsServices/AdRevenueTracker/IAdRevenueTracker.hpp"
#include "services/ServiceImplementation/AdsServices/AdServiceInstaller.hpp"
#include "services/ServiceImplementation/AdsServices/Signal/AppStateChangeSignal.hpp"
#include "services/ServicesModule.hpp"

namespace AdServiceInstallerTest {
namespace {

using namespace Core::AdsServices;
namespace AdsImpl = ServiceImplementation::AdsServices;

// Installs the ads bindings into a fresh container, next to a signal bus and a log service, starts
// it and checks what can be resolved. The type registry is filled first because the container is
// created from it, and the headless engine supplies the console whose messages are compared. The
// checks then go from bound interfaces to interfaces with no binding, and end with ad signals
// fired through the container's own bus.
TEST(AdServiceInstaller, BindsThePlaceholdersThePreloaderAndEveryAdSignal) {
    Engine::Reflection::TypeRegistry registry;
    Engine::Testing::HeadlessEngine engine;
    Engine::RegisterTypes(registry);
    Tarnwell::Scripts::RegisterTypes(registry);
    Core::RegisterTypes(registry);

    auto container = Engine::DI::DiContainer::Create(registry);
    Engine::DI::SignalBusInstaller::Install(*container);
    container->Bind<Tarnwell::Scripts::Utilities::ILogService>()
        .To<Tarnwell::Scripts::Utilities::LogService>()
        .AsSingle();
    AdsImpl::AdServiceInstaller::Install(*container);
    container->Start();

    // The preloader started with the container: its first pass ran at once.
    EXPECT_EQ(engine.Console().Messages(), std::vector<std::string>{"load ads interval"});

    auto config = container->Resolve<AdServicesConfig>();
    // Two resolves that give the same pointer show one shared configuration, so a change made
    // through it reaches its other users.
    EXPECT_EQ(config.get(), container->Resolve<AdServicesConfig>().get());
    EXPECT_NE(std::dynamic_pointer_cast<DummyAdServiceIml>(container->Resolve<IAdServices>()), nullptr);
    EXPECT_EQ(container->TryResolve<DummyAdServiceIml>(), nullptr);  // by its interfaces only
    EXPECT_NE(std::dynamic_pointer_cast<DummyAOAAdServiceIml>(container->Resolve<IAOAAdService>()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DummyIBackFillService>(container->Resolve<IBackFillAdsService>()),
              nullptr);
    EXPECT_NE(container->Resolve<PreloadAdService>(), nullptr);

    // Nothing answers these: their consumers get empty lists.
    EXPECT_TRUE(container->ResolveAll<IMRECAdService>().empty());
    EXPECT_TRUE(container->ResolveAll<INativeAdsService>().empty());
    EXPECT_TRUE(container->ResolveAll<IAdLoadService>().empty());
    EXPECT_TRUE(container->ResolveAll<AdsImpl::AdRevenueTracker::IAdRevenueTracker>().empty());

    // Every signal is declared: firing one needs no subscriber.
    auto bus = container->Resolve<Engine::DI::SignalBus>();
    int fired = 0;
    // The lambda is a template, so the constexpr test is decided for each signal type and the
    // branch not taken is dropped. A signal that takes one string is therefore never compiled
    // against the two-string call.
    Signals::ForEachAdSignal([&]<class TSignal>() {
        if constexpr (std::is_constructible_v<TSignal, std::string, std::string>)
            bus->Fire(TSignal{"SkipLevel", "no fill"});
        else
            bus->Fire(TSignal{"SkipLevel"});
        ++fired;
    });
    // A signal added to or removed from ForEachAdSignal changes this count, so the number has to
    // move with the list.
    EXPECT_EQ(fired, 36);
    // This signal is fired apart from the ad signal list, so it is not among the 36.
    bus->Fire(AdsImpl::Signal::AppStateChangeSignal{true});

    container->End();
}

}  // namespace
}  // namespace AdServiceInstallerTest
