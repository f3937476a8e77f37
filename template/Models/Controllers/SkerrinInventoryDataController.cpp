/*
 * Holds no balances or item states of its own: it works on the shared inventory record and takes
 * caps, categories and unlock types from the blueprint tables. The public methods that change a
 * balance meet in ChangeCurrency, which caps, counts earnings and fires the signal. Item methods
 * share the entry objects with their callers, so a status set through a returned pointer is set in
 * the inventory too. The item queries depend on the table links that OnLoadBlueprintDataSucceed
 * fills in; before it has run, entries may lack them and drop out of category filters.
 */
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Scripts/Blueprints/Loading/BlueprintSignals.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Text/Arithmetic.hpp"
#include "template/Scenes/Common/SkerrinCurrencyView.hpp"
#include "template/Signals/UpdateCurrencySignal.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

namespace {

using Engine::Numbers::SaturatingAdd;
using Engine::Numbers::SaturatingSubtract;

// One common flag is enough: 011 and 110 share 010, so they match, while 001 and 110 do not.
bool SharesBit(SkerrinUnlockType set, SkerrinUnlockType flags) {
    return (set & flags) != SkerrinUnlockType::None;
}

// The lenient lookup: an id without a row gives null, where GetDataById fails. It serves items
// that may have no shop row.
template <class Table>
std::shared_ptr<typename Table::RecordType> FindRow(const Table& table, const std::string& id) {
    const auto* row = table.Find(id);
    return row != nullptr ? *row : nullptr;
}

}  // namespace

SkerrinInventoryDataController::SkerrinInventoryDataController(
    std::shared_ptr<SkerrinInventoryData> inventoryData,
    Services::SkerrinFlyingAnimationController& flyingAnimationController,
    Blueprints::SkerrinCurrencyBlueprint& currencyBlueprint, Blueprints::SkerrinShopBlueprint& shopBlueprint,
    Engine::DI::SignalBus& signalBus, Blueprints::SkerrinItemBlueprint& itemBlueprint)
    : inventoryData_(std::move(inventoryData)),
      flyingAnimationController_(flyingAnimationController),
      currencyBlueprint_(currencyBlueprint),
      shopBlueprint_(shopBlueprint),
      signalBus_(signalBus),
      itemBlueprint_(itemBlueprint) {
    // The handler captures this, so the subscription must not outlive the object; the destructor
    // ends it if the signal never came.
    tablesLoaded_ = signalBus_.Subscribe<::Blueprints::LoadBlueprintDataSucceedSignal>(
        [this](const ::Blueprints::LoadBlueprintDataSucceedSignal&) { OnLoadBlueprintDataSucceed(); });
    subscribed_ = true;
}

SkerrinInventoryDataController::~SkerrinInventoryDataController() {
    // Once the handler has run, subscribed_ is false and the token is left alone.
    if (subscribed_) signalBus_.TryUnsubscribe(tablesLoaded_);
}

// ---- currencies

std::shared_ptr<SkerrinCurrencyData> SkerrinInventoryDataController::GetCurrencyData(const std::string& id) {
    auto& currencies = inventoryData_->IDToCurrencyData;
    // A null entry under the id counts as missing and is replaced below.
    if (auto* entry = currencies.Find(id); entry != nullptr && *entry != nullptr) return *entry;
    // The row is read first: an id without one changes nothing.
    const std::int32_t max = currencyBlueprint_.GetDataById(id)->Max;
    return currencies.Set(id, std::make_shared<SkerrinCurrencyData>(id, 0, max));
}

// Not const, because reading a currency for the first time creates its entry.
std::int32_t SkerrinInventoryDataController::GetCurrencyValue(const std::string& id) {
    return GetCurrencyData(id)->Value;
}

bool SkerrinInventoryDataController::IsCurrencyFull(const std::string& id) {
    // At least, not equal, so a balance above the table's Max also reads as full.
    return GetCurrencyValue(id) >= currencyBlueprint_.GetDataById(id)->Max;
}

// The common end of all balance changes. The caller works out amount and finalValue, and both are
// announced as given, even when the cap cuts the stored value.
void SkerrinInventoryDataController::ChangeCurrency(const std::string& id, std::int32_t amount,
                                                    std::int32_t finalValue) {
    const auto entry = GetCurrencyData(id);
    const std::int32_t old = entry->Value;
    // Every gain counts towards the earned total, which the analytics' spent
    // total is measured from. A balance saved before gains were counted
    // counts as earned, so nothing reads as spent that was not.
    entry->TotalEarned = std::max(entry->TotalEarned, old);
    // With MaxValue 100, a balance of 80, 80 earned so far and a gain of 50, finalValue is 130:
    // 100 is stored, the earned total rises by 20 to 100, and the signal carries 50 and 130.
    entry->Value = std::min(entry->MaxValue, finalValue);
    // Measured after the cap, so the part cut off is not counted as earned. Spending leaves the
    // total as it is.
    if (entry->Value > old) entry->TotalEarned = SaturatingAdd(entry->TotalEarned, SaturatingSubtract(entry->Value, old));
    // Fired last, so a subscriber that reads the balance finds the new one.
    signalBus_.Fire(Signals::UpdateCurrencySignal{id, amount, finalValue});
}

// Reads the balance at the moment of the change. Two flights of 10 and 20 that overlap therefore
// add up to 30, whichever lands first.
void SkerrinInventoryDataController::ApplyCurrencyChange(const std::string& id, std::int32_t addingValue) {
    const std::int32_t old = GetCurrencyValue(id);
    ChangeCurrency(id, addingValue, SaturatingAdd(old, addingValue));
}

// Not a coroutine itself: it either finishes the change before returning or hands over to
// AddCurrencyAfterFlight. Without a rectangle the caller can read the new balance straight away.
Engine::Async::Task<> SkerrinInventoryDataController::AddCurrency(std::int32_t addingValue, std::string id,
                                                                  Engine::RectTransform* startAnimationRect) {
    if (startAnimationRect == nullptr) {
        // Without a flight the change happens inside the call; an id without a
        // row faults the task before anything changes.
        try {
            ApplyCurrencyChange(id, addingValue);
        } catch (...) {
            // The exception goes into the returned task, so callers meet a failure in the same
            // place with or without a flight.
            return Engine::Async::FromException(std::current_exception());
        }
        return Engine::Async::CompletedTask();
    }
    // The id and the rectangle reference are passed by value because the coroutine goes on after
    // this call has returned.
    return AddCurrencyAfterFlight(addingValue, std::move(id), Engine::Ref<Engine::RectTransform>(startAnimationRect));
}

Engine::Async::Task<> SkerrinInventoryDataController::AddCurrencyAfterFlight(
    std::int32_t addingValue, std::string id, Engine::Ref<Engine::RectTransform> startAnimationRect) {
    // The flight is decoration: whatever becomes of it, the coins are the player's.
    std::exception_ptr flightError;
    try {
        co_await flyingAnimationController_.PlayAnimation<Scenes::SkerrinCurrencyView>(startAnimationRect.Get());
    } catch (const Engine::OperationCanceledException&) {
        // The flight's waits ended with their scene; the value is added below.
    } catch (...) {
        // Kept for the block below, which rethrows it to reach the text of a std::exception for
        // the log.
        flightError = std::current_exception();
    }
    if (flightError) {
        try {
            std::rethrow_exception(flightError);
        } catch (const std::exception& error) {
            Engine::Console::LogError(std::string("The flying ") + id +
                                      " could not play; the amount is added without it: " + error.what());
        }
    }
    // An id without a currency row fails here, after the flight, and the error ends up in the
    // task.
    ApplyCurrencyChange(id, addingValue);
}

void SkerrinInventoryDataController::UpdateCurrency(std::int32_t finalValue, const std::string& id) {
    const std::int32_t old = GetCurrencyValue(id);
    // From 30 to 100 the announced amount is 70. From -2000000000 to 2000000000 the difference
    // does not fit 32 bits, so 2147483647 is announced.
    ChangeCurrency(id, SaturatingSubtract(finalValue, old), finalValue);
}

// Copies and leaves the temporary amount in place. "Coin" is paired with "Temp_Coin", and both
// need a row in the currency table. A temporary currency never filled reads 0, so applying it sets
// the real balance to 0; ResetTempCurrency has to come first.
void SkerrinInventoryDataController::ApplyTempCurrency(const std::string& currency) {
    UpdateCurrency(GetCurrencyValue(GetTempCurrencyKey(currency)), currency);
}

// Starts a temporary count from the real balance. It goes through UpdateCurrency, so the signal is
// fired under the temporary key.
void SkerrinInventoryDataController::ResetTempCurrency(const std::string& currency) {
    UpdateCurrency(GetCurrencyValue(currency), GetTempCurrencyKey(currency));
}

// ---- items

bool SkerrinInventoryDataController::HasItem(const std::string& id) const {
    const auto* entry = inventoryData_->IDToItemData.Find(id);
    return entry != nullptr && *entry != nullptr;
}

bool SkerrinInventoryDataController::TryGetItemData(const std::string& id, ItemPtr& entry) const {
    const auto* stored = inventoryData_->IDToItemData.Find(id);
    // On failure the caller's entry is left untouched. A null stored under the id counts as
    // absent.
    if (stored == nullptr || *stored == nullptr) return false;
    entry = *stored;
    return true;
}

SkerrinInventoryDataController::ItemPtr SkerrinInventoryDataController::GetItemData(
    const std::string& id, Status defaultStatusWhenCreateNew) {
    // Both rows are read before the map is touched, so a missing one fails without leaving a
    // half-made entry. This holds for stored entries too, whose status is kept whatever default is
    // passed.
    const auto& itemRow = itemBlueprint_.GetDataById(id);
    const auto& shopRow = shopBlueprint_.GetDataById(id);
    ItemPtr entry;
    if (!TryGetItemData(id, entry))
        entry = inventoryData_->IDToItemData.Set(
            id, std::make_shared<SkerrinItemData>(id, shopRow, itemRow, defaultStatusWhenCreateNew));
    entry->ShopBlueprintRecord = shopRow;
    entry->ItemBlueprintRecord = itemRow;
    return entry;
}

SkerrinInventoryDataController::ItemPtr SkerrinInventoryDataController::UpdateStatusItemData(const std::string& id,
                                                                                              Status status) {
    ItemPtr entry;
    // The rows are needed only to make a new entry. A stored item that has left the tables can
    // still change its status here.
    if (!TryGetItemData(id, entry)) {
        const auto& itemRow = itemBlueprint_.GetDataById(id);
        const auto& shopRow = shopBlueprint_.GetDataById(id);
        entry = inventoryData_->IDToItemData.Set(id, std::make_shared<SkerrinItemData>(id, shopRow, itemRow, status));
    }
    entry->CurrentStatus = status;
    return entry;
}

void SkerrinInventoryDataController::AddItemData(const ItemPtr& itemData) {
    if (itemData == nullptr) throw Engine::ArgumentNullException("itemData");
    auto& items = inventoryData_->IDToItemData;
    // Storing the same object again changes nothing. The early return also matters when itemData
    // refers to the map's own slot, which Remove would destroy while it is still being read.
    if (const auto* stored = items.Find(itemData->Id); stored != nullptr && *stored == itemData) return;
    items.Remove(itemData->Id);
    items.Add(itemData->Id, itemData);
}

// Points into the item row, so nothing is copied; null means the entry has no item link and
// therefore no category.
const std::string* SkerrinInventoryDataController::CategoryOf(const SkerrinItemData& entry) {
    return entry.ItemBlueprintRecord != nullptr ? &entry.ItemBlueprintRecord->Category : nullptr;
}

void SkerrinInventoryDataController::SetOwnedItemData(const ItemPtr& itemData, bool isSelected) {
    if (itemData == nullptr) throw Engine::ArgumentNullException("itemData");
    itemData->CurrentStatus = Status::Owned;
    // Ownership is stored before the category is looked up, so an item without one is still kept
    // as owned.
    AddItemData(itemData);
    if (!isSelected) return;
    const std::string* category = CategoryOf(*itemData);
    if (category == nullptr) {
        Engine::Console::LogWarning("Item " + itemData->Id +
                                    " is not in the item table; it is owned but chosen for no category");
        return;
    }
    UpdateCurrentSelectedItem(*category, itemData->Id);
}

// No value means nothing was ever chosen in the category, which differs from a chosen id that is
// empty.
std::optional<std::string> SkerrinInventoryDataController::GetCurrentItemSelected(const std::string& category) const {
    const auto* chosen = inventoryData_->CategoryToChosenItem.Find(category);
    if (chosen == nullptr) return std::nullopt;
    return *chosen;
}

// Stores the id as given, replacing an earlier choice. Whether the item exists, is owned or
// belongs to the category is for the caller to check.
void SkerrinInventoryDataController::UpdateCurrentSelectedItem(const std::string& category, const std::string& id) {
    inventoryData_->CategoryToChosenItem.Set(category, id);
}

Engine::OrderedMap<std::string, SkerrinInventoryDataController::ItemPtr>
SkerrinInventoryDataController::GetAllItemAvailable() const {
    Engine::OrderedMap<std::string, ItemPtr> available;
    for (const auto& [id, entry] : inventoryData_->IDToItemData)
        if (entry != nullptr && entry->CurrentStatus == Status::Unlocked) available.Set(id, entry);
    return available;
}

SkerrinInventoryDataController::ItemList SkerrinInventoryDataController::FindAllItems(
    const std::optional<std::string>& category, UnlockType unlockType, const ItemOrder& orderBy,
    const std::vector<Status>& statuses) const {
    ItemList found;
    found.reserve(inventoryData_->IDToItemData.Count());
    for (const auto& [id, entry] : inventoryData_->IDToItemData) {
        if (entry == nullptr) continue;
        if (category) {
            const std::string* own = CategoryOf(*entry);
            if (own == nullptr || *own != *category) continue;
        }
        // All is handled apart from the bit test because it must also let through entries without
        // a shop row, which fail any narrower filter.
        if (unlockType != UnlockType::All &&
            (entry->ShopBlueprintRecord == nullptr || !SharesBit(entry->ShopBlueprintRecord->UnlockType, unlockType)))
            continue;
        if (!statuses.empty() && std::find(statuses.begin(), statuses.end(), entry->CurrentStatus) == statuses.end())
            continue;
        found.push_back(entry);
    }
    // Stable, so entries that compare equal stay in inventory order. orderBy must be a strict
    // order, false for two equal entries, as std::stable_sort requires.
    if (orderBy) std::stable_sort(found.begin(), found.end(), orderBy);
    return found;
}

SkerrinInventoryDataController::ItemPtr SkerrinInventoryDataController::FindOneItem(
    const std::optional<std::string>& category, UnlockType unlockType, const ItemOrder& orderBy,
    const std::vector<Status>& statuses) const {
    // The whole list is built and sorted first, since the first entry is known only after sorting.
    ItemList found = FindAllItems(category, unlockType, orderBy, statuses);
    return found.empty() ? nullptr : found.front();
}

SkerrinInventoryDataController::ItemList SkerrinInventoryDataController::GetAllItemWithOrder(
    const std::optional<std::string>& category, UnlockType unlockType, const ItemOrder& comparer) const {
    // No order is passed on, so the list is sorted once, here, where an empty comparer falls back
    // to the default one.
    ItemList found = FindAllItems(category, unlockType);
    if (comparer)
        std::stable_sort(found.begin(), found.end(), comparer);
    else
        std::stable_sort(found.begin(), found.end(), SkerrinItemData::DefaultComparerInstance);
    return found;
}

SkerrinInventoryDataController::ItemList SkerrinInventoryDataController::GetDefaultItemByCategory(
    const std::string& category) const {
    ItemList found;
    for (const auto& [id, entry] : inventoryData_->IDToItemData) {
        // Whether an item is a default comes from its linked row, not from the saved entry, so an
        // entry without a link cannot be one.
        if (entry == nullptr || entry->ItemBlueprintRecord == nullptr) continue;
        if (entry->ItemBlueprintRecord->Category == category && entry->ItemBlueprintRecord->IsDefaultItem)
            found.push_back(entry);
    }
    return found;
}

Engine::OrderedMap<std::string, SkerrinInventoryDataController::ItemList>
SkerrinInventoryDataController::GetDefaultItemWithCategory() const {
    Engine::OrderedMap<std::string, ItemList> byCategory;
    for (const auto& [id, entry] : inventoryData_->IDToItemData) {
        if (entry == nullptr || entry->ItemBlueprintRecord == nullptr) continue;
        const auto& row = *entry->ItemBlueprintRecord;
        ItemList* list = byCategory.Find(row.Category);
        // The list is made for the first entry of a category, default or not. Callers must
        // therefore expect empty lists and check before taking the first element.
        if (list == nullptr) list = &byCategory.Add(row.Category, ItemList{});
        if (row.IsDefaultItem) list->push_back(entry);
    }
    return byCategory;
}

bool SkerrinInventoryDataController::IsAlreadyContainedItem(
    const Engine::OrderedMap<std::string, std::int32_t>& reward) const {
    // Amounts play no part, and currencies are skipped by the table check. For Coin 100 and
    // gun_neon 1 the answer is true exactly when gun_neon is in the item table and Owned.
    for (const auto& [key, amount] : reward) {
        if (!itemBlueprint_.ContainsKey(key)) continue;
        ItemPtr entry;
        if (TryGetItemData(key, entry) && entry->CurrentStatus == Status::Owned) return true;
    }
    return false;
}

// ---- generic rewards

void SkerrinInventoryDataController::AddGenericReward(const std::string& rewardKey, std::int32_t rewardValue,
                                                      Engine::RectTransform* startPosCurrency) {
    // Currencies are tried first, so a key found in both tables is granted as a currency.
    if (currencyBlueprint_.ContainsKey(rewardKey)) {
        // With a rectangle the balance may still be the old one when this returns; it grows after
        // the flight.
        AddCurrency(rewardValue, rewardKey, startPosCurrency).Forget();
        return;
    }
    if (const auto itemRow = FindRow(itemBlueprint_, rewardKey)) {
        // An item granted before its entry exists (before the tables have
        // given every item one) is made here, so the grant is never lost.
        ItemPtr entry;
        if (!TryGetItemData(rewardKey, entry))
            entry = inventoryData_->IDToItemData.Set(
                rewardKey, std::make_shared<SkerrinItemData>(rewardKey, FindRow(shopBlueprint_, rewardKey), itemRow));
        // Sets the status for new and stored entries alike. rewardValue is not used for items, and
        // granting an owned item again changes nothing.
        entry->CurrentStatus = Status::Owned;
        return;
    }
    throw Engine::NotSupportedException(UnknownRewardMessage);
}

void SkerrinInventoryDataController::AddGenericReward(const Engine::OrderedMap<std::string, std::int32_t>& reward,
                                                      Engine::RectTransform* startPosCurrency) {
    // Nothing is checked in advance or taken back. A caller that wants all or nothing can ask
    // CanGrantGenericReward for each key first. Each currency starts its own flight.
    for (const auto& [key, amount] : reward) AddGenericReward(key, amount, startPosCurrency);
}

// ---- tables loaded

void SkerrinInventoryDataController::OnLoadBlueprintDataSucceed() {
    // Ends the subscription on the first signal, so the set-up below runs once for this object.
    signalBus_.TryUnsubscribe(tablesLoaded_);
    subscribed_ = false;

    auto& items = inventoryData_->IDToItemData;
    for (const auto& [id, itemRow] : itemBlueprint_) {
        if (itemRow == nullptr) continue;
        const auto shopRow = FindRow(shopBlueprint_, id);
        // Only the links are renewed. Setting the status here would undo what the player has
        // bought or unlocked in earlier runs.
        if (auto* stored = items.Find(id); stored != nullptr && *stored != nullptr) {
            (*stored)->ShopBlueprintRecord = shopRow;
            (*stored)->ItemBlueprintRecord = itemRow;
            continue;
        }
        // The order of the tests matters: a default item is Owned even when the shop also lists
        // it. Otherwise a shop row gives Unlocked, and no shop row gives Locked.
        const Status status = itemRow->IsDefaultItem ? Status::Owned
                              : shopRow != nullptr   ? Status::Unlocked
                                                     : Status::Locked;
        items.Set(id, std::make_shared<SkerrinItemData>(id, shopRow, itemRow, status));
    }

    // Must come after the loop above, because the grouping reads the item links set there.
    for (const auto& [category, defaults] : GetDefaultItemWithCategory()) {
        // A choice already made is kept. A category without default items stays unchosen, and
        // GetCurrentItemSelected then returns no value; with several defaults, the first in
        // inventory order is taken.
        if (inventoryData_->CategoryToChosenItem.ContainsKey(category) || defaults.empty()) continue;
        UpdateCurrentSelectedItem(category, defaults.front()->Id);
    }
}

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
