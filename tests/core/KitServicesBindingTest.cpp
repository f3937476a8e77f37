// The asset library, the object pool manager and the audio service bound the
// way the kit's root installer binds them.
#include <gtest/gtest.h>

#include <memory>

#include "core/CoreTypes.hpp"
#include "core/Scripts/AssetLibrary/GameAssets.hpp"
#include "core/Scripts/Utilities/AudioService/AudioService.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/Audio/SoundManager.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Testing/HeadlessEngine.hpp"

namespace KitServicesBindingTest {
namespace {

using namespace Tarnwell::Scripts;
using namespace Tarnwell::Scripts::Utilities;

TEST(KitServicesBinding, EagerPoolAndAudioTheAudioServiceOnlyThroughItsInterfaces) {
    Engine::Reflection::TypeRegistry registry;  // outlives the container
    Engine::Testing::HeadlessEngine engine;
    Engine::RegisterTypes(registry);
    Tarnwell::Scripts::RegisterTypes(registry);

    // Kept by the test and bound as an instance below, so a change made here reaches the service.
    auto setting = std::make_shared<Models::SoundSetting>();
    auto container = Engine::DI::DiContainer::Create(registry);
    Engine::DI::SignalBusInstaller::Install(*container);
    container->Bind<AssetLibrary::IGameAssets>().To<AssetLibrary::GameAssets>().AsCached();
    // NonLazy creates the manager during Start, without anyone resolving it.
    container->Bind<ObjectPoolManager>().AsCached().NonLazy();
    // Binds the interfaces but not the class itself, which is why resolving AudioService directly
    // gives null further down.
    container->BindInterfacesTo<AudioService>().AsCached().NonLazy();
    container->Bind<ILogService>().To<LogService>().AsSingle().NonLazy();
    container->Bind<Models::SoundSetting>().FromInstance(setting).AsSingle();
    container->DeclareSignal<UserDataLoadedSignal>();
    container->Start();

    // Nothing has been resolved yet, so these instances can only come from the container's start.
    ASSERT_NE(ObjectPoolManager::Instance(), nullptr);
    ASSERT_NE(AudioService::Instance(), nullptr);
    EXPECT_EQ(container->Resolve<IAudioService>().get(),
              static_cast<IAudioService*>(AudioService::Instance()));
    // TryResolve reports the absent binding as null, so the test can check for it.
    EXPECT_EQ(container->TryResolve<AudioService>(), nullptr);
    EXPECT_EQ(container->Resolve<ObjectPoolManager>().get(), ObjectPoolManager::Instance());

    // The start-up call subscribed the service to the user-data signal.
    setting->MusicValue->SetValue(0.25f);
    // Firing the signal makes the service apply the stored setting; the volume is read from the
    // sound manager, not from the setting.
    container->Resolve<Engine::DI::SignalBus>()->Fire(UserDataLoadedSignal{});
    EXPECT_FLOAT_EQ(Engine::Audio::SoundManager::Instance().MusicVolume(), 0.25f);

    container->End();
    // Ending the container must clear both static instances, or later code would reach services of
    // a finished container.
    EXPECT_EQ(AudioService::Instance(), nullptr);
    EXPECT_EQ(ObjectPoolManager::Instance(), nullptr);
    // The sound manager is not owned by the container and would carry the volume of 0.25 into
    // later tests.
    Engine::Audio::SoundManager::Instance().ResetForTests();
}

}  // namespace
}  // namespace KitServicesBindingTest
