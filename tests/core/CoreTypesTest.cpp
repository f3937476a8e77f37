/*
 * Registers the engine's and then the kit's types in a fresh registry, checks how LogService was
 * recorded, and creates a timer through a container built on that registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTypes.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/Time/AutoCooldownTimer.hpp"
#include "engine/DI/Factory.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/EngineTypes.hpp"

namespace CoreTypesTest {
namespace {

namespace Utilities = Tarnwell::Scripts::Utilities;

TEST(CoreTypes, TheKitRegistersUnderItsModuleAfterTheEngine) {
    Engine::Reflection::TypeRegistry registry;
    Engine::RegisterTypes(registry);
    Tarnwell::Scripts::RegisterTypes(registry);
    const auto* log = registry.Find<Utilities::LogService>();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->FullName, "Tarnwell.Scripts.Utilities.LogService");
    EXPECT_EQ(log->Module, "Tarnwell");
    EXPECT_TRUE(log->CanStandFor(Engine::Reflection::TypeIdOf<Utilities::ILogService>()));
    // Order grows with registration, so the kit's service comes after the engine's signal bus.
    EXPECT_GT(log->Order, registry.Find<Engine::DI::SignalBus>()->Order);

    // The countdown's pooled factory comes from its registration.
    auto container = Engine::DI::DiContainer::Create(registry);
    Engine::DI::SignalBusInstaller::Install(*container);
    container->DeclareSignal<Utilities::UpdateTimeAfterFocusSignal>();
    // Bound by run-time type id alone; the typed factory resolved below must come from what the
    // registration supplied. The signal and this binding are set up before Start.
    container->BindFactoryFromPool(Engine::Reflection::TypeIdOf<Utilities::AutoCooldownTimer>());
    container->Start();
    auto timer = container->Resolve<Engine::DI::IFactory<Utilities::AutoCooldownTimer>>()->Create();
    EXPECT_NE(timer, nullptr);
    container->End();
}

}  // namespace
}  // namespace CoreTypesTest
