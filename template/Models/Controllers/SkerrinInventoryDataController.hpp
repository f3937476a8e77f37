#pragma once
// The player's wallet and collection: currencies with their caps, item
// entries with their ownership state and table links, and the item chosen in
// each category. Screens, reward granting and the daily reward change
// currencies and items only through it, and every currency change is
// announced with UpdateCurrencySignal. It never saves: its changes reach
// storage with the next save of all records.
//
//     inventory.AddCurrency(100, "Coin", buttonRect).Forget();   // coins fly in, then add
//     inventory.UpdateStatusItemData("gun_neon", SkerrinItemStatus::Owned);
//     auto guns = inventory.FindAllItems("Gun");
//
// When the tables have been read (LoadBlueprintDataSucceedSignal, once per
// run) every row of the item table gets an entry with its starting state;
// entries stored by earlier runs keep their state and get fresh links.
//
// Amounts are 32-bit. A change whose exact result leaves that range stops at
// its end (saturating), both in the stored value and in the announced
// FinalValue; nothing wraps to the other sign.
//
// Entries whose id is no longer in the item table (stored by a run with
// another table) are kept as they are, so nothing the player had is lost; they
// have no item link, so they belong to no category (the category filters and
// the chosen-item rules pass them by), and without a shop link they match no
// unlock-type filter. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Async/Task.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "template/Blueprints/SkerrinCurrencyBlueprint.hpp"
#include "template/Blueprints/SkerrinItemBlueprint.hpp"
#include "template/Blueprints/SkerrinShopBlueprint.hpp"
#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/Models/SkerrinInventoryData.hpp"
#include "template/Services/SkerrinFlyingAnimationController.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

class SkerrinInventoryDataController : public ISkerrinControllerData {
public:
    using ItemPtr = std::shared_ptr<SkerrinItemData>;
    using ItemList = std::vector<ItemPtr>;
    // A strict "sorts before" of two entries.
    using ItemOrder = std::function<bool(const ItemPtr&, const ItemPtr&)>;
    using Status = SkerrinItemStatus;
    using UnlockType = SkerrinUnlockType;

    static constexpr const char* DefaultSoftCurrencyID = "Coin";
    static constexpr const char* DefaultChestRoomKeyCurrencyID = "ChestRoomKey";
    static constexpr const char* DefaultLuckySpinFreeTurnCurrencyID = "LuckySpinFreeTurn";
    static constexpr const char* TempCurrencyPrefix = "Temp_";
    static constexpr const char* UnknownRewardMessage = "Need to implemented!!!";

    using Inject = Engine::DI::Deps<std::shared_ptr<SkerrinInventoryData>,
                                    Services::SkerrinFlyingAnimationController&,
                                    Blueprints::SkerrinCurrencyBlueprint&, Blueprints::SkerrinShopBlueprint&,
                                    Engine::DI::SignalBus&, Blueprints::SkerrinItemBlueprint&>;
    SkerrinInventoryDataController(std::shared_ptr<SkerrinInventoryData> inventoryData,
                                   Services::SkerrinFlyingAnimationController& flyingAnimationController,
                                   Blueprints::SkerrinCurrencyBlueprint& currencyBlueprint,
                                   Blueprints::SkerrinShopBlueprint& shopBlueprint, Engine::DI::SignalBus& signalBus,
                                   Blueprints::SkerrinItemBlueprint& itemBlueprint);
    ~SkerrinInventoryDataController() override;
    SkerrinInventoryDataController(const SkerrinInventoryDataController&) = delete;
    SkerrinInventoryDataController& operator=(const SkerrinInventoryDataController&) = delete;

    // ---- currencies (an id must be a key of the currency table; its entry is
    // made with value 0 and the table's Max on first access)

    std::int32_t GetCurrencyValue(const std::string& id = DefaultSoftCurrencyID);
    std::shared_ptr<SkerrinCurrencyData> GetCurrencyData(const std::string& id = DefaultSoftCurrencyID);
    bool IsCurrencyFull(const std::string& id = DefaultSoftCurrencyID);
    // Adds (or, negative, spends: there is no lower bound, callers check the
    // balance) and announces Amount = addingValue, FinalValue = old +
    // addingValue before the cap. With a start rectangle the coins fly to the
    // counter first and the change applies when they land, to the value found
    // then. A flight that cannot play (no counter on screen, no item template)
    // is logged and the value is added all the same.
    Engine::Async::Task<> AddCurrency(std::int32_t addingValue, std::string id = DefaultSoftCurrencyID,
                                      Engine::RectTransform* startAnimationRect = nullptr);
    // Sets the value (capped) and announces Amount = finalValue - old and the
    // uncapped FinalValue.
    void UpdateCurrency(std::int32_t finalValue, const std::string& id = DefaultSoftCurrencyID);

    static std::string GetTempCurrencyKey(const std::string& currency) { return TempCurrencyPrefix + currency; }
    // The currency takes the temporary amount / the temporary currency takes the currency's.
    void ApplyTempCurrency(const std::string& currency = DefaultSoftCurrencyID);
    void ResetTempCurrency(const std::string& currency = DefaultSoftCurrencyID);

    // ---- items

    bool HasItem(const std::string& id) const;
    bool TryGetItemData(const std::string& id, ItemPtr& entry) const;
    // The entry, made with the status when absent; its links are set to the
    // id's item and shop rows, which must both exist.
    ItemPtr GetItemData(const std::string& id, Status defaultStatusWhenCreateNew = Status::Locked);
    // The entry with the status, made (with both rows) when absent.
    ItemPtr UpdateStatusItemData(const std::string& id, Status status);
    // Stores the entry under its id, in place of a different one stored there.
    void AddItemData(const ItemPtr& itemData);
    // Owned and stored; with isSelected also the chosen item of its category
    // (an entry whose id left the item table has no category and is only stored).
    void SetOwnedItemData(const ItemPtr& itemData, bool isSelected = false);
    std::optional<std::string> GetCurrentItemSelected(const std::string& category) const;
    void UpdateCurrentSelectedItem(const std::string& category, const std::string& id);

    // Id to entry of the Unlocked entries, in inventory order.
    Engine::OrderedMap<std::string, ItemPtr> GetAllItemAvailable() const;
    // Entries in inventory order, kept when they are of the category (when
    // given), share a bit with unlockType (unless All), and have one of the
    // statuses (when any); then stably sorted by orderBy when given. A new list.
    ItemList FindAllItems(const std::optional<std::string>& category = std::nullopt,
                          UnlockType unlockType = UnlockType::All, const ItemOrder& orderBy = nullptr,
                          const std::vector<Status>& statuses = {}) const;
    ItemList GetAllItem(const std::optional<std::string>& category = std::nullopt,
                        UnlockType unlockType = UnlockType::All, const ItemOrder& orderBy = nullptr,
                        const std::vector<Status>& statuses = {}) const {
        return FindAllItems(category, unlockType, orderBy, statuses);
    }
    // The first of FindAllItems, or null.
    ItemPtr FindOneItem(const std::optional<std::string>& category = std::nullopt,
                        UnlockType unlockType = UnlockType::All, const ItemOrder& orderBy = nullptr,
                        const std::vector<Status>& statuses = {}) const;
    // FindAllItems(category, unlockType) sorted by comparer, by default
    // SkerrinItemData's (Owned first, then Unlocked, InProgress, Locked).
    ItemList GetAllItemWithOrder(const std::optional<std::string>& category = std::nullopt,
                                 UnlockType unlockType = UnlockType::All, const ItemOrder& comparer = nullptr) const;
    // The default items of the category.
    ItemList GetDefaultItemByCategory(const std::string& category) const;
    // Each category that has entries, in the order of its first entry, to its
    // default entries (possibly none), in inventory order.
    Engine::OrderedMap<std::string, ItemList> GetDefaultItemWithCategory() const;
    // Some key of the reward is an item of the item table that is Owned.
    bool IsAlreadyContainedItem(const Engine::OrderedMap<std::string, std::int32_t>& reward) const;

    // ---- generic rewards (a key of the currency table or of the item table, and an amount)

    // A currency grows by the amount (the change is started, not awaited); an
    // item becomes Owned; any other key is NotSupportedException
    // "Need to implemented!!!".
    void AddGenericReward(const std::string& rewardKey, std::int32_t rewardValue,
                          Engine::RectTransform* startPosCurrency = nullptr);
    // The key is a currency or an item, so AddGenericReward can grant it.
    bool CanGrantGenericReward(const std::string& rewardKey) const {
        return currencyBlueprint_.ContainsKey(rewardKey) || itemBlueprint_.ContainsKey(rewardKey);
    }
    // Each key in map order; a failing key stops there, the keys before it are granted.
    void AddGenericReward(const Engine::OrderedMap<std::string, std::int32_t>& reward,
                          Engine::RectTransform* startPosCurrency = nullptr);

    const std::shared_ptr<SkerrinInventoryData>& InventoryData() const { return inventoryData_; }

private:
    void OnLoadBlueprintDataSucceed();
    void ChangeCurrency(const std::string& id, std::int32_t amount, std::int32_t finalValue);
    void ApplyCurrencyChange(const std::string& id, std::int32_t addingValue);
    Engine::Async::Task<> AddCurrencyAfterFlight(std::int32_t addingValue, std::string id,
                                                 Engine::Ref<Engine::RectTransform> startAnimationRect);
    static const std::string* CategoryOf(const SkerrinItemData& entry);

    std::shared_ptr<SkerrinInventoryData> inventoryData_;
    Services::SkerrinFlyingAnimationController& flyingAnimationController_;
    Blueprints::SkerrinCurrencyBlueprint& currencyBlueprint_;
    Blueprints::SkerrinShopBlueprint& shopBlueprint_;
    Engine::DI::SignalBus& signalBus_;
    Blueprints::SkerrinItemBlueprint& itemBlueprint_;
    Engine::DI::SubscriptionToken tablesLoaded_;
    bool subscribed_ = false;
};

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
