// The purchase placeholder: everything succeeds at once, nothing is remembered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTypes.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Testing/HeadlessEngine.hpp"
#include "services/ServiceImplementation/IAPServices/DummyIapServices.hpp"
#include "services/ServiceImplementation/IAPServices/IapInstaller.hpp"
#include "services/ServicesModule.hpp"

namespace DummyIapServicesTest {
namespace {

using namespace ServiceImplementation::IAPServices;

TEST(DummyIapServices, PurchasesAndRestoresCompleteBeforeReturningAndNeverFail) {
    DummyIapServices iap;
    IAPModel pack;
    pack.SetId("com.tappel.removeads");
    pack.SetProductType(ProductType::NonConsumable);
    iap.InitIapServices({{pack.Id(), pack}}, "production");

    std::vector<std::string> completed;
    int failures = 0;
    iap.BuyProductID(
        "com.tappel.removeads", [&](const std::string& id) { completed.push_back(id); },
        [&](const std::string&) { ++failures; });
    EXPECT_EQ(completed, std::vector<std::string>{"com.tappel.removeads"});
    iap.BuyProductID("starter", nullptr, nullptr);  // nothing to call back
    EXPECT_EQ(failures, 0);

    int restored = 0;
    iap.RestorePurchases([&] { ++restored; });
    iap.RestorePurchases(nullptr);
    EXPECT_EQ(restored, 1);
}

TEST(DummyIapServices, EveryPriceIsTheSameAndEveryProductIsOwned) {
    DummyIapServices iap;
    for (const char* id : {"com.tappel.removeads", "", "unknown"}) {
        EXPECT_EQ(iap.GetPriceById(id, "$0.99"), "$2.99");
        EXPECT_TRUE(iap.IsProductOwned(id));
    }
    iap.BuyProductID("unknown", nullptr, nullptr);
    EXPECT_TRUE(iap.IsProductOwned("unknown"));
}

TEST(IapInstaller, BindsThePlaceholderEagerlyAndDeclaresTheRestoreSignal) {
    Engine::Reflection::TypeRegistry registry;
    Engine::Testing::HeadlessEngine engine;
    Engine::RegisterTypes(registry);
    Tarnwell::Scripts::RegisterTypes(registry);
    Core::RegisterTypes(registry);
    auto container = Engine::DI::DiContainer::Create(registry);
    Engine::DI::SignalBusInstaller::Install(*container);
    IapInstaller::Install(*container);
    container->Start();

    auto iap = container->Resolve<IIapServices>();
    EXPECT_NE(dynamic_cast<DummyIapServices*>(iap.get()), nullptr);
    EXPECT_EQ(iap, container->Resolve<IIapServices>());

    auto bus = container->Resolve<Engine::DI::SignalBus>();
    std::vector<std::string> restoredIds;
    bus->Subscribe<OnRestorePurchaseCompleteSignal>(
        [&](const OnRestorePurchaseCompleteSignal& s) { restoredIds.push_back(s.ProductID()); });
    iap->RestorePurchases([] {});
    EXPECT_TRUE(restoredIds.empty());  // the placeholder restores nothing
    bus->Fire(OnRestorePurchaseCompleteSignal{"pack"});
    EXPECT_EQ(restoredIds, std::vector<std::string>{"pack"});
    container->End();
}

}  // namespace
}  // namespace DummyIapServicesTest
