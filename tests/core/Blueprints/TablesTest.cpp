/*
 * Reads CSV text into typed tables and checks the records, the failures and the rows written back.
 * Keyed tables build one record per key from rows under a header, while MiscBlueprint treats each
 * row as a member name and a value for itself. Every test first calls UseTestRegistry, which fills
 * one shared type registry on its first call and points CsvUtils at it. Failed reads come back as
 * faulted tasks; Failure pulls out the parse exception with its table and line, and InnerMessage
 * turns its cause into text that can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CoreTypes.hpp"
#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "core/Scripts/Blueprints/BlueprintTypes.hpp"
#include "core/Scripts/Blueprints/Converters/EnumConverter.hpp"
#include "core/Scripts/Blueprints/Reader/BlueprintAttributes.hpp"
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace TableTests {

using Blueprints::BlueprintByRow;

// One entry of PackRecord::Rewards, keyed by RewardId. Each CSV row of a pack, continuation rows
// included, can supply one.
struct RewardRow {
    std::string RewardId;
    int Amount = 0;
    TAPPEL_FIELDS(RewardRow, TAPPEL_FIELD(RewardId), TAPPEL_FIELD(Amount))
};

// Nested in PackRecord: its two columns stand in the pack's own row. An empty IconName means no
// nested record is read, so the member keeps these defaults.
struct Icon {
    std::string IconName;
    int IconSize = 0;
    TAPPEL_FIELDS(Icon, TAPPEL_FIELD(IconName), TAPPEL_FIELD(IconSize))
};

struct PackRecord {
    std::string Id;
    std::string Name;
    // Filled from a single cell split at commas, which is why the CSV text quotes it:
    // "Android,iOS" gives two items.
    std::vector<std::string> Platforms;
    Icon Art;
    BlueprintByRow<std::string, RewardRow> Rewards;
    // The attribute makes Art come from the IconName and IconSize columns of the same row. The
    // header has no column called Art.
    TAPPEL_FIELDS(PackRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(Name), TAPPEL_FIELD(Platforms),
                  TAPPEL_FIELD(Art, Blueprints::NestedBlueprintAttribute{}), TAPPEL_FIELD(Rewards))
};

// No key column is named when this table is registered; its records are found under Id.
class PackBlueprint : public Blueprints::GenericBlueprintReaderByRow<std::string, PackRecord> {};

// A record read from the whole row by a converter: "Span" holds "min-max".
struct RangeRecord {
    std::string Id;
    int Min = 0;
    int Max = 0;
    TAPPEL_FIELDS(RangeRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(Min), TAPPEL_FIELD(Max))
};

class RangeConverter : public Blueprints::CustomTypeConverter<RangeRecord> {
public:
    // Takes the whole row, so the columns need not match the record's fields. For "4-9" the dash
    // is at index 1, Min comes from "4" and Max from "9". The split is at the first dash, so a
    // leading minus sign leaves Min an empty text and std::stoi throws. With no dash, npos + 1
    // wraps to 0 and both ends get the same number: "5" gives 5 and 5.
    std::shared_ptr<RangeRecord> Convert(const Engine::CsvRowReader& row) const override {
        auto record = std::make_shared<RangeRecord>();
        record->Id = std::string(row.Cell("Id"));
        const std::string span(row.Cell("Span"));
        const auto dash = span.find('-');
        record->Min = std::stoi(span.substr(0, dash));
        record->Max = std::stoi(span.substr(dash + 1));
        return record;
    }
};

class RangeBlueprint : public Blueprints::GenericBlueprintReaderByRow<std::string, RangeRecord> {};

struct LevelRecord {
    int Level = 0;
    std::string Prefab;
    TAPPEL_FIELDS(LevelRecord, TAPPEL_FIELD(Level), TAPPEL_FIELD(Prefab))
};

// Keyed by int. The key column is named by the CsvHeaderKeyAttribute given at registration, as the
// record has no Id.
class LevelBlueprint : public Blueprints::GenericBlueprintReaderByRow<int, LevelRecord> {};

enum class Grade { Common, Rare, Epic };
// Makes the names known to the enum converter. The values run 0, 1, 2, so a cell may hold either
// "Epic" or "2".
TAPPEL_ENUM(Grade, Common, Rare, Epic)

struct GradeRecord {
    std::string Id;
    Grade Rank = Grade::Common;
    float Weight = 0.0f;
    double Ratio = 0.0;
    std::vector<int> Counts;
    // Entries are split at commas and each entry at ':', so "Coin:5,Gem:2" gives two pairs. A
    // repeated key fails the read.
    std::map<std::string, int> Rewards;
    TAPPEL_FIELDS(GradeRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(Rank), TAPPEL_FIELD(Weight), TAPPEL_FIELD(Ratio),
                  TAPPEL_FIELD(Counts), TAPPEL_FIELD(Rewards))
};

class GradeBlueprint : public Blueprints::GenericBlueprintReaderByRow<std::string, GradeRecord> {};

// Reads grade names in lower case too: registered in place of the built-in one.
class AnyCaseGrades : public Blueprints::EnumConverter {
public:
    using EnumConverter::EnumConverter;
    // The text made by Capitalised is a temporary that lives until the full call has returned, so
    // the view passed to the base stays valid during the conversion.
    std::any ConvertFromString(std::string_view text, Blueprints::TypeId type) const override {
        return EnumConverter::ConvertFromString(Capitalised(text), type);
    }
    // Overridden along with ConvertFromString so that both ways into the converter accept lower
    // case. Changing just one would make the result depend on which of them the reader calls.
    void ConvertInto(std::string_view text, const Blueprints::ValueType& type, void* storage) const override {
        EnumConverter::ConvertInto(Capitalised(text), type, storage);
    }

private:
    // Changes only a first letter from a to z: "epic" becomes "Epic", while an empty text, a digit
    // or a leading blank is left as it is.
    static std::string Capitalised(std::string_view text) {
        std::string name(text);
        if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
        return name;
    }
};

// One object rather than a list of records. A member that no row names keeps the value it had
// before the read.
class MiscBlueprint : public Blueprints::GenericBlueprintReaderByCol {
public:
    std::string PolicyAddress = "none";
    int MaxLives = 3;
    float Speed = 1.0f;
    TAPPEL_FIELDS(MiscBlueprint, TAPPEL_FIELD(PolicyAddress), TAPPEL_FIELD(MaxLives), TAPPEL_FIELD(Speed))
};

}  // namespace TableTests

namespace TablesTest {
namespace {

using namespace TableTests;
using Blueprints::BlueprintParseException;

// The registry and the flag are function-local statics, so the types are registered once per
// process however many tests call this. The static registry also lives on after the call that
// hands it to CsvUtils.
void UseTestRegistry() {
    static Engine::Reflection::TypeRegistry registry;
    static const bool registered = [] {
        // The engine's types go in first, then the kit's, then those of this test module, which
        // build on both.
        Engine::RegisterTypes(registry);
        Tarnwell::Scripts::RegisterTypes(registry);
        Engine::Reflection::ModuleBuilder module(registry, "Tests");
        module.Class<RewardRow>("RewardRow", "TableTests");
        // The collection type used by PackRecord::Rewards needs a registration of its own, besides
        // that of its row type.
        Blueprints::RegisterBlueprintCollection<std::string, RewardRow>(module, registry);
        module.Class<Icon>("Icon", "TableTests");
        module.Class<PackRecord>("PackRecord", "TableTests");
        Blueprints::RegisterBlueprintTable<PackBlueprint>(module, registry, "PackBlueprint", "TableTests")
            .Attribute(Blueprints::BlueprintReaderAttribute{"Packs"});
        // Attaches the converter to the record type, so RangeBlueprint needs no setting of its own
        // to use it.
        module.Class<RangeRecord>("RangeRecord", "TableTests")
            .Attribute(Blueprints::CustomTypeConverterAttribute::Of<RangeConverter>());
        Blueprints::RegisterBlueprintTable<RangeBlueprint>(module, registry, "RangeBlueprint", "TableTests");
        module.Class<LevelRecord>("LevelRecord", "TableTests");
        Blueprints::RegisterBlueprintTable<LevelBlueprint>(module, registry, "LevelBlueprint", "TableTests")
            .Attribute(Blueprints::CsvHeaderKeyAttribute{"Level"});
        Blueprints::RegisterBlueprintTable<MiscBlueprint>(module, registry, "MiscBlueprint", "TableTests");
        module.Class<GradeRecord>("GradeRecord", "TableTests");
        Blueprints::RegisterBlueprintTable<GradeBlueprint>(module, registry, "GradeBlueprint", "TableTests");
        return true;
    }();
    (void)registered;
    // Runs on every call, unlike the registration above, so each test starts with CsvUtils on this
    // registry.
    Blueprints::CsvUtils::UseRegistry(registry);
}

// The failure a parse ended with.
const BlueprintParseException* Failure(const Engine::Async::Task<>& task, std::exception_ptr& held) {
    // A null result has two meanings: the task did not fault, or it faulted with some other
    // exception type.
    if (!task.IsFaulted()) return nullptr;
    // The returned pointer refers to the exception object, which held keeps alive after the catch
    // block ends. The caller must keep held in scope for as long as it uses the pointer.
    held = task.Exception();
    try {
        std::rethrow_exception(held);
    } catch (const BlueprintParseException& e) {
        return &e;
    } catch (...) {
        return nullptr;
    }
}

// Gives "type name|message", so one comparison covers both. The failure must carry an inner
// exception, because rethrowing an empty exception_ptr is undefined.
std::string InnerMessage(const BlueprintParseException& failure) {
    try {
        std::rethrow_exception(failure.Inner());
    } catch (const std::exception& e) {
        return std::string(Engine::ExceptionTypeName(e)) + "|" + e.what();
    }
}

// Two packs in five data rows and comment lines. The rows for Gem and Item have an empty Id, so
// they continue "starter"; "vip" starts a new record and leaves both icon cells empty.
const char* const PackText =
    "Id,Name,Platforms,IconName,IconSize,RewardId,Amount\n"
    "# packs of the shop\n"
    "starter,Starter,\"Android,iOS\",star,64,Coin,100\n"
    ",,,,,Gem,5\n"
    ",,,,,Item,1\n"
    "vip,\"VIP, gold\",Android,,,Coin,500\n";

TEST(BlueprintTables, KeyedTableReadsContinuationRowsNestedRecordsAndConverters) {
    UseTestRegistry();
    PackBlueprint packs;
    ASSERT_TRUE(packs.DeserializeFromCsv(PackText).IsSucceeded());

    ASSERT_EQ(packs.Count(), 2u);
    const auto& starter = packs.GetDataById("starter");
    EXPECT_EQ(starter->Name, "Starter");
    EXPECT_EQ(starter->Platforms, (std::vector<std::string>{"Android", "iOS"}));
    EXPECT_EQ(starter->Art.IconName, "star");
    EXPECT_EQ(starter->Art.IconSize, 64);
    // One reward from the row that names the pack and two from the continuation rows below it.
    ASSERT_EQ(starter->Rewards.Count(), 3u);
    EXPECT_EQ(starter->Rewards.Keys(), (std::vector<std::string>{"Coin", "Gem", "Item"}));
    EXPECT_EQ(starter->Rewards.At("Gem")->Amount, 5);

    const auto& vip = packs.GetDataById("vip");
    EXPECT_EQ(vip->Name, "VIP, gold");
    EXPECT_EQ(vip->Art.IconName, "");  // an empty nested key: no nested record
    ASSERT_EQ(vip->Rewards.Count(), 1u);
    EXPECT_EQ(vip->Rewards.At("Coin")->Amount, 500);
    // Compares the pointers, not the contents.
    EXPECT_EQ(packs.GetDataById("vip"), vip);  // the same record every time

    RangeBlueprint ranges;
    // The header has Span but neither Min nor Max. A field-by-field read would fail for want of
    // those columns, so success shows that the converter was used.
    ASSERT_TRUE(ranges.DeserializeFromCsv("Id,Span\nslow,1-3\nfast,4-9\n").IsSucceeded());
    EXPECT_EQ(ranges.GetDataById("fast")->Min, 4);
    EXPECT_EQ(ranges.GetDataById("fast")->Max, 9);

    // Reading again replaces the content.
    ASSERT_TRUE(
        packs.DeserializeFromCsv("Id,Name,Platforms,IconName,IconSize,RewardId,Amount\n").IsSucceeded());
    // A header with no rows is a valid text and leaves an empty table, not the two packs read
    // before.
    EXPECT_EQ(packs.Count(), 0u);
}

TEST(BlueprintTables, KeyedTableWritesItsRowsBack) {
    UseTestRegistry();
    PackBlueprint packs;
    ASSERT_TRUE(packs.DeserializeFromCsv(PackText).IsSucceeded());
    // Raw rows hold plain cell values: the quotes and the comment line are gone. Continuation rows
    // leave the pack's own columns blank. The empty IconSize of "vip" comes back as "0", since the
    // member holds its default number, so a round trip need not reproduce the text exactly.
    const Blueprints::RawRows expected = {
        {"Id", "Name", "Platforms", "IconName", "IconSize", "RewardId", "Amount"},
        {"starter", "Starter", "Android,iOS", "star", "64", "Coin", "100"},
        {"", "", "", "", "", "Gem", "5"},
        {"", "", "", "", "", "Item", "1"},
        {"vip", "VIP, gold", "Android", "", "0", "Coin", "500"},
    };
    EXPECT_EQ(packs.SerializeToRawData(), expected);
}

TEST(BlueprintTables, MemberTableSetsNamedMembersOnly) {
    UseTestRegistry();
    MiscBlueprint misc;
    // The name Unknown matches no member and is passed over without failing. MaxLives appears
    // twice and the later row wins, giving 6.
    ASSERT_TRUE(misc.DeserializeFromCsv("Name,Value\nPolicyAddress,https://a.b/p\nUnknown,1\nMaxLives,5\n"
                                        "MaxLives,6\n")
                    .IsSucceeded());
    EXPECT_EQ(misc.PolicyAddress, "https://a.b/p");
    EXPECT_EQ(misc.MaxLives, 6);
    EXPECT_FLOAT_EQ(misc.Speed, 1.0f);

    // A failing text sets nothing, not even the rows before the failure.
    std::exception_ptr held;
    auto task = misc.DeserializeFromCsv("Name,Value\nPolicyAddress,changed\nSpeed,fast\n");
    const auto* failure = Failure(task, held);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->Line(), 3u);
    EXPECT_EQ(misc.PolicyAddress, "https://a.b/p");
}

TEST(BlueprintTables, MissingIdNamesTableAndKey) {
    UseTestRegistry();
    LevelBlueprint levels;
    ASSERT_TRUE(levels.DeserializeFromCsv("Level,Prefab\n1,L1\n2,L2\n").IsSucceeded());
    EXPECT_EQ(levels.GetDataById(2)->Prefab, "L2");
    try {
        // A missing key throws rather than returning null; reaching the next line fails the test.
        levels.GetDataById(7);
        FAIL() << "no error";
    } catch (const Blueprints::InvalidDataException& e) {
        // The message has the bare class name, while the parse failures below give the table with
        // its namespace, "TableTests.LevelBlueprint".
        EXPECT_STREQ(e.what(), "Blueprint LevelBlueprint doesn't contain Id 7");
    }
}

TEST(BlueprintTables, FailedParseNamesTableAndLineAndKeepsNothing) {
    UseTestRegistry();
    struct Bad {
        const char* Name;
        const char* Text;
        std::size_t Line;
        std::string Inner;
    };
    const std::vector<Bad> cases = {
        {"member without column", "Level\n1\n", 2,
         "FieldDontExistInBlueprint|TableTests.LevelBlueprint - Prefab- KeyNotFoundException: The header has "
         "no "
         "column 'Prefab'"},
        {"bad cell after good rows", "Level,Prefab\n1,L1\nx,L2\n", 3,
         "BlueprintException|TableTests.LevelBlueprint - Level- TypeConverterException: The conversion "
         "cannot be "
         "performed.\n    Text: 'x'\n    MemberType: std::int32_t\n"},
        {"repeated key", "Level,Prefab\n1,L1\n1,L2\n", 3,
         "DuplicateKeyException|An item with the same key has already been added. Key: 1"},
        {"no key column", "Prefab,Other\nL1,x\n", 2,
         "FieldDontExistInBlueprint|TableTests.LevelBlueprint - Level- KeyNotFoundException: The header has "
         "no "
         "column 'Level'"},
        {"ambiguous column", "Level,Prefab,Prefab\n1,a,b\n", 2, ""},
        {"unterminated quote", "Level,Prefab\n1,\"L1\n", 2, ""},
    };
    for (const auto& c : cases) {
        LevelBlueprint levels;
        // Declared before the call to Failure and kept for the whole pass, because failure points
        // into the exception it owns.
        std::exception_ptr held;
        auto task = levels.DeserializeFromCsv(c.Text);
        const auto* failure = Failure(task, held);
        ASSERT_NE(failure, nullptr) << c.Name;
        EXPECT_EQ(failure->Table(), "TableTests.LevelBlueprint") << c.Name;
        EXPECT_EQ(failure->Line(), c.Line) << c.Name;
        // An empty Inner means that only the table and the line are checked for that case.
        if (!c.Inner.empty()) {
            EXPECT_EQ(InnerMessage(*failure), c.Inner) << c.Name;
        }
        // Two of the cases have a good row before the bad one, and that row must not stay in the
        // table either.
        EXPECT_EQ(levels.Count(), 0u) << c.Name;
    }
}

TEST(BlueprintTables, TypedCellsReadTheirValuesAndNameTheirBadCells) {
    UseTestRegistry();
    const std::string header = "Id,Rank,Weight,Ratio,Counts,Rewards\n";
    GradeBlueprint grades;
    ASSERT_TRUE(grades
                    .DeserializeFromCsv(header +
                                        "a,Rare,43.27,-0.1,\"1,2,3\",\"Coin:5,Gem:2\"\n"
                                        "b,2,1e3,12345678901234567, 4 ,Coin:1:9\n"
                                        "c, Epic ,-0,0.5,,\n")
                    .IsSucceeded());
    const auto& a = grades.GetDataById("a");
    EXPECT_EQ(a->Rank, Grade::Rare);
    // Exact equality is intended: the cell must round to the same float as the literal does.
    EXPECT_EQ(a->Weight, 43.27f);
    EXPECT_EQ(a->Ratio, -0.1);
    EXPECT_EQ(a->Counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a->Rewards, (std::map<std::string, int>{{"Coin", 5}, {"Gem", 2}}));
    // A declared value's number, forms past the short decimals, an item with
    // blanks, and a third part of an entry, which is not read.
    const auto& b = grades.GetDataById("b");
    EXPECT_EQ(b->Rank, Grade::Epic);
    EXPECT_EQ(b->Weight, 1000.0f);
    // The number is above 2^53, so a double cannot hold it exactly. Cell and literal must both
    // round to the same neighbour, 12345678901234568.
    EXPECT_EQ(b->Ratio, 12345678901234567.0);
    EXPECT_EQ(b->Counts, (std::vector<int>{4}));
    EXPECT_EQ(b->Rewards, (std::map<std::string, int>{{"Coin", 1}}));
    const auto& c = grades.GetDataById("c");
    EXPECT_EQ(c->Rank, Grade::Epic);
    // Negative zero compares equal to zero, so only the sign bit shows that the minus of "-0" was
    // kept.
    EXPECT_TRUE(std::signbit(c->Weight));
    // A wholly empty cell is an empty list. An empty item between commas, as in "1,,3" below, is
    // an error instead.
    EXPECT_TRUE(c->Counts.empty());
    EXPECT_TRUE(c->Rewards.empty());

    // Builds the expected text for a cell its converter refused. The text passed in is the part
    // that failed: for the list "1,x,3" it is "x", not the whole cell.
    const auto conversion = [](const char* member, const char* text, const char* type) {
        return std::string("BlueprintException|TableTests.GradeBlueprint - ") + member +
               "- TypeConverterException: " + Blueprints::ConversionErrorMessage(text, type);
    };
    struct Bad {
        const char* Name;
        const char* Row;
        std::string Inner;
    };
    const std::vector<Bad> cases = {
        {"enum name in another case", "d,rare,1,1,,", conversion("Rank", "rare", "TableTests::Grade")},
        {"enum number not declared", "d,7,1,1,,", conversion("Rank", "7", "TableTests::Grade")},
        {"float with two points", "d,Rare,1.2.3,1,,", conversion("Weight", "1.2.3", "float")},
        {"double without digits after the point", "d,Rare,1,5.x,,", conversion("Ratio", "5.x", "double")},
        {"list with a bad item", "d,Rare,1,1,\"1,x,3\",", conversion("Counts", "x", "std::int32_t")},
        {"list with an empty item", "d,Rare,1,1,\"1,,3\",", conversion("Counts", "", "std::int32_t")},
        {"map with a bad value", "d,Rare,1,1,,\"Coin:1,Gem:x\"", conversion("Rewards", "x", "std::int32_t")},
        {"map entry without its separator", "d,Rare,1,1,,\"Coin:1,Gem\"",
         "BlueprintException|TableTests.GradeBlueprint - Rewards- FormatException: The entry 'Gem' has no ':' "
         "between its key and its value."},
        {"map with a repeated key", "d,Rare,1,1,,\"Coin:1,Coin:2\"",
         "BlueprintException|TableTests.GradeBlueprint - Rewards- DuplicateKeyException: An item with the "
         "same key has already been added. Key: Coin"},
    };
    for (const auto& bad : cases) {
        GradeBlueprint table;
        std::exception_ptr held;
        auto task = table.DeserializeFromCsv(header + bad.Row + "\n");
        const auto* failure = Failure(task, held);
        ASSERT_NE(failure, nullptr) << bad.Name;
        EXPECT_EQ(failure->Line(), 2u) << bad.Name;
        EXPECT_EQ(InnerMessage(*failure), bad.Inner) << bad.Name;
    }

    // A converter registered in place of the built-in one reads every cell of its type.
    auto& converters = Blueprints::CsvUtils::TypeConverters();
    // The converter set is reached through CsvUtils, not through one table, so this change affects
    // every table that reads a Grade until it is removed.
    converters.AddConverter<Grade>(
        std::make_shared<AnyCaseGrades>(Engine::Reflection::TypeIdOf<Grade>(), Blueprints::CsvUtils::Registry()));
    GradeBlueprint anyCase;
    const bool read = anyCase.DeserializeFromCsv(header + "e,epic,1,1,,\n").IsSucceeded();
    // Removed before the assertion, since a failed ASSERT_TRUE leaves the test at once and would
    // keep the replacement in place for later tests.
    converters.RemoveConverter<Grade>();
    ASSERT_TRUE(read);
    EXPECT_EQ(anyCase.GetDataById("e")->Rank, Grade::Epic);
}

TEST(BlueprintTables, BlankLinesReserveNoRoomForRecords) {
    UseTestRegistry();
    // A slot reserved per newline would make room for 200,000 records here.
    std::string text = "Level,Prefab\n1,L1\n";
    // Blank lines with a bare newline, then blank lines with a carriage return; neither kind may
    // yield a record or count as one.
    text.append(100000, '\n');
    for (int i = 0; i < 50000; ++i) text += "\r\n";
    text += "2,L2\n";
    LevelBlueprint levels;
    ASSERT_TRUE(levels.DeserializeFromCsv(text).IsSucceeded());
    EXPECT_EQ(levels.Keys(), (std::vector<int>{1, 2}));
    // An upper bound rather than an exact figure: two records may sit in a slightly larger buffer,
    // but its size must not follow the length of the text.
    EXPECT_LE(levels.Capacity(), 16u);
}

TEST(BlueprintTables, RecordsOutliveTheirTableAndItsNextReads) {
    UseTestRegistry();
    std::string text = "Level,Prefab\n";
    for (int i = 1; i <= 600; ++i) text += std::to_string(i) + ",L" + std::to_string(i) + "\n";
    auto levels = std::make_unique<LevelBlueprint>();
    ASSERT_TRUE(levels->DeserializeFromCsv(text).IsSucceeded());
    ASSERT_EQ(levels->Count(), 600u);
    // Copies of the shared pointers, not references into the table, so the test holds its own
    // share in both records.
    const std::shared_ptr<LevelRecord> first = levels->GetDataById(1), last = levels->GetDataById(600);

    // A read failing on its third row keeps nothing; the next one starts clean.
    EXPECT_FALSE(levels->DeserializeFromCsv("Level,Prefab\n1,A\n2,B\nthree,C\n").IsSucceeded());
    // The 600 earlier records are gone as well: a failed read leaves a keyed table empty, whereas
    // MiscBlueprint keeps its former values.
    EXPECT_EQ(levels->Count(), 0u);
    ASSERT_TRUE(levels->DeserializeFromCsv("Level,Prefab\n7,Seven\n8,Eight\n").IsSucceeded());
    EXPECT_EQ(levels->Keys(), (std::vector<int>{7, 8}));
    EXPECT_EQ(levels->GetDataById(8)->Prefab, "Eight");

    // By now the table has been read twice more and is destroyed, so the checks below rest only on
    // the two pointers held here.
    levels.reset();
    EXPECT_EQ(first->Level, 1);
    EXPECT_EQ(first->Prefab, "L1");
    EXPECT_EQ(last->Level, 600);
    EXPECT_EQ(last->Prefab, "L600");
}

TEST(BlueprintTables, CellRulesOfTheTextFormat) {
    UseTestRegistry();
    LevelBlueprint levels;
    // Comments, quoted commas, short rows, a leading continuation row, spaces
    // kept for the converter, and columns in any order with extras.
    ASSERT_TRUE(levels
                    .DeserializeFromCsv("Extra,Prefab,Level\n"
                                        ",orphan,\n"
                                        "# 2,skipped\n"
                                        "x,\"a,b\",1\n"
                                        "y,short\n"
                                        "z,sp, 3 \n")
                    .IsSucceeded());
    // The orphan row has no key and no record before it, so it is dropped. "y,short" ends before
    // the Level column and counts as a continuation of record 1. The blanks around " 3 " do not
    // stop it from reading as 3.
    EXPECT_EQ(levels.Keys(), (std::vector<int>{1, 3}));
    // The continuation row "y,short" has a Prefab cell too, yet the value from the record's first
    // row stands.
    EXPECT_EQ(levels.GetDataById(1)->Prefab, "a,b");
    // A later text with its columns elsewhere is read by its own header.
    ASSERT_TRUE(levels.DeserializeFromCsv("Level,Prefab\n4,L4\n").IsSucceeded());
    EXPECT_EQ(levels.GetDataById(4)->Prefab, "L4");

    // The console names a cell the plain lookup cannot find.
    auto console = Engine::ConsoleCapture::Install();
    // The first line is the header, so Read moves to the row holding "1", and "A" is the only
    // column.
    Engine::CsvRowReader row("A\n1\n");
    ASSERT_TRUE(row.Read());
    // A missing column gives an empty text and a console error here, where reading a table would
    // fail.
    EXPECT_EQ(Blueprints::CsvUtils::GetField(row, "B"), "");
    EXPECT_EQ(console->Messages(Engine::ConsoleLevel::Error),
              (std::vector<std::string>{"GetField - B:KeyNotFoundException: The header has no column 'B'"}));
    // Ends the capture so that later tests do not write into it.
    console->Uninstall();
}

}  // namespace
}  // namespace TablesTest
