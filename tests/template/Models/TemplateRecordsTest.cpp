// The template's eight persisted records as the user-data store keeps them:
// first-run values, the stored JSON texts, and reading them back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Models/ILocalData.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/UserData/HandleLocalUserDataServices.hpp"
#include "engine/Storage/KeyValueStore.hpp"
#include "engine/Text/Clock.hpp"
#include "engine/Text/Json.hpp"
#include "template/Models/ISkerrinLocalData.hpp"
#include "template/Models/LevelData.hpp"
#include "template/Models/SkerrinAdsData.hpp"
#include "template/Models/SkerrinCommonData.hpp"
#include "template/Models/SkerrinControllerNames.hpp"
#include "template/Models/SkerrinDailyRewardData.hpp"
#include "template/Models/SkerrinIAPOwnerPackData.hpp"
#include "template/Models/SkerrinInventoryData.hpp"
#include "template/Models/SkerrinItemData.hpp"
#include "template/Models/SkerrinRewardData.hpp"
#include "template/Models/SkerrinUserLevelData.hpp"
#include "template/Models/SkerrinUserSettingData.hpp"
#include "tests/engine/Storage/TempFolder.hpp"
#include "tests/engine/Text/FixedTimeZone.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace TemplateRecordsTest {
namespace {

using namespace Velmora::Skerrin::Skerrin::Models;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::Reflection::TypeId;
using Engine::Reflection::TypeIdOf;
using Tarnwell::Scripts::Models::ILocalData;
using TemplateTests::Registry;
namespace Json = Engine::Json;

// Ends with a dot so that a class name can be appended directly. The table below spells its
// controller texts out in full instead, which keeps the expected JSON literal.
const std::string Controllers = "Velmora.Skerrin.Skerrin.Models.Controllers.";

// One row per record type. The order of the rows matters: it is the order of loading and of
// discovery, and the tests pick rows and loaded records by index, such as 1 for the levels and 3
// for the daily rewards.
struct RecordCase {
    TypeId Type;
    // Has to match the registered type name, because the store key is "LD-" followed by it.
    const char* Name;
    // What a first start stores.
    std::string FirstRun;
    // A record with content, as a later save writes it.
    std::string Stored;
};

// The device clock reads 2024-05-01 15:00 local time (UTC+7) at the first start.
const std::vector<RecordCase> Cases = {
    {TypeIdOf<SkerrinInventoryData>(), "SkerrinInventoryData",
     R"({"CategoryToChosenItem":{},"IDToItemData":{},"IDToCurrencyData":{},)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinInventoryDataController, Skerrin"})",
     R"({"CategoryToChosenItem":{"Gun":"gun_neon","Theme":"theme_paper"},)"
     R"("IDToItemData":{"gun_neon":{"Id":"gun_neon","CurrentStatus":0,"RemainingAdsProgress":0},)"
     R"("gun_candy":{"Id":"gun_candy","CurrentStatus":2,"RemainingAdsProgress":2}},)"
     R"("IDToCurrencyData":{"Coin":{"Id":"Coin","Value":1250,"TotalEarned":0,"MaxValue":999999}},)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinInventoryDataController, Skerrin"})"},
    {TypeIdOf<SkerrinUserLevelData>(), "SkerrinUserLevelData",
     R"({"LastUnlockRewardLevel":0,"UnlockedFeature":318,"CurrentLevel":1,"LevelToLevelData":{},)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinLevelDataController, Skerrin"})",
     R"({"LastUnlockRewardLevel":0,"UnlockedFeature":62,"CurrentLevel":3,"LevelToLevelData":{)"
     R"("1":{"Level":1,"LevelStatus":1,"StarCount":3,"LoseCount":0,"WinCount":2},)"
     R"("2":{"Level":2,"LevelStatus":2,"StarCount":0,"LoseCount":1,"WinCount":0}},)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinLevelDataController, Skerrin"})"},
    {TypeIdOf<SkerrinUserSettingData>(), "SkerrinUserSettingData",
     R"({"IsVibrationEnable":true,"IsFlashLightEnable":true,)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinSettingDataController, Skerrin"})",
     R"({"IsVibrationEnable":false,"IsFlashLightEnable":true,)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinSettingDataController, Skerrin"})"},
    {TypeIdOf<SkerrinDailyRewardData>(), "SkerrinDailyRewardData",
     R"({"RewardStatus":[],"LastRewardedDate":"0001-01-01T00:00:00",)"
     R"("FirstTimeOpenedDate":"2024-05-01T15:00:00+07:00",)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinDailyRewardController, Skerrin"})",
     R"({"RewardStatus":[2,2,1,0,0,0,0],"LastRewardedDate":"2024-05-03T09:30:15.25+07:00",)"
     R"("FirstTimeOpenedDate":"2024-05-01T15:00:00+07:00",)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinDailyRewardController, Skerrin"})"},
    {TypeIdOf<SkerrinIAPOwnerPackData>(), "SkerrinIAPOwnerPackData",
     R"({"OwnedPacks":[],)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinIAPOwnerPackControllerData, Skerrin"})",
     R"({"OwnedPacks":["com.velmora.tappel.starterpack","com.velmora.tappel.weeklycoins"],)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinIAPOwnerPackControllerData, Skerrin"})"},
    {TypeIdOf<SkerrinRewardData>(), "SkerrinRewardData",
     R"({"IapPackIdToRewards":{},)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinHandleRewardController, Skerrin"})",
     R"({"IapPackIdToRewards":{"com.velmora.tappel.weeklycoins":{"Coin":{"RewardValue":"200","Repeat":1,)"
     R"("AddressableFlyingItem":"SkerrinFlyingAnimationItem","TotalDayLeft":0,)"
     R"("LastTimeReceive":"2024-05-02T08:00:00+07:00"},)"
     R"("Item":{"RewardValue":"Random","Repeat":-1,"AddressableFlyingItem":"","TotalDayLeft":-1,)"
     R"("LastTimeReceive":"0001-01-01T00:00:00"}}},)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinHandleRewardController, Skerrin"})"},
    {TypeIdOf<SkerrinAdsData>(), "SkerrinAdsData",
     R"({"WatchedInterstitialAds":0,"WatchedRewardedAds":0,)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinAdsController, Skerrin"})",
     R"({"WatchedInterstitialAds":14,"WatchedRewardedAds":3,)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinAdsController, Skerrin"})"},
    {TypeIdOf<SkerrinCommonData>(), "SkerrinCommonData",
     R"({"IsFirstTimeOpenGame":true,)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinCommonController, Skerrin"})",
     R"({"IsFirstTimeOpenGame":false,)"
     R"("ControllerType":"Velmora.Skerrin.Skerrin.Models.Controllers.SkerrinCommonController, Skerrin"})"},
};

// Keeps the order of the table, so the record at an index of the load result belongs to the case
// at the same index.
std::vector<TypeId> AllTypes() {
    std::vector<TypeId> types;
    for (const auto& c : Cases) types.push_back(c.Type);
    return types;
}

// Gives each test a fixed clock, a fixed time zone and its own folder, so that stored dates and
// files can be compared exactly. Tests of the stored form go through Run, which opens the store
// over a file in that folder; tests of single records use Read and Write, which call the
// serializer without any store.
class TemplateRecords : public ::testing::Test {
protected:
    void SetUp() override {
        // 08:00 UTC is 15:00 in the UTC+7 zone of the fixture, the time found in the first-run
        // text of the daily rewards.
        clock_ = std::make_shared<Engine::FakeClock>(DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc));
        Engine::Clock::Set(clock_);
    }
    // The clock is shared by the whole process, so it is put back for the tests that follow.
    void TearDown() override { Engine::Clock::Reset(); }

    // One start of the application: the store over the test's key-value file.
    struct Run {
        // Two runs over the same folder open the same file, which is how a test plays a first and
        // a later start.
        explicit Run(const TestSupport::TempFolder& folder)
            : Values(folder / "settings.sqlite"),
              Store(std::make_shared<Tarnwell::Scripts::Utilities::HandleLocalUserDataServices>(
                  Log, Registry(), Values)) {}
        // The expectation does not stop the helper, so a failed load is reported and its result is
        // still returned. A caller that depends on the number of records checks it itself.
        std::vector<std::shared_ptr<ILocalData>> LoadAll() {
            auto load = Store->Load(AllTypes());
            EXPECT_TRUE(load.IsSucceeded());
            return load.Result();
        }
        void SaveAll() { EXPECT_TRUE(Store->SaveAll().IsSucceeded()); }

        // The order of these members matters: they are built from top to bottom, and Store is
        // built from Log and Values. It is also let go first on destruction.
        Tarnwell::Scripts::Utilities::LogService Log;
        Engine::Storage::KeyValueStore Values;
        std::shared_ptr<Tarnwell::Scripts::Utilities::HandleLocalUserDataServices> Store;
    };

    template <class T>
    static std::shared_ptr<T> Read(const std::string& text) {
        // The unchecked cast is right only because the same T names the type to deserialize. A
        // null result stays null.
        return std::static_pointer_cast<T>(Json::DeserializeObject(text, TypeIdOf<T>(), Registry()));
    }
    template <class T>
    static std::string Write(const T& record) {
        // The serializer gets the type id separately from the pointer, so both have to come from
        // the same T.
        return Json::SerializeObject(&record, TypeIdOf<T>(), Registry());
    }

    TemplateTests::TemplateWorld world_;
    // In this notation the sign counts westward, so -7 means seven hours ahead of UTC.
    TextTests::FixedTimeZone zone_{"ICT-7"};
    TestSupport::TempFolder folder_;
    std::shared_ptr<Engine::FakeClock> clock_;
};

TEST_F(TemplateRecords, AFirstStartStoresEveryRecordWithItsFirstRunValuesAndItsController) {
    {
        // The inner block closes the first run before the second one opens the same file.
        Run first(folder_);
        const auto records = first.LoadAll();
        ASSERT_EQ(records.size(), Cases.size());
        // Saving without touching the records writes their first-run values.
        first.SaveAll();
        for (const auto& c : Cases) {
            SCOPED_TRACE(c.Name);
            EXPECT_EQ(Tarnwell::Scripts::Utilities::BaseHandleUserDataServices::KeyOf(c.Type, Registry()),
                      std::string("LD-") + c.Name);
            // The whole text is compared, so renaming or reordering a member, or changing a
            // default, fails here. Such a change also alters what players already have stored.
            EXPECT_EQ(first.Values.GetString(std::string("LD-") + c.Name), c.FirstRun);
        }
    }
    // A later start reads them back unchanged: the first-open time stays the
    // first start's, whatever the clock says now.
    clock_->Advance(Engine::TimeSpan::FromDays(3));
    // The clock now stands at May 4. If loading set the first-open date again, the text would show
    // that day instead of May 1.
    Run later(folder_);
    const auto records = later.LoadAll();
    // Index 3 is the row of the daily rewards.
    auto daily = std::dynamic_pointer_cast<SkerrinDailyRewardData>(records[3]);
    ASSERT_NE(daily, nullptr);
    // The stored time carries the +07:00 offset, so it is brought to UTC before the comparison:
    // 15:00 becomes 08:00.
    EXPECT_EQ(daily->FirstTimeOpenedDate.ToUniversalTime(), DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc));
    // A default date, year 1, stands for a reward that was never taken.
    EXPECT_EQ(daily->LastRewardedDate, DateTime());
    later.SaveAll();
    // Loading and saving again has to be lossless, since every start of the game repeats it.
    for (const auto& c : Cases) EXPECT_EQ(later.Values.GetString(std::string("LD-") + c.Name), c.FirstRun);

    auto level = std::dynamic_pointer_cast<SkerrinUserLevelData>(records[1]);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->CurrentLevel, 1);
    EXPECT_EQ(level->UnlockedFeature, SkerrinUnlockType::Default);
    EXPECT_EQ(level->LevelToLevelData.Count(), 0u);
}

// The first half compares whole texts for all records. The second half looks at the values,
// because a text could survive the round trip even if a number had been read into the wrong
// member.
TEST_F(TemplateRecords, StoredTextsReadBackToTheSameTextAndTheSameValues) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Name);
        auto object = Json::DeserializeObject(c.Stored, c.Type, Registry());
        ASSERT_NE(object, nullptr);
        // Equal text also means that maps keep their order of insertion: gun_neon stands before
        // gun_candy, so a sorted map would fail. The fraction .25 and the offset of a date have to
        // survive as well.
        EXPECT_EQ(Json::SerializeObject(object.get(), c.Type, Registry()), c.Stored);
    }

    // Entries come back with their stored values and without table links.
    auto inventory = Read<SkerrinInventoryData>(Cases[0].Stored);
    const auto& candy = inventory->IDToItemData.At("gun_candy");
    // The stored status 2 is InProgress. Statuses are saved as numbers, so reordering the enum
    // would change the meaning of existing saves.
    EXPECT_EQ(candy->CurrentStatus, SkerrinItemData::Status::InProgress);
    EXPECT_EQ(candy->RemainingAdsProgress, 2);
    // The table rows are not part of the saved text. Both pointers stay null after reading, and
    // code that uses them has to link them first.
    EXPECT_EQ(candy->ShopBlueprintRecord, nullptr);
    EXPECT_EQ(candy->ItemBlueprintRecord, nullptr);
    EXPECT_EQ(inventory->IDToCurrencyData.At("Coin")->MaxValue, 999999);
    EXPECT_EQ(inventory->CategoryToChosenItem.Keys(), (std::vector<std::string>{"Gun", "Theme"}));

    // Decimal keys become level numbers.
    auto level = Read<SkerrinUserLevelData>(Cases[1].Stored);
    EXPECT_EQ(level->LevelToLevelData.Keys(), (std::vector<std::int32_t>{1, 2}));
    // The stored number 2 is Skipped and 1 is Passed.
    EXPECT_EQ(level->LevelToLevelData.At(2)->LevelStatus, LevelData::Status::Skipped);
    EXPECT_EQ(level->LevelToLevelData.At(1)->WinCount, 2);
    // The stored 62 is 2+4+8+16+32, one bit for each of the five flags named here.
    EXPECT_EQ(level->UnlockedFeature, SkerrinUnlockType::IAP | SkerrinUnlockType::SoftCurrency |
                                          SkerrinUnlockType::Ads | SkerrinUnlockType::Progression |
                                          SkerrinUnlockType::Gift);

    // The reward entries' construction-only members are restored too.
    auto rewards = Read<SkerrinRewardData>(Cases[5].Stored);
    const auto& coin = rewards->IapPackIdToRewards.At("com.velmora.tappel.weeklycoins").At("Coin");
    EXPECT_EQ(coin->RewardValue(), "200");
    EXPECT_EQ(coin->AddressableFlyingItem(), "SkerrinFlyingAnimationItem");
    // A time written with an offset comes back as local time; 08:00+07:00 is 01:00 UTC.
    EXPECT_EQ(coin->LastTimeReceive.Kind(), DateTimeKind::Local);
    EXPECT_EQ(coin->LastTimeReceive.ToUniversalTime(), DateTime(2024, 5, 2, 1, 0, 0, DateTimeKind::Utc));

    auto daily = Read<SkerrinDailyRewardData>(Cases[3].Stored);
    // The numbers 2, 1 and 0 stand for claimed, unlocked and locked, in the order of the days.
    EXPECT_EQ(daily->RewardStatus,
              (std::vector<RewardStatus>{RewardStatus::Claimed, RewardStatus::Claimed, RewardStatus::Unlocked,
                                         RewardStatus::Locked, RewardStatus::Locked, RewardStatus::Locked,
                                         RewardStatus::Locked}));
}

TEST_F(TemplateRecords, ReadingIgnoresTheControllerAndKeepsWhatTheTextLacks) {
    // Another controller, or none, reads the same; unknown members are ignored.
    for (const char* text :
         {R"({"IsVibrationEnable":false,"ControllerType":"Some.Other.Controller, Elsewhere"})",
          R"({"IsVibrationEnable":false,"Brightness":0.5})",
          R"({"isvibrationenable":false,"ControllerType":null})"}) {
        SCOPED_TRACE(text);
        // The third text spells the member in lower case, and false is still expected, so names
        // are matched without regard to case.
        auto settings = Read<SkerrinUserSettingData>(text);
        EXPECT_FALSE(settings->IsVibrationEnable);
        EXPECT_TRUE(settings->IsFlashLightEnable);  // missing: the first-run value
        // The controller name comes from the record itself. Whatever the text says, even null, has
        // no effect, so an old or foreign save cannot redirect a record.
        EXPECT_EQ(settings->ControllerType(), Controllers + "SkerrinSettingDataController, Skerrin");
    }

    // A record member the text lacks keeps its first-run value; an entry
    // member takes the zero value of its type.
    auto level = Read<SkerrinUserLevelData>(R"({"LevelToLevelData":{"4":{"Level":4,"WinCount":1}}})");
    EXPECT_EQ(level->CurrentLevel, 1);
    EXPECT_EQ(level->UnlockedFeature, SkerrinUnlockType::Default);
    // The text gives only Level and WinCount; status 0 is Locked, so an entry with a missing
    // status reads as a locked level.
    const auto& entry = level->LevelToLevelData.At(4);
    EXPECT_EQ(entry->LevelStatus, LevelData::Status::Locked);
    EXPECT_EQ(entry->StarCount, 0);
    EXPECT_EQ(entry->WinCount, 1);

    auto rewards = Read<SkerrinRewardData>(R"({"IapPackIdToRewards":{"p":{"Coin":{"Repeat":2}}}})");
    const auto& coin = rewards->IapPackIdToRewards.At("p").At("Coin");
    EXPECT_EQ(coin->RewardValue(), "");
    EXPECT_EQ(coin->Repeat, 2);
    // A missing time is the default date, the same value as for a reward never received.
    EXPECT_EQ(coin->LastTimeReceive, DateTime());

    auto inventory = Read<SkerrinInventoryData>(R"({"IDToCurrencyData":{"Coin":{"Id":"Coin","Value":5}}})");
    // The limit becomes 0 here and not the 999999 seen in a full save. Code that caps a balance by
    // MaxValue has to expect this in a partial entry.
    EXPECT_EQ(inventory->IDToCurrencyData.At("Coin")->MaxValue, 0);
    EXPECT_EQ(inventory->IDToCurrencyData.At("Coin")->Value, 5);
}

TEST_F(TemplateRecords, TheEightRecordsAreDiscoveredInOrderAndNameTheirControllers) {
    std::vector<std::string> discovered;
    // The registry finds the records by their common base, so a ninth record type would make this
    // list longer than the table and fail the test until a row is added.
    for (const auto* type : Registry().DerivedTypes<ISkerrinLocalData>()) discovered.push_back(type->Name);
    std::vector<std::string> expected;
    for (const auto& c : Cases) expected.push_back(c.Name);
    EXPECT_EQ(discovered, expected);

    // Each is also a plain record of the store, in the template's module.
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Name);
        const auto& info = Registry().Get(c.Type);
        // The store loads records as ILocalData, so each type has to be convertible to that base
        // as well.
        EXPECT_TRUE(info.CanStandFor(TypeIdOf<ILocalData>()));
        EXPECT_EQ(info.Module, Skerrin::TemplateModuleName());
        EXPECT_EQ(info.FullName, std::string("Velmora.Skerrin.Skerrin.Models.") + c.Name);
    }

    // The controller texts are what the registry writes for a class of the
    // template's module in the controllers' namespace.
    const std::string suffix = std::string(", ") + Skerrin::TemplateModuleName();
    for (const char* name : {ControllerNames::Inventory, ControllerNames::Level, ControllerNames::Setting,
                             ControllerNames::DailyReward, ControllerNames::IAPOwnerPack,
                             ControllerNames::Reward, ControllerNames::Ads, ControllerNames::Common}) {
        const std::string text = name;
        // A search from position 0 that returns 0 is a prefix test. The added dot keeps a longer
        // namespace that merely begins the same way from passing.
        EXPECT_EQ(text.rfind(std::string(ControllerNames::Namespace) + ".", 0), 0u) << text;
        EXPECT_TRUE(text.ends_with(suffix)) << text;
    }
}

TEST_F(TemplateRecords, SettingALevelStatusMakesTheEntryWhenItIsMissing) {
    SkerrinUserLevelData level;
    // After the status the constructor takes losses, wins and stars: 2, 1 and 3. The stored text
    // lists them in another order, stars first, so the two are easy to mix up.
    level.LevelToLevelData.Add(1, std::make_shared<LevelData>(1, LevelData::Status::Locked, 2, 1, 3));
    // Holding the pointer lets the test tell a change in place from a replaced entry. Code that
    // keeps an entry goes on seeing its current status.
    auto first = level.LevelToLevelData.At(1);
    level.SetLevelStatusByLevel(1, LevelData::Status::Passed);
    EXPECT_EQ(level.LevelToLevelData.At(1), first);  // changed in place
    EXPECT_EQ(first->LevelStatus, LevelData::Status::Passed);
    EXPECT_EQ(first->LoseCount, 2);
    EXPECT_EQ(first->StarCount, 3);

    // Level 7 has no entry, so one is made with the given status and zero counters.
    level.SetLevelStatusByLevel(7, LevelData::Status::Skipped);
    ASSERT_TRUE(level.LevelToLevelData.ContainsKey(7));
    EXPECT_EQ(level.LevelToLevelData.At(7)->Level, 7);
    EXPECT_EQ(level.LevelToLevelData.At(7)->LevelStatus, LevelData::Status::Skipped);
    EXPECT_EQ(level.LevelToLevelData.At(7)->WinCount, 0);

    // A stored null entry is replaced the same way.
    auto stored = Read<SkerrinUserLevelData>(R"({"LevelToLevelData":{"3":null}})");
    // Here the key is present but its value is null. Checking only for the key would lead to a
    // null entry being used.
    stored->SetLevelStatusByLevel(3, LevelData::Status::Passed);
    ASSERT_NE(stored->LevelToLevelData.At(3), nullptr);
    EXPECT_EQ(stored->LevelToLevelData.At(3)->LevelStatus, LevelData::Status::Passed);
}

using Shop = Velmora::Skerrin::Skerrin::Blueprints::SkerrinShopRecord;

// Sets just the two columns that decide the starting progress of an item.
std::shared_ptr<Shop> ShopRow(SkerrinUnlockType unlock, int price) {
    auto row = std::make_shared<Shop>();
    row->UnlockType = unlock;
    row->Price = price;
    return row;
}

TEST_F(TemplateRecords, AnItemStartsItsAdsProgressFromTheShopPriceOfAnAdsItem) {
    struct Case {
        std::shared_ptr<Shop> Row;
        int Progress;
    };
    // The price is a number of ads only when the unlock flags include Ads, alone or with others.
    // Default includes it and gives 6, while the 500 of a SoftCurrency row is an amount of coins
    // and gives 0. Without a row there is nothing to count and the result is 0 too.
    const std::vector<Case> cases = {
        {ShopRow(SkerrinUnlockType::Ads, 3), 3},
        {ShopRow(SkerrinUnlockType::SoftCurrency | SkerrinUnlockType::Ads, 4), 4},
        {ShopRow(SkerrinUnlockType::All, 2), 2},
        {ShopRow(SkerrinUnlockType::SoftCurrency, 500), 0},
        {ShopRow(SkerrinUnlockType::Default, 6), 6},
        {nullptr, 0},
    };
    for (const auto& c : cases) {
        SkerrinItemData item("gun_candy", c.Row, nullptr);
        EXPECT_EQ(item.RemainingAdsProgress, c.Progress);
        // Without a status argument an item starts out locked, whatever its price.
        EXPECT_EQ(item.CurrentStatus, SkerrinItemData::Status::Locked);
        EXPECT_EQ(item.ShopBlueprintRecord, c.Row);
    }
    SkerrinItemData owned("gun_classic", nullptr, nullptr, SkerrinItemData::Status::Owned);
    EXPECT_EQ(owned.CurrentStatus, SkerrinItemData::Status::Owned);
    // Only the three stored members are written.
    EXPECT_EQ(Write(owned), R"({"Id":"gun_classic","CurrentStatus":0,"RemainingAdsProgress":0})");
}

TEST_F(TemplateRecords, TheDefaultComparerOrdersByStatusThenAdsProgressThenId) {
    using Status = SkerrinItemData::Status;
    auto item = [](const char* id, Status status, int progress) {
        // With no shop row the constructor sets the progress to 0, so the wanted value is written
        // afterwards.
        auto entry = std::make_shared<SkerrinItemData>(id, nullptr, nullptr, status);
        entry->RemainingAdsProgress = progress;
        return entry;
    };
    const auto& comparer = SkerrinItemData::DefaultComparerInstance;
    // Owned wins although its progress of 9 and its id both sort after the other item's, which
    // shows that the status is compared first.
    auto owned = item("zeta", Status::Owned, 9);
    auto unlocked = item("alpha", Status::Unlocked, 0);
    EXPECT_LT(comparer.Compare(owned, unlocked), 0);
    EXPECT_GT(comparer.Compare(unlocked, owned), 0);
    EXPECT_EQ(comparer.Compare(owned, owned), 0);
    // Null sorts before every item and equals another null, so lists with gaps can be sorted.
    EXPECT_LT(comparer.Compare(nullptr, owned), 0);
    EXPECT_GT(comparer.Compare(owned, nullptr), 0);
    EXPECT_EQ(comparer.Compare(nullptr, nullptr), 0);

    // The inputs are out of order at each stage: a and b differ only by id, c beats both with less
    // progress, and d and e differ by status.
    std::vector<std::shared_ptr<SkerrinItemData>> items = {
        item("b", Status::Locked, 1), item("a", Status::Locked, 1), item("c", Status::Locked, 0),
        item("d", Status::InProgress, 5), item("e", Status::Unlocked, 7), nullptr,
        // Ordinal order of UTF-16 code units: U+FF21 (one unit) after U+1F600 (a surrogate pair).
        item("\xEF\xBC\xA1", Status::Owned, 0), item("\xF0\x9F\x98\x80", Status::Owned, 0)};
    // The comparer doubles as the less-than test of the sort, so it has to stay a strict ordering,
    // null included.
    std::stable_sort(items.begin(), items.end(), comparer);
    std::vector<std::string> ids;
    for (const auto& entry : items) ids.push_back(entry ? entry->Id : "-");
    // Statuses run Owned, Unlocked, InProgress, Locked. Within Locked, c has progress 0 and comes
    // before a and b, which both have 1 and fall back to their ids.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"-", "\xF0\x9F\x98\x80", "\xEF\xBC\xA1", "e", "d", "c", "a", "b"}));
}

}  // namespace
}  // namespace TemplateRecordsTest
