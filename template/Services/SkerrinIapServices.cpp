/*
 * Links the pack table, the store and the reward signal. Initialize subscribes to two events: the
 * loaded tables lead to product registration, and a restored product leads to granting. Purchases
 * and restores meet in OnPurchaseComplete, which records ownership and fires one signal carrying
 * the pack's rewards. Ownership is the state they share: restores test it, purchases only add to
 * it.
 */
#include "template/Services/SkerrinIapServices.hpp"

#include <memory>

#include "core/Scripts/Blueprints/Loading/BlueprintSignals.hpp"
#include "engine/Core/Errors.hpp"
#include "template/Models/SkerrinRewardItemData.hpp"
#include "template/Signals/SkerrinAddRewardsSignal.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

using ::ServiceImplementation::IAPServices::IAPModel;
using ::ServiceImplementation::IAPServices::IIapServices;
using ::ServiceImplementation::IAPServices::OnRestorePurchaseCompleteSignal;

void SkerrinIapServices::Initialize() {
    blueprintLoaded_ = signalBus_.Subscribe<::Blueprints::LoadBlueprintDataSucceedSignal>(
        [this](const ::Blueprints::LoadBlueprintDataSucceedSignal&) { OnBlueprintLoaded(); });
    restored_ = signalBus_.Subscribe<OnRestorePurchaseCompleteSignal>(
        [this](const OnRestorePurchaseCompleteSignal& signal) { OnHandleRestorePurchase(signal); });
}

// Counterpart of Initialize: both handlers capture this, so it has to run before the service is
// destroyed.
void SkerrinIapServices::Dispose() {
    signalBus_.Unsubscribe(blueprintLoaded_);
    signalBus_.Unsubscribe(restored_);
}

// Waits for the table signal because the products come from its rows. The pack id is both
// catalogue key and product id, so the id of a restored product leads back to its row.
void SkerrinIapServices::OnBlueprintLoaded() {
    IIapServices::Catalogue catalogue;
    for (const auto& pack : shopPackBlueprint_.GetPack()) {
        IAPModel product;
        product.SetId(pack->Id);
        product.SetProductType(pack->ProductType);
        catalogue.Add(pack->Id, product);
    }
    iapServices_.InitIapServices(catalogue, "production");
}

void SkerrinIapServices::BuyProduct(Engine::GameObject* source, const std::string& productId,
                                    std::function<void(const std::string&)> onComplete,
                                    std::function<void(const std::string&)> onFail) {
    logService_.Log("BuyProduct " + productId, Tarnwell::Scripts::Utilities::LogLevel::WARNING);
    // The purchase ends later, when the button may have been destroyed; a Ref can notice that, a
    // raw pointer cannot.
    Engine::Ref<Engine::GameObject> from(source);
    iapServices_.BuyProductID(
        productId,
        [this, productId, from, onComplete = std::move(onComplete)](const std::string& bought) {
            // Grants by the id that was asked for, while the caller receives the id the store
            // reports. If the pack has no row this throws, and onComplete is not reached.
            OnPurchaseComplete(productId, from.Get());
            if (onComplete) onComplete(bought);
        },
        std::move(onFail));
}

void SkerrinIapServices::RestorePurchase(std::function<void()> onComplete) {
    iapServices_.RestorePurchases(std::move(onComplete));
}

bool SkerrinIapServices::IsProductOwned(const std::string& productId) const {
    for (const auto& [id, pack] : shopPackBlueprint_) {
        // Rows with one reward or none do not count, even when asked for by id: an owned pack with
        // a single reward still gives false.
        if (pack->RewardIdToRewardDatas.Count() <= 1) continue;
        if (!productId.empty() && pack->Id != productId) continue;
        if (ownerPackController_.IsOwnerPack(pack->Id)) return true;
    }
    return false;
}

void SkerrinIapServices::OnHandleRestorePurchase(const OnRestorePurchaseCompleteSignal& signal) {
    // A pack this device already records as owned has had its rewards: a
    // second restore must not hand out its coins again.
    if (ownerPackController_.IsOwnerPack(signal.ProductID())) {
        logService_.Log("Restore of " + signal.ProductID() + ": already owned, nothing granted again");
        return;
    }
    // A restore starts from no button, so the reward signal carries an empty source.
    OnPurchaseComplete(signal.ProductID(), nullptr);
}

// Does not test ownership itself: buying the same pack twice grants its rewards twice, while a
// repeated restore is stopped in OnHandleRestorePurchase.
void SkerrinIapServices::OnPurchaseComplete(const std::string& productId, Engine::GameObject* source) {
    const auto* row = shopPackBlueprint_.Find(productId);
    if (row == nullptr) throw Engine::KeyNotFoundException("The pack table has no pack '" + productId + "'.");
    const auto& pack = **row;
    // Comes after the lookup, so an unknown id is not recorded, and before the signal, so its
    // listeners already find the pack owned.
    ownerPackController_.AddPack(productId);
    Signals::SkerrinAddRewardsSignal::RewardItems rewards;
    for (const auto& [rewardId, reward] : pack.RewardIdToRewardDatas)
        rewards.Add(reward->RewardId, std::make_shared<Models::SkerrinRewardItemData>(
                                          reward->RewardValue, reward->Repeat, reward->AddressableFlyingItem, 0));
    // A pack without rewards stays recorded as owned, but no signal is fired for it.
    if (rewards.Count() == 0) return;
    signalBus_.Fire(Signals::SkerrinAddRewardsSignal(productId, std::move(rewards), Engine::Ref<Engine::GameObject>(source)));
}

}  // namespace Velmora::Skerrin::Skerrin::Services
