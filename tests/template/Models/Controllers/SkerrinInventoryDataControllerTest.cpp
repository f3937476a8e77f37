// The wallet and the collection on a real container with the shipped tables:
// caps and the announced amounts, saturating arithmetic, the starting states
// the table load gives, a stored inventory adopted (also with an item the
// table no longer has), the queries, generic rewards, and coins that fly in
// or, when they cannot, are added all the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/template/Models/Controllers/ProgressWorld.hpp"

namespace SkerrinInventoryDataControllerTest {
namespace {

using namespace ProgressTests;
using Status = SkerrinItemStatus;
using Signals::UpdateCurrencySignal;
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// Keeps the order of the list, so comparisons with the result check sorting too. Each pointer is
// followed, so the list must hold no null.
std::vector<std::string> Ids(const SkerrinInventoryDataController::ItemList& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item->Id);
    return ids;
}

// Writes a wallet as stored text: StoredCoins(95, 100) gives Coin a Value of 95 and a MaxValue of
// 100. The stored cap may differ from the table's, and negative values are written as they are.
std::string StoredCoins(std::int32_t value, std::int32_t max) {
    return R"({"IDToCurrencyData":{"Coin":{"Id":"Coin","Value":)" + std::to_string(value) + R"(,"MaxValue":)" +
           std::to_string(max) + "}}}";
}

using SkerrinInventoryDataControllerTest = ProgressWorld;

TEST_F(SkerrinInventoryDataControllerTest, ACapKeepsTheValueButTheSignalCarriesTheUncappedFinalValue) {
    // The record is put in place before Start(), as in the other tests that begin from a stored
    // inventory.
    inventoryRecord = FromStoredText<SkerrinInventoryData>(StoredCoins(95, 100));
    Start();
    auto& inventory = Inventory();

    // 95 + 10 passes the stored cap of 100: the wallet keeps 100, while the signal reports the
    // requested 10 and the sum 105. A listener that shows FinalValue therefore shows more than is
    // held.
    auto add = inventory.AddCurrency(10);
    ASSERT_TRUE(add.IsSucceeded());
    EXPECT_EQ(inventory.GetCurrencyValue(), 100);
    EXPECT_FALSE(inventory.IsCurrencyFull());  // "full" reads the table's cap (999999)
    ASSERT_EQ(currencyChanges.size(), 1u);
    EXPECT_EQ(currencyChanges[0].Id, "Coin");
    EXPECT_EQ(currencyChanges[0].Amount, 10);
    EXPECT_EQ(currencyChanges[0].FinalValue, 105);

    // UpdateCurrency sets the value instead of adding to it, and announces the difference: 100 to
    // 80, then 80 to 50, which is the -30 checked below.
    inventory.UpdateCurrency(80);
    inventory.UpdateCurrency(50);
    ASSERT_EQ(currencyChanges.size(), 3u);
    EXPECT_EQ(currencyChanges[2].Amount, -30);
    EXPECT_EQ(currencyChanges[2].FinalValue, 50);
    EXPECT_EQ(inventory.GetCurrencyValue(), 50);

    // Spending has no floor: callers check the balance.
    ASSERT_TRUE(inventory.AddCurrency(-70).IsSucceeded());
    EXPECT_EQ(inventory.GetCurrencyValue(), -20);
}

TEST_F(SkerrinInventoryDataControllerTest, ANewCurrencyEntryTakesTheTablesCapAndAnUnknownIdChangesNothing) {
    Start();
    auto& inventory = Inventory();
    // Reading a currency the record does not hold yet gives 0 and no failure.
    EXPECT_EQ(inventory.GetCurrencyValue(), 0);
    EXPECT_EQ(inventory.GetCurrencyData()->MaxValue, 999999);
    // One more than the table's cap, so the stored value ends at 999999 and the wallet counts as
    // full.
    ASSERT_TRUE(inventory.AddCurrency(1000000).IsSucceeded());
    EXPECT_TRUE(inventory.IsCurrencyFull());
    EXPECT_EQ(inventory.GetCurrencyValue(), 999999);

    // Drops the signal of the add above, so that the emptiness check below speaks for "Gem" alone.
    currencyChanges.clear();
    // An unknown id does not throw from the call: the failure sits in the returned task, and
    // Result() throws it. A caller that ignores the task never learns of it.
    auto gem = inventory.AddCurrency(5, "Gem");
    ASSERT_TRUE(gem.IsFaulted());
    try {
        gem.Result();
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Blueprint SkerrinCurrencyBlueprint doesn't contain Id Gem");
    }
    // The id is looked up before anything is written, so a failed add leaves no empty entry behind
    // and announces nothing.
    EXPECT_FALSE(inventoryRecord->IDToCurrencyData.ContainsKey("Gem"));
    EXPECT_TRUE(currencyChanges.empty());
}

TEST_F(SkerrinInventoryDataControllerTest, SumsThatLeaveThe32BitRangeStopAtItsEndInsteadOfWrapping) {
    struct Case {
        std::int32_t value, adding, stored, final;
    };
    // The stored cap is Max32 in each case, so it cannot hide a wrapped sum. Max32 - 5 + 10 would
    // be 5 too high and stops at Max32; Min32 + 5 - 10 stops at Min32; -3 + 5 = 2 shows that sums
    // in range are left alone.
    for (const Case c : {Case{Max32 - 5, 10, Max32, Max32}, Case{Min32 + 5, -10, Min32, Min32},
                         Case{Max32, Max32, Max32, Max32}, Case{-3, 5, 2, 2}}) {
        inventoryRecord = FromStoredText<SkerrinInventoryData>(StoredCoins(c.value, Max32));
        currencyChanges.clear();
        Start();
        ASSERT_TRUE(Inventory().AddCurrency(c.adding).IsSucceeded());
        EXPECT_EQ(Inventory().GetCurrencyValue(), c.stored) << c.value << " + " << c.adding;
        ASSERT_EQ(currencyChanges.size(), 1u);
        // Amount stays what was asked for even when the sum was cut: the first case announces 10
        // although the value rose by only 5.
        EXPECT_EQ(currencyChanges[0].Amount, c.adding);
        EXPECT_EQ(currencyChanges[0].FinalValue, c.final);
        // Each round needs a container of its own, since the next Start() has to build the
        // controller on that round's record.
        container->End();
        container.reset();
    }
    // A set from far below announces the largest change there is.
    inventoryRecord = FromStoredText<SkerrinInventoryData>(StoredCoins(-10, Max32));
    currencyChanges.clear();
    Start();
    // The difference, Max32 - (-10), is 10 more than 32 bits can hold, so the announced Amount
    // stops at Max32 as the sums do.
    Inventory().UpdateCurrency(Max32);
    EXPECT_EQ(currencyChanges.back().Amount, Max32);
    EXPECT_EQ(currencyChanges.back().FinalValue, Max32);
}

// With nothing stored, the table load makes one entry per item row and links it to its item and
// shop rows. The shipped data decides the expected values, so a change to the tables can change
// what this test has to expect.
TEST_F(SkerrinInventoryDataControllerTest, OnAFirstStartDefaultItemsAreOwnedShopItemsUnlockedAndEachCategoryChoosesItsFirstDefault) {
    Start();
    auto& inventory = Inventory();
    const auto& items = Table<Tables::SkerrinItemBlueprint>();
    ASSERT_EQ(inventoryRecord->IDToItemData.Count(), items.Count());
    for (const auto& [id, row] : items) {
        SkerrinInventoryDataController::ItemPtr entry;
        ASSERT_TRUE(inventory.TryGetItemData(id, entry)) << id;
        EXPECT_EQ(entry->CurrentStatus, row->IsDefaultItem ? Status::Owned : Status::Unlocked) << id;
        EXPECT_EQ(entry->ItemBlueprintRecord, row);
        // Find's result is dereferenced directly, so each item id needs a row in the shop table
        // too.
        EXPECT_EQ(entry->ShopBlueprintRecord, *Table<Tables::SkerrinShopBlueprint>().Find(id));
    }
    // gun_candy unlocks through ads and starts with 3 to go; gun_neon is bought with soft currency
    // and has none.
    EXPECT_EQ(inventory.GetItemData("gun_candy")->RemainingAdsProgress, 3);
    EXPECT_EQ(inventory.GetItemData("gun_neon")->RemainingAdsProgress, 0);
    EXPECT_EQ(inventory.GetCurrentItemSelected("Gun"), "gun_classic");
    EXPECT_EQ(inventory.GetCurrentItemSelected("Theme"), "theme_paper");
    // A category without items yields no value rather than an exception or an empty id.
    EXPECT_EQ(inventory.GetCurrentItemSelected("Hat"), std::nullopt);

    // The handler runs once per run: a second table load changes no state.
    inventory.UpdateStatusItemData("gun_neon", Status::Locked);
    // Both changes are ones a second run would undo: Locked is not a starting status, and an empty
    // choice would be filled with the defaults again.
    inventoryRecord->CategoryToChosenItem.Clear();
    LoadTables();
    EXPECT_EQ(inventory.GetItemData("gun_neon")->CurrentStatus, Status::Locked);
    EXPECT_TRUE(inventoryRecord->CategoryToChosenItem.Empty());
}

// Stored entries keep their status and progress, items missing from the text are added with
// starting states, and the row links, which the text does not carry, are set again from the
// tables.
TEST_F(SkerrinInventoryDataControllerTest, AStoredInventoryIsAdoptedAndExtendedAndAnItemThatLeftTheTableNeverStopsIt) {
    inventoryRecord = FromStoredText<SkerrinInventoryData>(R"({
        "CategoryToChosenItem":{"Gun":"gun_neon"},
        "IDToItemData":{
            "gun_retired":{"Id":"gun_retired","CurrentStatus":0,"RemainingAdsProgress":0},
            "gun_neon":{"Id":"gun_neon","CurrentStatus":0,"RemainingAdsProgress":0},
            "gun_candy":{"Id":"gun_candy","CurrentStatus":2,"RemainingAdsProgress":1},
            "gun_gold":null}})");
    Start();
    auto& inventory = Inventory();

    const auto neon = inventory.GetItemData("gun_neon");
    EXPECT_EQ(neon->CurrentStatus, Status::Owned);
    EXPECT_NE(neon->ItemBlueprintRecord, nullptr);
    const auto candy = inventory.GetItemData("gun_candy");
    EXPECT_EQ(candy->CurrentStatus, Status::InProgress);
    EXPECT_EQ(candy->RemainingAdsProgress, 1);
    EXPECT_EQ(inventory.GetItemData("gun_gold")->CurrentStatus, Status::Unlocked);  // stored as null: made anew
    // The stored choice wins over the default gun_classic. Theme has no stored choice, so it gets
    // its first default item.
    EXPECT_EQ(inventory.GetCurrentItemSelected("Gun"), "gun_neon");
    EXPECT_EQ(inventory.GetCurrentItemSelected("Theme"), "theme_paper");

    // Kept, with no links: in no category, matching no unlock type.
    SkerrinInventoryDataController::ItemPtr retired;
    ASSERT_TRUE(inventory.TryGetItemData("gun_retired", retired));
    EXPECT_EQ(retired->ItemBlueprintRecord, nullptr);
    EXPECT_EQ(retired->CurrentStatus, Status::Owned);
    const auto guns = Ids(inventory.FindAllItems("Gun"));
    EXPECT_EQ(std::count(guns.begin(), guns.end(), "gun_retired"), 0);
    // The six guns of the table: only two of them came with usable stored entries, and the rest
    // were made at the load.
    EXPECT_EQ(guns.size(), 6u);
    EXPECT_TRUE(Ids(inventory.FindAllItems(std::nullopt, SkerrinUnlockType::Ads)) ==
                (std::vector<std::string>{"gun_candy", "theme_ocean"}));
    // Without a filter the retired item is listed, so code that walks the full list must expect
    // entries with null row links.
    EXPECT_EQ(Ids(inventory.FindAllItems()).front(), "gun_retired");
    // Asks to make the item the chosen one, but its category would come from the missing item row.
    // It stays owned and the Gun choice does not move.
    EXPECT_NO_THROW(inventory.SetOwnedItemData(retired, true));
    EXPECT_EQ(inventory.GetCurrentItemSelected("Gun"), "gun_neon");
    // The two lookups differ here: TryGetItemData finds the entry with no links, GetItemData
    // throws for it.
    EXPECT_THROW(inventory.GetItemData("gun_retired"), std::exception);
}

TEST_F(SkerrinInventoryDataControllerTest, QueriesFilterByCategoryUnlockTypeAndStatusAndOrderOwnedFirst) {
    Start();
    auto& inventory = Inventory();
    // Gives the items all four statuses: two defaults Owned, theme_ocean InProgress, gun_robot
    // Locked and the other seven Unlocked.
    inventory.UpdateStatusItemData("theme_ocean", Status::InProgress);
    inventory.UpdateStatusItemData("gun_robot", Status::Locked);

    // With no status filter the status plays no part, so the Locked gun_robot matches as well.
    EXPECT_EQ(Ids(inventory.FindAllItems("Gun", SkerrinUnlockType::SoftCurrency)),
              (std::vector<std::string>{"gun_neon", "gun_robot"}));
    EXPECT_EQ(Ids(inventory.FindAllItems(std::nullopt, SkerrinUnlockType::All, nullptr,
                                         {Status::Owned, Status::InProgress})),
              (std::vector<std::string>{"gun_classic", "theme_paper", "theme_ocean"}));
    // No match gives a null pointer, so a caller has to test the result before following it.
    EXPECT_EQ(inventory.FindOneItem("Theme", SkerrinUnlockType::IAP), nullptr);
    EXPECT_EQ(inventory.FindOneItem("Gun", SkerrinUnlockType::IAP)->Id, "gun_gold");
    // Available means Unlocked and nothing else: of the 11 items, two are Owned, one is InProgress
    // and one Locked, which leaves these seven.
    EXPECT_EQ(inventory.GetAllItemAvailable().Keys(),
              (std::vector<std::string>{"gun_neon", "gun_candy", "gun_pirate", "gun_gold", "theme_night",
                                        "theme_forest", "theme_sunset"}));

    // The Owned gun leads and the Locked one closes. The Unlocked guns in between are sorted as
    // well: gun_gold comes first here but last of the four in the list above.
    const auto ordered = inventory.GetAllItemWithOrder("Gun");
    EXPECT_EQ(Ids(ordered), (std::vector<std::string>{"gun_classic", "gun_gold", "gun_neon", "gun_pirate",
                                                      "gun_candy", "gun_robot"}));
    // The comparator returns true when a belongs before b, so this one sorts ids in descending
    // order.
    const auto byId = inventory.FindAllItems("Theme", SkerrinUnlockType::All,
                                             [](const auto& a, const auto& b) { return a->Id > b->Id; });
    EXPECT_EQ(Ids(byId).front(), "theme_sunset");

    EXPECT_EQ(Ids(inventory.GetDefaultItemByCategory("Theme")), std::vector<std::string>{"theme_paper"});
    const auto defaults = inventory.GetDefaultItemWithCategory();
    EXPECT_EQ(defaults.Keys(), (std::vector<std::string>{"Gun", "Theme"}));
    // The Coin entry does not count against the answer; gun_classic is owned, which makes it true.
    // gun_neon is in the inventory too, but only Unlocked, so the next call gives false.
    EXPECT_TRUE(inventory.IsAlreadyContainedItem({{"Coin", 5}, {"gun_classic", 1}}));
    EXPECT_FALSE(inventory.IsAlreadyContainedItem({{"gun_neon", 1}}));
}

TEST_F(SkerrinInventoryDataControllerTest, ItemEntriesAreReplacedByANewObjectAndOwnedOnesCanBecomeTheChoice) {
    Start();
    auto& inventory = Inventory();
    const auto old = inventory.GetItemData("gun_neon");
    // The row links are handed over from the old entry, because SetOwnedItemData further down
    // needs the item row to know the category.
    auto replacement = std::make_shared<SkerrinItemData>("gun_neon", old->ShopBlueprintRecord,
                                                         old->ItemBlueprintRecord, Status::InProgress);
    inventory.AddItemData(replacement);
    SkerrinInventoryDataController::ItemPtr stored;
    ASSERT_TRUE(inventory.TryGetItemData("gun_neon", stored));
    EXPECT_EQ(stored, replacement);
    // Still 11, the table's six guns and five themes: an entry with a known id is exchanged, not
    // added. Pointers taken earlier, such as old, no longer refer to the stored entry.
    EXPECT_EQ(inventoryRecord->IDToItemData.Count(), 11u);
    inventory.AddItemData(replacement);
    EXPECT_EQ(inventoryRecord->IDToItemData.Count(), 11u);

    // Changes the object the inventory holds, so the status shows through replacement; the second
    // argument also makes it its category's choice.
    inventory.SetOwnedItemData(replacement, true);
    EXPECT_EQ(replacement->CurrentStatus, Status::Owned);
    EXPECT_EQ(inventory.GetCurrentItemSelected("Gun"), "gun_neon");
    EXPECT_FALSE(inventory.HasItem("gun_laser"));
    EXPECT_THROW(inventory.UpdateStatusItemData("gun_laser", Status::Owned), std::exception);
    // Asked again after the throw, to show that the failed update did not create an entry.
    EXPECT_FALSE(inventory.HasItem("gun_laser"));
}

TEST_F(SkerrinInventoryDataControllerTest, GenericRewardsGrantCurrenciesAndItemsInOrderAndStopAtAnUnknownKey) {
    Start();
    auto& inventory = Inventory();
    // Each key is looked up as a currency or as an item: a currency grows by its number, an item
    // becomes Owned.
    inventory.AddGenericReward({{"Coin", 75}, {"gun_robot", 1}});
    EXPECT_EQ(inventory.GetCurrencyValue(), 75);
    EXPECT_EQ(inventory.GetItemData("gun_robot")->CurrentStatus, Status::Owned);

    try {
        inventory.AddGenericReward({{"Coin", 5}, {"Star", 1}, {"theme_night", 1}});
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Need to implemented!!!");
    }
    // Nothing is rolled back. Coin came before the unknown key and stays granted (75 + 5), while
    // theme_night came after it and is never reached. A caller must not repeat the whole reward
    // after the exception.
    EXPECT_EQ(inventory.GetCurrencyValue(), 80);
    EXPECT_EQ(inventory.GetItemData("theme_night")->CurrentStatus, Status::Unlocked);
}

TEST_F(SkerrinInventoryDataControllerTest, FlyingCoinsLandBeforeTheAmountIsAddedToTheValueFoundThen) {
    Start();
    ShowCoinCounter();
    auto& inventory = Inventory();
    auto add = inventory.AddCurrency(100, "Coin", Button());
    world.Engine().Step(2);
    // The guard matters: Errors()[0] on an empty list would be out of range.
    EXPECT_FALSE(add.IsCompleted()) << (Errors().empty() ? "" : Errors()[0]);
    const int flying = ItemsInTheAir();
    EXPECT_GE(flying, 6);
    EXPECT_LE(flying, 9);
    EXPECT_EQ(inventory.GetCurrencyValue(), 0);
    // If the add had read the balance at take-off, this change would be lost and the result would
    // be 100. The value is read after landing instead: 40 + 100 = 140.
    inventory.UpdateCurrency(40);  // changed while the coins fly

    ASSERT_TRUE(world.PumpUntilCompleted(add));
    EXPECT_TRUE(add.IsSucceeded());
    EXPECT_EQ(inventory.GetCurrencyValue(), 140);
    EXPECT_EQ(currencyChanges.back().Amount, 100);
    EXPECT_EQ(currencyChanges.back().FinalValue, 140);
    // The count is taken after further steps, so the test does not claim that the last item is
    // gone at the moment the add completes.
    world.Engine().Step(120);
    EXPECT_EQ(ItemsInTheAir(), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SkerrinInventoryDataControllerTest, CoinsThatCannotFlyAreAddedAllTheSame) {
    Start();
    auto& inventory = Inventory();
    // No coin counter on screen: the flight fails at once, the coins do not.
    auto add = inventory.AddCurrency(30, "Coin", Button());
    // Completed without a single engine step, so the failed flight neither delays the add nor
    // turns it into a failure.
    EXPECT_TRUE(add.IsSucceeded());
    EXPECT_EQ(inventory.GetCurrencyValue(), 30);
    // The flight's failure is still reported, once, in the error log; the successful task does not
    // show it.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Sequence contains no elements"), std::string::npos);

    // The same for a generic reward, which nobody awaits.
    inventory.AddGenericReward("Coin", 20, Button());
    // This overload is called without looking at a task, so the balance, 30 + 20, is the evidence
    // that the coins arrived.
    EXPECT_EQ(inventory.GetCurrencyValue(), 50);

    // A counter that is there but inactive is not a landing point either.
    Scenes::SkerrinCurrencyView* counter = ShowCoinCounter();
    // The view still exists on screen, so this takes a different path from a missing counter; the
    // coins must be added on both.
    counter->GetGameObject()->SetActive(false);
    EXPECT_TRUE(inventory.AddCurrency(5, "Coin", Button()).IsSucceeded());
    EXPECT_EQ(inventory.GetCurrencyValue(), 55);
    EXPECT_EQ(ItemsInTheAir(), 0);
}

}  // namespace
}  // namespace SkerrinInventoryDataControllerTest
