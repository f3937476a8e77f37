// The template's ten tables as the application reads them: every packaged
// text goes through the blueprint loader with the template's table classes,
// then the shipped contents are checked against the rules the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Scripts/Blueprints/Loading/BlueprintConfig.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintReaderManager.hpp"
#include "core/Scripts/Blueprints/Loading/BlueprintServicesInstaller.hpp"
#include "core/Scripts/Blueprints/Reader/BlueprintAttributes.hpp"
#include "core/Scripts/Blueprints/Reader/IGenericBlueprintReader.hpp"
#include "core/Scripts/Models/OrrinConfig.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/UserData/HandleLocalUserDataServices.hpp"
#include "engine/Assets/Resources.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Storage/Files.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Storage/Paths.hpp"
#include "engine/Text/CsvRowReader.hpp"
#include "template/Blueprints/SkerrinCategoryItemBlueprint.hpp"
#include "template/Blueprints/SkerrinCurrencyBlueprint.hpp"
#include "template/Blueprints/SkerrinDailyRewardBlueprint.hpp"
#include "template/Blueprints/SkerrinItemBlueprint.hpp"
#include "template/Blueprints/SkerrinLevelBlueprint.hpp"
#include "template/Blueprints/SkerrinMiscParamBlueprint.hpp"
#include "template/Blueprints/SkerrinNotificationBlueprint.hpp"
#include "template/Blueprints/SkerrinNotificationDataBlueprint.hpp"
#include "template/Blueprints/SkerrinShopBlueprint.hpp"
#include "template/Blueprints/SkerrinShopPackBlueprint.hpp"
#include "template/Models/SkerrinItemTypes.hpp"
#include "tests/engine/Storage/TempFolder.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace TemplateTablesTest {
namespace {

namespace fs = std::filesystem;
namespace Files = Engine::Storage::Files;
using namespace Velmora::Skerrin::Skerrin::Blueprints;
using TemplateTests::Registry;
using Velmora::Skerrin::Skerrin::Models::SkerrinUnlockType;

// Loads the packaged CSV tables through the real blueprint loader and checks them on three levels:
// form (classes, columns, row members), chosen cell values, and rules that span several tables.
// The ShippedTables fixture repeats the full load for each of its tests, so they start from
// freshly filled tables and fail early if loading fails. Two plain tests at the end skip the
// loader and feed GetPack and the notification texts with data of their own. A change to a shipped
// table may need a matching change here.
const fs::path SourceAssets = fs::path(TAPPEL_SOURCE_ASSETS_DIR);

// Reads the raw text past the loader, so a header can be compared with what is really in the file.
std::string PackagedText(const std::string& table) {
    return Files::ReadAllText(SourceAssets / "Resources" / "BlueprintData" / (table + ".csv"));
}

// One start of the application's table load over the packaged texts.
class ShippedTables : public ::testing::Test {
protected:
    // The order matters: paths come first, then the stores and bindings, then Start, and the load
    // last, since it reads through all of them.
    void SetUp() override {
        Engine::Storage::Paths::SetDataFolder(temp_ / "data");
        Engine::Storage::Paths::SetAssetsFolder(SourceAssets);
        // Reset here and again in TearDown, so resources loaded under another assets folder do not
        // carry over between tests.
        Engine::Assets::Resources::ResetForTests();
        Files::CreateDirectories(temp_ / "data");

        // A settings store of the fixture's own, inside the temporary folder, keeps the test off
        // the process-wide default store.
        values_ = std::make_unique<Engine::Storage::KeyValueStore>(temp_ / "settings.sqlite");
        store_ = std::make_shared<Tarnwell::Scripts::Utilities::HandleLocalUserDataServices>(log_, Registry(),
                                                                                             *values_);
        container_ = Engine::DI::DiContainer::Create(Registry());
        Engine::DI::SignalBusInstaller::Install(*container_);
        container_->Bind<Tarnwell::Scripts::Utilities::ILogService>()
            .To<Tarnwell::Scripts::Utilities::LogService>()
            .AsSingle();
        container_->Bind<Tarnwell::Scripts::Utilities::IHandleUserDataServices>().FromInstance(store_);
        auto config = std::make_shared<Blueprints::BlueprintConfig>();
        // Called by hand, because make_shared runs the constructor and nothing more.
        config->OnEnable();
        auto orrin = std::make_shared<Tarnwell::Scripts::Models::OrrinConfig>();
        orrin->gameConfigs = {config};
        // Comes after gameConfigs is filled, so that the refresh works on the final list.
        orrin->RefreshData();
        container_->Bind<Tarnwell::Scripts::Models::OrrinConfig>().FromInstance(orrin);
        Blueprints::BlueprintServicesInstaller::Install(*container_);
        container_->Start();

        auto load = container_->Resolve<Blueprints::BlueprintReaderManager>()->LoadBlueprint();
        // The load is asynchronous and has to be pumped to its end before its result means
        // anything. A fatal failure in SetUp skips the test body, but TearDown still runs;
        // container_ is already set by this point, so End can be called there.
        ASSERT_TRUE(world_.PumpUntilCompleted(load));
        ASSERT_TRUE(load.IsSucceeded());
    }
    // The container is ended while paths and resources still point at this test's folders; the
    // members are destroyed later.
    void TearDown() override {
        container_->End();
        Engine::Storage::Paths::ResetForTests();
        Engine::Assets::Resources::ResetForTests();
    }

    // Resolves a table from the container that ran the load. The tests rely on getting the
    // instance the loader filled, not a new and empty one.
    template <class T>
    std::shared_ptr<T> Table() {
        return container_->Resolve<T>();
    }

    // Members are destroyed in reverse order, so this order is part of the design: the container
    // goes first, then the user data service, then the key-value store it refers to, then the
    // temporary folder that holds the store's file, and the world last.
    TemplateTests::TemplateWorld world_;
    TestSupport::TempFolder temp_;
    Tarnwell::Scripts::Utilities::LogService log_;
    std::unique_ptr<Engine::Storage::KeyValueStore> values_;
    std::shared_ptr<Tarnwell::Scripts::Utilities::HandleLocalUserDataServices> store_;
    std::shared_ptr<Engine::DI::DiContainer> container_;
};

// Ties a table class to its CSV name and header. An entry's position in Forms carries meaning:
// discovery order is compared with it, and the member checks pick columns by index, so Forms[5]
// has to stay SkerrinLevel. A new table must be inserted at its place in definition order, and the
// indexes after it adjusted.
struct TableForm {
    const char* Class;
    const char* Table;
    std::vector<std::string> Columns;
};

// Each table's class, its text's name and its columns, in declaration order
// (the pack table: its own columns, then its reward rows').
const std::vector<TableForm> Forms = {
    {"SkerrinCurrencyBlueprint", "SkerrinCurrency", {"Id", "Max"}},
    {"SkerrinItemBlueprint",
     "SkerrinItem",
     {"Id", "Name", "Description", "ImageAddress", "Category", "IsDefaultItem"}},
    {"SkerrinCategoryItemBlueprint", "SkerrinCategoryItem", {"Id", "Icon"}},
    {"SkerrinShopBlueprint", "SkerrinShop", {"Id", "UnlockType", "CurrencyID", "Price"}},
    {"SkerrinShopPackBlueprint",
     "SkerrinShopPack",
     {"Id", "Platforms", "ProductType", "ImageAddress", "Name", "Description", "DefaultPrice", "RewardId",
      "RewardValue", "Repeat", "RewardIcon", "RewardContent", "AddressableFlyingItem"}},
    {"SkerrinLevelBlueprint", "SkerrinLevel", {"Level", "PrefabName", "Description", "Rewards", "AltReward"}},
    {"SkerrinDailyRewardBlueprint",
     "SkerrinDailyReward",
     {"Day", "Reward", "RewardImage", "Position", "Size"}},
    {"SkerrinNotificationBlueprint",
     "SkerrinNotification",
     {"Id", "HourRangeShow", "TimeToShow", "RandomAble", "Title", "Body"}},
    {"SkerrinNotificationDataBlueprint", "SkerrinNotificationData", {"Id", "Title", "Body", "RandomAble"}},
    {"SkerrinMiscParamBlueprint", "SkerrinMiscParam", {"Name", "Value"}},
};

// Compares three descriptions of the same tables, which are kept in different places: the
// registered classes with their attributes, the header of the CSV text, and the members of the row
// records. A column renamed in one of them alone fails here.
TEST_F(ShippedTables, EveryTableIsDiscoveredAndReadWithoutAComplaint) {
    // The loader found exactly the ten tables, in definition order, each with
    // its packaged text, and said nothing but its own progress.
    std::vector<std::string> discovered;
    for (const auto* type : Registry().DerivedTypes<Blueprints::IGenericBlueprintReader>())
        discovered.push_back(type->Name);
    std::vector<std::string> expected;
    for (const auto& form : Forms) expected.push_back(form.Class);
    // Compares whole lists, so a missing, extra or reordered table class is caught as well as a
    // renamed one.
    EXPECT_EQ(discovered, expected);
    // (The one warning a resource-mode load gives: there is no downloaded archive.)
    for (const auto& warning : world_.Console().Messages(Engine::ConsoleLevel::Warning))
        EXPECT_NE(warning.find("Continue load from resource"), std::string::npos) << warning;
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(world_.Console().Messages(Engine::ConsoleLevel::Error).empty())
        << world_.Console().Messages(Engine::ConsoleLevel::Error).front();

    for (const auto& form : Forms) {
        SCOPED_TRACE(form.Class);
        const auto* type =
            Registry().FindByFullName(std::string("Velmora.Skerrin.Skerrin.Blueprints.") + form.Class);
        ASSERT_NE(type, nullptr);
        const auto* attribute = Registry().GetAttribute<Blueprints::BlueprintReaderAttribute>(type->Id);
        ASSERT_NE(attribute, nullptr);
        // The attribute links class and file: DataPath has to equal the CSV name without its
        // extension, which is what PackagedText appends.
        EXPECT_EQ(attribute->DataPath, form.Table);
        EXPECT_TRUE(attribute->IsLoadFromResource);
        EXPECT_EQ(attribute->BlueprintScope, Blueprints::BlueprintScope::Both);

        // The shipped text has exactly the columns the rows declare.
        Engine::CsvRowReader reader(PackagedText(form.Table));
        // Vector equality covers order and count too; a swapped or additional column fails even if
        // the names are known.
        EXPECT_EQ(reader.Header(), form.Columns);
    }

    // The rows' members are the columns, in the same order.
    auto members = [](const char* record) {
        std::vector<std::string> names;
        const auto* type =
            Registry().FindByFullName(std::string("Velmora.Skerrin.Skerrin.Blueprints.") + record);
        // An unknown record gives an empty list, so the comparison below fails with a readable
        // difference instead of dereferencing null.
        if (type == nullptr) return names;
        for (const auto& member : Registry().Members(type->Id)) names.push_back(member->Name());
        return names;
    };
    EXPECT_EQ(members("SkerrinCurrencyRecord"), Forms[0].Columns);
    EXPECT_EQ(members("SkerrinItemRecord"), Forms[1].Columns);
    EXPECT_EQ(members("SkerrinCategoryItemRecord"), Forms[2].Columns);
    EXPECT_EQ(members("SkerrinShopRecord"), Forms[3].Columns);
    // This record cannot be compared with Forms[4].Columns. That header has 13 columns: seven
    // belong to the pack, and the other six are read into nested reward rows, which the record
    // holds in one member, RewardIdToRewardDatas. The nested row type is checked on its own next.
    EXPECT_EQ(members("ShopPackRecord"),
              (std::vector<std::string>{"Id", "Platforms", "ProductType", "ImageAddress", "Name",
                                        "Description", "DefaultPrice", "RewardIdToRewardDatas"}));
    EXPECT_EQ(members("SkerrinRewardBlueprintData"),
              (std::vector<std::string>{"RewardId", "RewardValue", "Repeat", "RewardIcon", "RewardContent",
                                        "AddressableFlyingItem"}));
    EXPECT_EQ(members("SkerrinLevelRecord"), Forms[5].Columns);
    EXPECT_EQ(members("SkerrinDailyRewardRecord"), Forms[6].Columns);
    EXPECT_EQ(members("SkerrinNotificationRecord"), Forms[7].Columns);
    EXPECT_EQ(members("SkerrinNotificationDataRecord"), Forms[8].Columns);
}

// Pins a few cells for each kind of column: numbers, flags, enums, lists, maps, optional vectors
// and nested rows. The expected values are the shipped ones, so rebalancing the data means
// updating them here.
TEST_F(ShippedTables, RowsAreKeyedAndTypedAsTheirColumnsSay) {
    auto currencies = Table<SkerrinCurrencyBlueprint>();
    // Fatal on a missing key, because the next line dereferences the row.
    ASSERT_TRUE(currencies->ContainsKey("Coin"));
    EXPECT_GT(currencies->GetDataById("Coin")->Max, 0);

    auto items = Table<SkerrinItemBlueprint>();
    const auto& classic = items->GetDataById("gun_classic");
    EXPECT_EQ(classic->Category, "Gun");
    EXPECT_TRUE(classic->IsDefaultItem);
    // The comma belongs to the text. Without the quotes in the CSV it would end the cell and shift
    // the ones after it.
    EXPECT_EQ(items->GetDataById("gun_robot")->Description,
              "Beeps, boops and a perfect aim.");  // quoted cell
    EXPECT_FALSE(items->GetDataById("gun_robot")->IsDefaultItem);

    auto shop = Table<SkerrinShopBlueprint>();
    EXPECT_EQ(shop->GetDataById("gun_candy")->UnlockType, SkerrinUnlockType::Ads);
    EXPECT_EQ(shop->GetDataById("gun_neon")->UnlockType, SkerrinUnlockType::SoftCurrency);
    EXPECT_EQ(shop->GetDataById("gun_neon")->Price, 500);

    auto packs = Table<SkerrinShopPackBlueprint>();
    // Four packs are shipped, but the Android list further down has three: one pack does not name
    // that platform.
    ASSERT_EQ(packs->Count(), 4u);
    const auto& starter = packs->GetDataById("com.velmora.tappel.starterpack");
    EXPECT_EQ(starter->Platforms, (std::vector<std::string>{"Android", "iOS"}));
    EXPECT_EQ(starter->ProductType, ServiceImplementation::IAPServices::ProductType::NonConsumable);
    EXPECT_EQ(starter->DefaultPrice, "$2.99");
    // One pack spans several CSV rows, and its rewards are keyed by RewardId in row order. That
    // makes a reward id unique within its pack.
    EXPECT_EQ(starter->RewardIdToRewardDatas.Keys(),
              (std::vector<std::string>{"remove_ads", "Coin", "Item"}));
    // RewardValue stays text, since its form depends on the reward: a number for Coin, but
    // "Random" or an item id for Item.
    EXPECT_EQ(starter->RewardIdToRewardDatas.At("Coin")->RewardValue, "1000");
    EXPECT_EQ(starter->RewardIdToRewardDatas.At("Coin")->AddressableFlyingItem, "SkerrinFlyingAnimationItem");
    EXPECT_EQ(starter->RewardIdToRewardDatas.At("remove_ads")->Repeat, -1);
    EXPECT_EQ(packs->GetDataById("com.velmora.tappel.weeklycoins")->RewardIdToRewardDatas.At("Coin")->Repeat,
              1);
    // GetPack: the packs sold on Android, in table order.
    std::vector<std::string> android;
    for (const auto& pack : packs->GetPack()) android.push_back(pack->Id);
    EXPECT_EQ(android,
              (std::vector<std::string>{"com.velmora.tappel.starterpack", "com.velmora.tappel.coinchest",
                                        "com.velmora.tappel.weeklycoins"}));

    auto levels = Table<SkerrinLevelBlueprint>();
    EXPECT_EQ(levels->Count(), 100u);
    EXPECT_EQ(levels->GetDataById(1)->PrefabName, "Level_1");
    EXPECT_EQ(levels->GetDataById(1)->AltReward.At("Coin"), 10);
    // An empty Rewards is valid for a level, whereas the daily rewards are required to have one.
    EXPECT_TRUE(levels->GetDataById(100)->Rewards.empty());

    auto days = Table<SkerrinDailyRewardBlueprint>();
    ASSERT_EQ(days->Count(), 7u);
    EXPECT_EQ(days->GetDataById(1)->Reward.At("Coin"), 50);
    // Position and Size are optional, and a day without a position must read as no value, not as a
    // zero vector.
    EXPECT_FALSE(days->GetDataById(1)->Position.has_value());
    ASSERT_TRUE(days->GetDataById(7)->Size.has_value());
    // Exact comparison of floats works here because 180 and 12 are represented without rounding.
    EXPECT_EQ(days->GetDataById(7)->Size->X, 180.0f);
    EXPECT_EQ(days->GetDataById(7)->Position->Y, 12.0f);

    auto notifications = Table<SkerrinNotificationBlueprint>();
    const auto& daily = notifications->GetDataById("daily_reward");
    // A cell with several numbers becomes a list: two entries for the hour range and three for the
    // time. The cross-table test requires those lengths of all reminders.
    EXPECT_EQ(daily->HourRangeShow, (std::vector<std::int32_t>{7, 23}));
    EXPECT_EQ(daily->TimeToShow, (std::vector<std::int32_t>{24, 0, 0}));
    EXPECT_FALSE(daily->RandomAble);

    auto texts = Table<SkerrinNotificationDataBlueprint>();
    EXPECT_EQ(texts->GetDataById("comeback")->Title, "We miss you!");

    // This table has no rows to look up by id here: its values are read from named fields of the
    // table object itself.
    auto misc = Table<SkerrinMiscParamBlueprint>();
    EXPECT_EQ(misc->PolicyAddress, "https://velmora.games/tappel/privacy");
    EXPECT_EQ(misc->TermsAddress, "https://velmora.games/tappel/terms");
}

// Accepts text that is one whole int and nothing else. "1000" and "-5" pass. "10x" fails because
// parsing stops at the x, before the end; "+5" and " 5" fail because from_chars takes neither a
// plus sign nor leading blanks; a number too large for int fails through the error code.
bool IsInteger(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Checks references and ranges rather than fixed values, so new rows can be added freely as long
// as they keep the rules. SCOPED_TRACE puts the row's id into a failure message.
TEST_F(ShippedTables, TablesAgreeWithEachOtherAndWithTheirReaders) {
    auto items = Table<SkerrinItemBlueprint>();
    auto shop = Table<SkerrinShopBlueprint>();
    auto categories = Table<SkerrinCategoryItemBlueprint>();
    auto currencies = Table<SkerrinCurrencyBlueprint>();

    // Every item can be shown and unlocked: it has a shop row, a known
    // category, and each category has exactly one default item.
    std::set<std::string> defaults;
    for (const auto& [id, item] : *items) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(shop->ContainsKey(id));
        EXPECT_TRUE(categories->ContainsKey(item->Category));
        if (item->IsDefaultItem) {
            // insert reports false when the category is already in the set, so a second default
            // item for "Gun" fails at the item that repeats it.
            EXPECT_TRUE(defaults.insert(item->Category).second);
        }
    }
    // The set holds distinct categories, and the loop has checked that they exist. Equal sizes
    // therefore mean that no category is left without a default.
    EXPECT_EQ(defaults.size(), categories->Count());

    // The collection screen buys by the exact unlock type: one kind per row;
    // an ads item needs at least one ad.
    const std::set<SkerrinUnlockType> single = {SkerrinUnlockType::IAP,       SkerrinUnlockType::SoftCurrency,
                                                SkerrinUnlockType::Ads,       SkerrinUnlockType::Progression,
                                                SkerrinUnlockType::Gift,      SkerrinUnlockType::DailyReward,
                                                SkerrinUnlockType::LuckySpin, SkerrinUnlockType::StartedPack};
    for (const auto& [id, row] : *shop) {
        SCOPED_TRACE(id);
        // Together with the shop lookup in the item loop, this makes the two tables hold the same
        // ids.
        EXPECT_TRUE(items->ContainsKey(id));
        // A value that is not exactly one of the eight listed, such as a combination of two, gives
        // a count of 0 and fails.
        EXPECT_TRUE(single.count(row->UnlockType));
        // Required of all shop rows, including those that are not unlocked with currency, so the
        // CurrencyID cell may not be left empty.
        EXPECT_TRUE(currencies->ContainsKey(row->CurrencyID));
        EXPECT_GE(row->Price, 0);
        // A price of 0 is fine for the other unlock types.
        if (row->UnlockType == SkerrinUnlockType::Ads) {
            EXPECT_GT(row->Price, 0);
        }
    }

    // Pack rewards name a reward kind with a value it can grant.
    for (const auto& [id, pack] : *Table<SkerrinShopPackBlueprint>()) {
        SCOPED_TRACE(id);
        EXPECT_GT(pack->RewardIdToRewardDatas.Count(), 0u);
        for (const auto& [rewardId, reward] : pack->RewardIdToRewardDatas) {
            SCOPED_TRACE(rewardId);
            // -1 is the lowest Repeat allowed; the starter pack's remove_ads reward uses it.
            EXPECT_GE(reward->Repeat, -1);
            if (rewardId == "Coin") {
                EXPECT_TRUE(IsInteger(reward->RewardValue));
            } else if (rewardId == "Item") {
                // A named item must be in both tables; "Random" is the one value accepted without
                // a lookup.
                EXPECT_TRUE(reward->RewardValue == "Random" || (items->ContainsKey(reward->RewardValue) &&
                                                                shop->ContainsKey(reward->RewardValue)));
            } else {
                // Any other reward id is an error. A new kind of reward needs a branch of its own
                // above, with a check of its value.
                EXPECT_EQ(rewardId, "remove_ads");
            }
        }
    }

    // Level and day rows are numbered from 1 without gaps.
    std::int32_t expected = 1;
    for (const auto& [level, row] : *Table<SkerrinLevelBlueprint>()) {
        // Key and Level are both compared with the same number; the increment happens after the
        // second check. With 100 levels the counter runs from 1 to 100 and ends at 101, so a gap,
        // a repeat or a row out of order fails.
        EXPECT_EQ(level, expected);
        EXPECT_EQ(row->Level, expected++);
        EXPECT_TRUE(Files::IsSafeFileName(row->PrefabName)) << row->PrefabName;
    }
    // The counter has to start again at 1, as the level loop leaves it past its last row.
    expected = 1;
    for (const auto& [day, row] : *Table<SkerrinDailyRewardBlueprint>()) {
        EXPECT_EQ(day, expected++);
        EXPECT_FALSE(row->Reward.Empty());
    }

    // Reminders have their hour range and delay, and name texts that exist.
    auto texts = Table<SkerrinNotificationDataBlueprint>();
    for (const auto& [id, row] : *Table<SkerrinNotificationBlueprint>()) {
        SCOPED_TRACE(id);
        EXPECT_EQ(row->HourRangeShow.size(), 2u);
        EXPECT_EQ(row->TimeToShow.size(), 3u);
        // The length checks above apply to all reminders, but the text references are looked up
        // for RandomAble rows alone. A row such as daily_reward, whose RandomAble is false, stops
        // here.
        if (!row->RandomAble) continue;
        for (const auto& text : {row->Title, row->Body})
            EXPECT_TRUE(text == "Random" || texts->ContainsKey(text)) << text;
    }
    bool anyRandom = false;
    for (const auto& [id, row] : *texts) {
        // Collects over the whole table; a single RandomAble text is enough to satisfy the check
        // after the loop.
        anyRandom |= row->RandomAble;
        // No argument is passed to these texts: a brace would make a broken format.
        EXPECT_EQ(row->GetTitle(), row->Title);
        EXPECT_EQ(row->GetBody(), row->Body);
    }
    EXPECT_TRUE(anyRandom);
}

// ---- Table operations on texts of their own ----------------------------------

TEST(TemplateTables, GetPackKeepsOnlyTheExactPlatformName) {
    TemplateTests::TemplateWorld world;
    SkerrinShopPackBlueprint packs;
    // Five rows probe the platform match. "lower" fails on letter case and "ios" does not list
    // Android. "spaced" fails because the split keeps the blank, giving " Android". "both" shows
    // that a quoted list without blanks matches on its second entry. ProductType is written both
    // as a name and as a number, and both must parse. The result is read without pumping, so this
    // call has to finish at once.
    ASSERT_TRUE(
        packs
            .DeserializeFromCsv(
                "Id,Platforms,ProductType,ImageAddress,Name,Description,DefaultPrice,RewardId,RewardValue,"
                "Repeat,RewardIcon,RewardContent,AddressableFlyingItem\n"
                "lower,android,Consumable,,,,,Coin,1,-1,,,\n"
                "both,\"iOS,Android\",Subscription,,,,,Coin,1,-1,,,\n"
                "ios,iOS,0,,,,,Coin,1,-1,,,\n"
                "spaced,\"iOS, Android\",1,,,,,Coin,1,-1,,,\n"
                "android,Android,NonConsumable,,,,,Coin,1,-1,,,\n")
            .IsSucceeded());
    std::vector<std::string> ids;
    for (const auto& pack : packs.GetPack()) ids.push_back(pack->Id);
    // The two matches come back in table order, although "spaced" and "ios" lie between them.
    EXPECT_EQ(ids, (std::vector<std::string>{"both", "android"}));
    // A new list every time: changing it leaves the table as it is.
    auto list = packs.GetPack();
    // Empties the caller's copy; the table must still give two packs afterwards.
    list.clear();
    EXPECT_EQ(packs.GetPack().size(), 2u);
}

// Covers filled placeholders first, then the fallback: when formatting fails, the getter returns
// the raw text and writes an error to the console instead of throwing.
TEST(TemplateTables, NotificationTextsFormatTheirArgumentsAndNeverThrow) {
    TemplateTests::TemplateWorld world;
    SkerrinNotificationDataRecord text;
    text.Title = "Level {0} is waiting";
    text.Body = "{1}, {0} coins are yours";
    EXPECT_EQ(text.GetTitle(12), "Level 12 is waiting");
    // Placeholders go by index, not by position in the text: 500 fills {0} and "Ana" fills {1},
    // though {1} is written first.
    EXPECT_EQ(text.GetBody(500, std::string("Ana")), "Ana, 500 coins are yours");

    // A text from data that is not a valid format is shown as it stands, and logged.
    text.Title = "Claim {0} now";
    // {0} has no argument to take, so the format fails and the raw text comes back.
    EXPECT_EQ(text.GetTitle(), "Claim {0} now");
    text.Body = "50% off {";
    // Here an argument is given, but the brace is never closed, which fails in the same way.
    EXPECT_EQ(text.GetBody(1), "50% off {");
    // One error for each of the two failed formats; the two successful ones above must log none.
    EXPECT_EQ(world.Console().Messages(Engine::ConsoleLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace TemplateTablesTest
