#pragma once
// Connects the purchase-pack table to the store: once the tables are read it
// registers this platform's packs as store products; it buys and restores
// packs through the purchase interface, and for every bought or restored pack
// records it as owned and asks reward granting for the pack's rewards.
//
//     iap.BuyProduct(buyButton, "starter_pack", [](const std::string& id) { ... });
//
// Bound by its interfaces and itself where a configuration sells packs (this
// one registers it nowhere). Main thread only.
#include <functional>
#include <string>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Scene/GameObject.hpp"
#include "services/Core/AdsServices/IAdServices.hpp"
#include "services/ServiceImplementation/IAPServices/IIapServices.hpp"
#include "template/Blueprints/SkerrinShopPackBlueprint.hpp"
#include "template/Models/Controllers/SkerrinIAPOwnerPackControllerData.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class SkerrinIapServices : public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    using Inject = Engine::DI::Deps<Engine::DI::SignalBus&, Tarnwell::Scripts::Utilities::ILogService&,
                                    ::Core::AdsServices::IAdServices&,
                                    Models::Controllers::SkerrinIAPOwnerPackControllerData&,
                                    Blueprints::SkerrinShopPackBlueprint&,
                                    ::ServiceImplementation::IAPServices::IIapServices&>;
    SkerrinIapServices(Engine::DI::SignalBus& signalBus, Tarnwell::Scripts::Utilities::ILogService& logService,
                       ::Core::AdsServices::IAdServices& adServices,
                       Models::Controllers::SkerrinIAPOwnerPackControllerData& ownerPackController,
                       Blueprints::SkerrinShopPackBlueprint& shopPackBlueprint,
                       ::ServiceImplementation::IAPServices::IIapServices& iapServices)
        : signalBus_(signalBus),
          logService_(logService),
          adServices_(adServices),
          ownerPackController_(ownerPackController),
          shopPackBlueprint_(shopPackBlueprint),
          iapServices_(iapServices) {}

    void Initialize() override;
    void Dispose() override;

    // onComplete receives the purchase service's product id text, after the
    // pack is recorded and its rewards granted; onFail the failure text.
    void BuyProduct(Engine::GameObject* source, const std::string& productId,
                    std::function<void(const std::string&)> onComplete = nullptr,
                    std::function<void(const std::string&)> onFail = nullptr);
    // Each restored product arrives as OnRestorePurchaseCompleteSignal; one
    // already recorded as owned is not granted again.
    void RestorePurchase(std::function<void()> onComplete = nullptr);
    // The pack with this id (a row with more than one reward) is owned; the
    // empty id asks whether any such pack is.
    bool IsProductOwned(const std::string& productId = "") const;

private:
    void OnBlueprintLoaded();
    void OnHandleRestorePurchase(const ::ServiceImplementation::IAPServices::OnRestorePurchaseCompleteSignal& signal);
    void OnPurchaseComplete(const std::string& productId, Engine::GameObject* source);

    Engine::DI::SignalBus& signalBus_;
    Tarnwell::Scripts::Utilities::ILogService& logService_;
    ::Core::AdsServices::IAdServices& adServices_;
    Models::Controllers::SkerrinIAPOwnerPackControllerData& ownerPackController_;
    Blueprints::SkerrinShopPackBlueprint& shopPackBlueprint_;
    ::ServiceImplementation::IAPServices::IIapServices& iapServices_;
    Engine::DI::SubscriptionToken blueprintLoaded_;
    Engine::DI::SubscriptionToken restored_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
