/*
 * Checks that C++ records described with the TAPPEL macros turn into exact JSON texts and back.
 * The records below cover maps, nested lists, enums, dates, optionals, shared observable values
 * and interface pointers, and the fixture registers their classes in a TypeRegistry that supplies
 * the type names found in texts. The tests then serialize, deserialize or populate through that
 * registry and compare whole texts or single members. Failures are checked in both styles: the Try
 * functions return a failed result, while the others throw JsonException.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Core/Array2D.hpp"
#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/Rx/ReactiveProperty.hpp"
#include "engine/Text/DateTime.hpp"
#include "engine/Text/Json.hpp"
#include "tests/engine/Text/FixedTimeZone.hpp"

namespace JsonTest {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::OrderedMap;
using Engine::Json::JsonException;
using Engine::Reflection::ConstructorBound;
using Engine::Reflection::NeverWritten;
using Engine::Reflection::ReadOnly;
using Engine::Reflection::TypeId;
using Engine::Reflection::TypeIdOf;
namespace Json = Engine::Json;

// The numbers matter, because enums are written as numbers: Locked appears as 3. Zero is Owned, so
// an entry restored without a status becomes Owned and not Locked.
enum class ItemStatus { Owned = 0, Unlocked = 1, InProgress = 2, Locked = 3 };
TAPPEL_ENUM(ItemStatus, Owned, Unlocked, InProgress, Locked)
enum class UnlockType : int { None = 0, IAP = 2, SoftCurrency = 4, Ads = 8, Default = 318, All = -1 };
// Written by hand in place of TAPPEL_ENUM because the values combine as flags. The unnamed pointer
// parameter only selects the overload for this enum.
inline auto TappelDescribeEnum(UnlockType*) {
    return TAPPEL_ENUM_VALUES(UnlockType, None, IAP, SoftCurrency, Ads, Default, All).Flags();
}

// An entry restored through its constructor: what the text lacks becomes zero.
class LevelEntry {
public:
    // Sets WinCount to 5, while the private constructor sets 7 and the member initializer 0. The
    // different numbers reveal which route produced an entry: one read from a text without
    // WinCount must hold 0.
    LevelEntry(int level, ItemStatus status) : Level(level), Status(status), WinCount(5) {}
    int Level = 0;
    ItemStatus Status = ItemStatus::Locked;
    int WinCount = 0;

private:
    LevelEntry() : WinCount(7) {}
    // ConstructorBound makes the reader supply all three values itself, so a missing one becomes
    // zero instead of keeping what either constructor chose.
    TAPPEL_FIELDS(LevelEntry, TAPPEL_FIELD(Level, ConstructorBound), TAPPEL_FIELD(Status, ConstructorBound),
                  TAPPEL_FIELD(WinCount, ConstructorBound))
};

struct RewardEntry {
    std::string RewardValue;  // set by construction only, restored from texts
    int Repeat = 0;
    DateTime LastTimeReceive;
    // ReadOnly alone would keep RewardValue from being read, as happens to ControllerType in
    // Inventory. ConstructorBound lets a text restore it while the entry is being built.
    TAPPEL_FIELDS(RewardEntry, TAPPEL_FIELD(RewardValue, ReadOnly, ConstructorBound), TAPPEL_FIELD(Repeat),
                  TAPPEL_FIELD(LastTimeReceive))
};

// Empty on purpose: only its type identity is used, which Inventory exposes and the registry turns
// into a name.
struct InventoryController {};

// Gathers one member of nearly every supported shape, so a single round trip exercises them
// together. Members that are never assigned show how defaults are written.
struct Inventory {
    OrderedMap<std::string, std::string> CategoryToChosenItem;
    OrderedMap<int, LevelEntry> LevelToLevelData;
    OrderedMap<std::string, OrderedMap<std::string, RewardEntry>> Rewards;
    std::vector<std::vector<int>> Board;
    std::vector<ItemStatus> Statuses;
    Engine::Array2D<bool> Cells;
    UnlockType UnlockedFeature = UnlockType::Default;
    DateTime LastRewardedDate;
    DateTime FirstOpened;
    std::optional<std::string> Note;
    float Volume = 0.1f;
    double Ratio = 0.25;
    // Shared, so other holders may observe the same value; reading has to change the value inside
    // and not replace the pointer. In the text it appears as a plain true or false.
    std::shared_ptr<Engine::Rx::ReactiveProperty<bool>> Music = Engine::Rx::MakeReactiveProperty(true);
    std::string Secret = "kept";
    TypeId ControllerType() const { return TypeIdOf<InventoryController>(); }

    // The expected text lists members in this order, so moving an entry changes the output. Secret
    // is left out of texts and ignored on reading, while ControllerType is computed, written and
    // not read back.
    TAPPEL_FIELDS(Inventory, TAPPEL_FIELD(CategoryToChosenItem), TAPPEL_FIELD(LevelToLevelData),
                  TAPPEL_FIELD(Rewards), TAPPEL_FIELD(Board), TAPPEL_FIELD(Statuses), TAPPEL_FIELD(Cells),
                  TAPPEL_FIELD(UnlockedFeature), TAPPEL_FIELD(LastRewardedDate), TAPPEL_FIELD(FirstOpened),
                  TAPPEL_FIELD(Note), TAPPEL_FIELD(Volume), TAPPEL_FIELD(Ratio), TAPPEL_FIELD(Music),
                  TAPPEL_FIELD(Secret, NeverWritten), TAPPEL_GETTER(ControllerType, ReadOnly))
};

// A configuration record with an interface-typed list.
struct IGameConfig {
    // Makes the type polymorphic, which the dynamic_cast checks on list entries need.
    virtual ~IGameConfig() = default;
};
struct BlueprintConfig : IGameConfig {
    std::string Folder = "BlueprintData/";
    TAPPEL_FIELDS(BlueprintConfig, TAPPEL_FIELD(Folder))
};
struct AnalyticConfig : IGameConfig {
    bool Enabled = false;
    TAPPEL_FIELDS(AnalyticConfig, TAPPEL_FIELD(Enabled))
};
struct KitConfig {
    std::string gameName;
    std::vector<std::shared_ptr<IGameConfig>> gameConfigs;
    TAPPEL_FIELDS(KitConfig, TAPPEL_FIELD(gameName), TAPPEL_FIELD(gameConfigs))
};

class JsonTest : public ::testing::Test {
protected:
    // Names in texts are put together from these registrations as namespace, class and module, for
    // example "Game.Controllers.InventoryController, Game". Interfaces ties a class to
    // IGameConfig; KitConfig has no such tie and is therefore refused as a list entry. Each test
    // gets a new fixture and so its own registry.
    void SetUp() override {
        Engine::Reflection::ModuleBuilder game(registry, "Game");
        game.Class<InventoryController>("InventoryController", "Game.Controllers");
        game.Class<Inventory>("Inventory", "Game.Models");
        Engine::Reflection::ModuleBuilder kit(registry, "Kit");
        kit.Interface<IGameConfig>("IGameConfig", "Kit");
        kit.Class<BlueprintConfig>("BlueprintConfig", "Kit").Interfaces<IGameConfig>();
        kit.Class<AnalyticConfig>("AnalyticConfig", "Kit").Interfaces<IGameConfig>();
        kit.Class<KitConfig>("KitConfig", "Kit");
    }

    Engine::Reflection::TypeRegistry registry;
};

TEST_F(JsonTest, RecordRoundTripIsByteExact) {
    // FirstOpened is a Local time, so its +07:00 suffix in the expected text depends on this zone.
    TextTests::FixedTimeZone zone("ICT-7");
    Inventory inventory;
    inventory.CategoryToChosenItem.Add("hat", "h1");
    inventory.LevelToLevelData.Add(1, LevelEntry(1, ItemStatus::Unlocked));
    inventory.LevelToLevelData.Add(12, LevelEntry(12, ItemStatus::Locked));
    RewardEntry coins;
    coins.RewardValue = "100";
    coins.Repeat = -1;
    coins.LastTimeReceive = DateTime(2024, 5, 24, 16, 7, 9, 500, DateTimeKind::Utc);
    inventory.Rewards.Add("pack", OrderedMap<std::string, RewardEntry>{{"coins", coins}});
    inventory.Board = {{1, 2}, {}, {3}};
    inventory.Statuses = {ItemStatus::Locked, ItemStatus::Owned};
    // Two by one cells. The first index is the outer list, so setting (1, 0) gives
    // [[false],[true]] and not [[false,true]].
    inventory.Cells = Engine::Array2D<bool>(2, 1);
    inventory.Cells(1, 0) = true;
    inventory.FirstOpened = DateTime(2024, 5, 24, 16, 7, 9, DateTimeKind::Local);
    inventory.Music->SetValue(false);

    // Besides the order of members, this fixes the details: integer map keys become quoted names,
    // an empty inner list stays as [], the half second is cut to .5, an unset date has no offset,
    // and the float 0.1f is written as 0.1 with no extra digits.
    const std::string expected =
        R"({"CategoryToChosenItem":{"hat":"h1"},)"
        R"("LevelToLevelData":{"1":{"Level":1,"Status":1,"WinCount":5},"12":{"Level":12,"Status":3,"WinCount":5}},)"
        R"("Rewards":{"pack":{"coins":{"RewardValue":"100","Repeat":-1,"LastTimeReceive":"2024-05-24T16:07:09.5Z"}}},)"
        R"("Board":[[1,2],[],[3]],"Statuses":[3,0],"Cells":[[false],[true]],"UnlockedFeature":318,)"
        R"("LastRewardedDate":"0001-01-01T00:00:00","FirstOpened":"2024-05-24T16:07:09+07:00",)"
        R"("Note":null,"Volume":0.1,"Ratio":0.25,"Music":false,)"
        R"("ControllerType":"Game.Controllers.InventoryController, Game"})";
    EXPECT_EQ(Json::Serialize(inventory, registry), expected);

    const auto read = Json::Deserialize<Inventory>(expected, registry);
    // Writing the restored record again compares all written members at once, without needing an
    // equality operator on Inventory.
    EXPECT_EQ(Json::Serialize(read, registry), expected);
    EXPECT_EQ(read.LevelToLevelData.At(12).Status, ItemStatus::Locked);
    EXPECT_EQ(read.Rewards.At("pack").At("coins").RewardValue,
              "100");  // read-only, restored through the constructor
    EXPECT_EQ(read.FirstOpened.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read.FirstOpened, inventory.FirstOpened);
    EXPECT_EQ(read.Volume, 0.1f);
    EXPECT_EQ(read.Secret, "kept");

    // The same through the registry by run-time type.
    EXPECT_EQ(Json::SerializeObject(&inventory, TypeIdOf<Inventory>(), registry), expected);
    auto object = Json::DeserializeObject(expected, TypeIdOf<Inventory>(), registry);
    ASSERT_NE(object, nullptr);
    // The returned pointer has no static type of its own, so the cast is right only because the
    // same TypeId was passed above.
    EXPECT_EQ(static_cast<Inventory*>(object.get())->Board.size(), 3u);
}

TEST_F(JsonTest, ReadingMatchesNamesKeepsDefaultsAndIgnoresWhatItShould) {
    Inventory inventory;
    // A second holder of the observable, taken before reading, to tell a change in place from a
    // replaced pointer.
    auto music = inventory.Music;
    // Mixes member names in another case, an unknown member with nested content, and values for
    // members that must not be read, all in one text.
    Json::Populate(R"({"levelToLevelData":{"2":{"level":2}},"Unknown":[1,{"x":2}],"Volume":0.5,)"
                   R"("ControllerType":"Some.Other.Class, Elsewhere","Secret":"changed","Music":false})",
                   inventory, registry);
    // Matched ignoring case; a constructor-built entry takes zero for what the text lacks.
    const LevelEntry& entry = inventory.LevelToLevelData.At(2);
    EXPECT_EQ(entry.Level, 2);
    // The text has no status, so the result is the enum's zero value; the member initializer,
    // Locked, does not apply.
    EXPECT_EQ(entry.Status, ItemStatus::Owned);
    EXPECT_EQ(entry.WinCount, 0);
    EXPECT_EQ(inventory.Volume, 0.5f);
    // Missing members keep their values; read-only and never-written members are not read.
    EXPECT_EQ(inventory.UnlockedFeature, UnlockType::Default);
    EXPECT_EQ(inventory.Ratio, 0.25);
    EXPECT_EQ(inventory.Secret, "kept");
    // A shared observable value is set in place, so whoever shares it sees the change.
    EXPECT_EQ(inventory.Music, music);
    EXPECT_FALSE(music->Value());

    // null: absent for what can be absent, empty for texts and containers, an error for numbers.
    inventory.Note = "note";
    Json::Populate(R"({"Note":null,"CategoryToChosenItem":null,"Music":null})", inventory, registry);
    EXPECT_FALSE(inventory.Note.has_value());
    EXPECT_EQ(inventory.CategoryToChosenItem.Count(), 0u);
    EXPECT_THROW(Json::Populate(R"({"Volume":null})", inventory, registry), JsonException);
    // A null text gives a null object here, not an Inventory with default values.
    EXPECT_EQ(Json::DeserializeObject("null", TypeIdOf<Inventory>(), registry), nullptr);

    // Enum names and numeric texts are read too; a number out of range is an error.
    Json::Populate(R"({"UnlockedFeature":"IAP, Ads","Statuses":["Locked",1]})", inventory, registry);
    // IAP is 2 and Ads is 8, so the two names combine to 10, a value without a name of its own.
    // The list next to it mixes a name with a number.
    EXPECT_EQ(inventory.UnlockedFeature, static_cast<UnlockType>(10));
    EXPECT_EQ(inventory.Statuses, (std::vector<ItemStatus>{ItemStatus::Locked, ItemStatus::Unlocked}));
    // 4294967296 is 2 to the power of 32; cut to 32 bits it would silently turn into 0, so reading
    // has to refuse it.
    EXPECT_THROW(Json::Populate(R"({"Board":[[4294967296]]})", inventory, registry), JsonException);
}

TEST_F(JsonTest, InterfaceTypedEntriesCarryTheirClassName) {
    KitConfig config;
    config.gameName = "Tappel";
    config.gameConfigs.push_back(std::make_shared<BlueprintConfig>());
    // Kept under its concrete type so that Enabled can be set; the list sees only IGameConfig.
    auto analytics = std::make_shared<AnalyticConfig>();
    analytics->Enabled = true;
    config.gameConfigs.push_back(analytics);

    // The list's static type does not tell which class to build, so each entry starts with
    // "$type". The outer KitConfig is known from the call and carries none.
    const std::string text = Json::Serialize(config, registry);
    EXPECT_EQ(text, R"({"gameName":"Tappel","gameConfigs":[{"$type":"Kit.BlueprintConfig, Kit",)"
                    R"("Folder":"BlueprintData/"},{"$type":"Kit.AnalyticConfig, Kit","Enabled":true}]})");
    const auto read = Json::Deserialize<KitConfig>(text, registry);
    ASSERT_EQ(read.gameConfigs.size(), 2u);
    // The cast succeeds only if the reader built the named class, which the entry count alone
    // would not show.
    EXPECT_NE(dynamic_cast<BlueprintConfig*>(read.gameConfigs[0].get()), nullptr);
    auto* readAnalytics = dynamic_cast<AnalyticConfig*>(read.gameConfigs[1].get());
    ASSERT_NE(readAnalytics, nullptr);
    EXPECT_TRUE(readAnalytics->Enabled);

    for (const char* bad : {R"({"gameConfigs":[{"$type":"Kit.Missing, Kit"}]})",    // unknown class
                            R"({"gameConfigs":[{"$type":"Kit.KitConfig, Kit"}]})",  // not an IGameConfig
                            R"({"gameConfigs":[{"Enabled":true}]})"}) {  // an interface cannot be made
        SCOPED_TRACE(bad);
        EXPECT_THROW(Json::Deserialize<KitConfig>(bad, registry), JsonException);
    }
}

TEST_F(JsonTest, InvalidInputIsAFailureValueOrTheCallersError) {
    // The text ends in the middle of a list. The Try form reports this as a false result with a
    // message instead of throwing.
    const auto failed = Json::TryDeserialize<Inventory>(R"({"Board":[1,)", registry);
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.Error.empty());
    // Valid JSON can still fail: an object cannot be read into a string member.
    EXPECT_FALSE(Json::TryDeserialize<KitConfig>(R"({"gameName":{}})", registry));
    EXPECT_TRUE(Json::TryDeserialize<KitConfig>(R"({"gameName":"x"})", registry));

    EXPECT_FALSE(Json::TryParse("not json").has_value());
    const auto reply = Json::TryParse(R"({"datetime":"2024-05-24T16:07:09+07:00","n":1})");
    ASSERT_TRUE(reply.has_value());
    // A string that looks like a date stays a string when parsed, with its offset untouched.
    EXPECT_EQ((*reply)["datetime"], "2024-05-24T16:07:09+07:00");

    try {
        // A list cannot become an Inventory. The message given by the caller replaces the reader's
        // own text entirely, which the exact comparison below confirms.
        Json::DeserializeObject("[1]", TypeIdOf<Inventory>(), "The conversion cannot be performed.",
                                registry);
        FAIL() << "expected an error";
    } catch (const JsonException& error) {
        EXPECT_STREQ(error.what(), "The conversion cannot be performed.");
    }
}

TEST_F(JsonTest, SingleValuesAndDictionariesOfVariants) {
    using Variant = std::variant<std::monostate, std::string, int, double, float, bool>;
    // A variant is written as the value it holds, with nothing to mark which alternative that was;
    // monostate becomes null.
    OrderedMap<std::string, Variant> values;
    values.Add("none", std::monostate{});
    values.Add("text", std::string("a\"b\n\x01"));
    values.Add("int", 3);
    values.Add("double", 2.5);
    // A whole float keeps its decimal point and is written 1.0, unlike the int 3.
    values.Add("float", 1.0f);
    values.Add("flag", true);
    EXPECT_EQ(Json::Serialize(values), R"({"none":null,"text":"a\"b\n\u0001","int":3,"double":2.5,)"
                                       R"("float":1.0,"flag":true})");
    EXPECT_EQ(Json::Serialize(std::string("level")), R"("level")");
    EXPECT_EQ(Json::Serialize(-7), "-7");
    EXPECT_EQ(Json::Serialize(0.1f), "0.1");
    EXPECT_EQ(Json::Serialize(std::optional<int>()), "null");
    // The short text 0.1 has to read back as exactly the same float that wrote it.
    EXPECT_EQ(Json::Deserialize<float>("0.1"), 0.1f);
}

}  // namespace
}  // namespace JsonTest
