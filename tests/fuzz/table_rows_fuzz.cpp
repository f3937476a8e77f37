// Fuzzes the reading of typed table rows: any text must either read into the
// tables or fail with BlueprintParseException (a table that failed keeps no
// record), and a keyed table that read writes a row back for each record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreTypes.hpp"
#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "core/Scripts/Blueprints/BlueprintTypes.hpp"
#include "core/Scripts/Blueprints/Reader/BlueprintAttributes.hpp"
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByCol.hpp"
#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByRow.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/EnumInfo.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "engine/Text/DateTime.hpp"

namespace FuzzTables {

// Feeds one input text to two tables, the first laid out by row and keyed by int, the second laid
// out by column. The types describe their fields with TAPPEL_FIELDS and are registered once, on
// the first input, before anything is read. A read hands back a task, which Succeeded turns into a
// bool, and a broken expectation ends in Check, whose abort the fuzzer reports as a crash. The
// registry and the console capture are shared between inputs, while both tables are built anew for
// each one.
enum class Kind { Coin = 1, Gem = 2, Item = 3 };
TAPPEL_ENUM(Kind, Coin, Gem, Item)

struct RewardRow {
    std::string RewardId;
    int Amount = 0;
    Kind RewardKind = Kind::Coin;
    TAPPEL_FIELDS(RewardRow, TAPPEL_FIELD(RewardId), TAPPEL_FIELD(Amount), TAPPEL_FIELD(RewardKind))
};

struct Icon {
    std::string IconName;
    float IconScale = 1.0f;
    TAPPEL_FIELDS(Icon, TAPPEL_FIELD(IconName), TAPPEL_FIELD(IconScale))
};

// A cell of every kind the shipped tables use: numbers, flags, enums, lists,
// dates, optionals, JSON cells, nested records and continuation rows.
struct PackRecord {
    int Id = 0;
    std::string Name;
    bool Enabled = false;
    double Price = 0;
    std::vector<std::string> Platforms;
    std::vector<int> Counts;
    Engine::DateTime Start;
    std::optional<int> Limit;
    std::map<std::string, int> Extra;
    Icon Art;
    Blueprints::BlueprintByRow<std::string, RewardRow> Rewards;
    TAPPEL_FIELDS(PackRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(Name), TAPPEL_FIELD(Enabled),
                  TAPPEL_FIELD(Price), TAPPEL_FIELD(Platforms), TAPPEL_FIELD(Counts), TAPPEL_FIELD(Start),
                  TAPPEL_FIELD(Limit), TAPPEL_FIELD(Extra),
                  TAPPEL_FIELD(Art, Blueprints::NestedBlueprintAttribute{}), TAPPEL_FIELD(Rewards))
};

class PackBlueprint : public Blueprints::GenericBlueprintReaderByRow<int, PackRecord> {};

class MiscBlueprint : public Blueprints::GenericBlueprintReaderByCol {
public:
    std::string PolicyAddress;
    int MaxLives = 3;
    float Speed = 1.0f;
    std::vector<Kind> Kinds;
    TAPPEL_FIELDS(MiscBlueprint, TAPPEL_FIELD(PolicyAddress), TAPPEL_FIELD(MaxLives), TAPPEL_FIELD(Speed),
                  TAPPEL_FIELD(Kinds))
};

}  // namespace FuzzTables

namespace {

using namespace FuzzTables;

// Not an assert, which would vanish in a build with NDEBUG and let bad inputs pass unnoticed.
void Check(bool condition) {
    if (!condition) std::abort();
}

void UseRegistry() {
    // Static because the reads that use it start only after this function has returned.
    static Engine::Reflection::TypeRegistry registry;
    // A local static's initialiser runs once, so later inputs skip the lambda and no type is
    // registered twice. The bool itself carries no information.
    static const bool registered = [] {
        Engine::RegisterTypes(registry);
        Tarnwell::Scripts::RegisterTypes(registry);
        Engine::Reflection::ModuleBuilder module(registry, "Fuzz");
        module.Class<RewardRow>("RewardRow", "FuzzTables");
        Blueprints::RegisterBlueprintCollection<std::string, RewardRow>(module, registry);
        module.Class<Icon>("Icon", "FuzzTables");
        module.Class<PackRecord>("PackRecord", "FuzzTables");
        Blueprints::RegisterBlueprintTable<PackBlueprint>(module, registry, "PackBlueprint", "FuzzTables")
            .Attribute(Blueprints::BlueprintReaderAttribute{"Packs"});
        Blueprints::RegisterBlueprintTable<MiscBlueprint>(module, registry, "MiscBlueprint", "FuzzTables");
        return true;
    }();
    (void)registered;
    Blueprints::CsvUtils::UseRegistry(registry);
}

// True when the read succeeded; a failure must be the table's parse error.
bool Succeeded(const Engine::Async::Task<>& read) {
    // Nothing here waits or steps a loop, so a read must be finished by the time it returns its
    // task.
    Check(read.IsCompleted());
    if (read.IsSucceeded()) return true;
    try {
        // Rethrowing recovers the exception's type: a parse error drops out of the try and returns
        // false, while anything else, say std::out_of_range, aborts.
        std::rethrow_exception(read.Exception());
    } catch (const Blueprints::BlueprintParseException&) {
    } catch (...) {
        Check(false);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto quiet = Engine::ConsoleCapture::Install();
    // The capture lives as long as the process, so it is emptied for each input to keep messages
    // from piling up over a long run.
    quiet->Clear();
    UseRegistry();
    // The size is passed explicitly because the fuzzer's bytes have no terminator and may hold
    // zeros in the middle.
    const std::string text(reinterpret_cast<const char*>(data), size);

    PackBlueprint packs;
    if (Succeeded(packs.DeserializeFromCsv(text))) {
        const Blueprints::RawRows rows = packs.SerializeToRawData();
        // At least, not exactly: one record with three rewards may spread over several rows.
        Check(rows.size() >= packs.Count());
        // The key a record is stored under must agree with the Id field read into it.
        for (const auto& [id, record] : packs) Check(record != nullptr && record->Id == id);
    } else {
        // Rows read before the bad one must be gone too: a good first row and a broken second
        // leave 0 records, not 1.
        Check(packs.Count() == 0);
    }
    // Either outcome is fine here, but Succeeded still aborts on an unfinished task or a foreign
    // exception.
    MiscBlueprint misc;
    (void)Succeeded(misc.DeserializeFromCsv(text));
    return 0;
}
