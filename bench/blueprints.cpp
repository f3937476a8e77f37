// Reading all data tables: ten keyed tables of 10,000 rows each, parsed into
// typed records (texts, integers, a float, a flag, an enum, a list and a map
// per row), beside the raw tokenizer visiting every cell of the same texts.
// Goals: the typed read costs at most three times the raw tokenizing with
// scalar columns only, and at most four times with the list and map columns.
// The *VsRaw benchmarks report both costs and the ratio from one run: raw
// passes and typed reads alternate, timed in the thread's processor time, so
// a busy machine slows both alike. Beside them, the floor: building the same
// records from values parsed beforehand (build_ms), and what tokenizing plus
// that building costs against tokenizing alone (floor_ratio), the least any
// typed read of these rows can reach.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/ThreadClock.hpp"
#include "core/CoreTypes.hpp"
#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "core/Scripts/Blueprints/BlueprintTypes.hpp"
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "engine/Text/CsvRowReader.hpp"

namespace BlueprintBench {

enum class Rarity { Common, Rare, Epic };
TAPPEL_ENUM(Rarity, Common, Rare, Epic)

struct ItemRecord {
    std::string Id;
    std::string Name;
    int Price = 0;
    float Weight = 0.0f;
    bool IsDefault = false;
    Rarity Grade = Rarity::Common;
    std::vector<std::string> Tags;
    std::map<std::string, int> Rewards;
    TAPPEL_FIELDS(ItemRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(Name), TAPPEL_FIELD(Price), TAPPEL_FIELD(Weight),
                  TAPPEL_FIELD(IsDefault), TAPPEL_FIELD(Grade), TAPPEL_FIELD(Tags), TAPPEL_FIELD(Rewards))
};

class ItemBlueprint : public Blueprints::GenericBlueprintReaderByRow<std::string, ItemRecord> {};

// The same rows read into a record of the scalar columns only, to show what
// the list and map cells cost.
struct PlainItemRecord {
    std::string Id;
    std::string Name;
    int Price = 0;
    float Weight = 0.0f;
    bool IsDefault = false;
    Rarity Grade = Rarity::Common;
    TAPPEL_FIELDS(PlainItemRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(Name), TAPPEL_FIELD(Price),
                  TAPPEL_FIELD(Weight), TAPPEL_FIELD(IsDefault), TAPPEL_FIELD(Grade))
};

class PlainItemBlueprint : public Blueprints::GenericBlueprintReaderByRow<std::string, PlainItemRecord> {};

}  // namespace BlueprintBench

namespace {

using namespace BlueprintBench;

constexpr int TableCount = 10;
constexpr int RowsPerTable = 10'000;

void Setup() {
    static Engine::Reflection::TypeRegistry registry;
    static const bool done = [] {
        Engine::RegisterTypes(registry);
        Tarnwell::Scripts::RegisterTypes(registry);
        Engine::Reflection::ModuleBuilder module(registry, "Bench");
        module.Class<ItemRecord>("ItemRecord", "BlueprintBench");
        Blueprints::RegisterBlueprintTable<ItemBlueprint>(module, registry, "ItemBlueprint",
                                                          "BlueprintBench");
        module.Class<PlainItemRecord>("PlainItemRecord", "BlueprintBench");
        Blueprints::RegisterBlueprintTable<PlainItemBlueprint>(module, registry, "PlainItemBlueprint",
                                                               "BlueprintBench");
        Blueprints::CsvUtils::UseRegistry(registry);
        return true;
    }();
    (void)done;
}

const std::vector<std::string>& Tables() {
    static const std::vector<std::string> tables = [] {
        std::vector<std::string> texts;
        std::uint32_t seed = 7;
        auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        static const char* const grades[] = {"Common", "Rare", "Epic"};
        for (int t = 0; t < TableCount; ++t) {
            std::string text = "Id,Name,Price,Weight,IsDefault,Grade,Tags,Rewards\n";
            for (int row = 0; row < RowsPerTable; ++row) {
                text += "item_" + std::to_string(t) + "_" + std::to_string(row);
                text += ",\"Item, number " + std::to_string(row) + "\"";
                text += ',' + std::to_string(next() % 5000);
                text += ',' + std::to_string(next() % 100) + '.' + std::to_string(next() % 100);
                text += next() % 2 ? ",true" : ",false";
                text += ',';
                text += grades[next() % 3];
                text += ",\"red,blue,green\"";
                text +=
                    ",\"Coin:" + std::to_string(next() % 1000) + ",Gem:" + std::to_string(next() % 10) + "\"";
                text += '\n';
            }
            texts.push_back(std::move(text));
        }
        return texts;
    }();
    return tables;
}

std::int64_t TotalRows() {
    return static_cast<std::int64_t>(TableCount) * RowsPerTable;
}

std::int64_t TotalBytes() {
    std::int64_t bytes = 0;
    for (const auto& text : Tables()) bytes += static_cast<std::int64_t>(text.size());
    return bytes;
}

std::size_t TokenizeAll() {
    std::size_t cells = 0;
    for (const auto& text : Tables()) {
        Engine::CsvRowReader reader(text);
        while (reader.Read())
            for (std::size_t i = 0; i < reader.CellCount(); ++i) cells += reader.Cell(i).size();
    }
    return cells;
}

void BM_RawTokenizer(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TokenizeAll());
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(TotalRows()), benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_RawTokenizer)->Unit(benchmark::kMillisecond);

template <class TTable>
void ReadTypedTables(benchmark::State& state) {
    Setup();
    const auto& tables = Tables();
    std::vector<std::unique_ptr<TTable>> blueprints;
    for (auto _ : state) {
        // Fresh, empty tables, as at start-up; the old ones go outside the clock.
        state.PauseTiming();
        blueprints.clear();
        for (int t = 0; t < TableCount; ++t) blueprints.push_back(std::make_unique<TTable>());
        state.ResumeTiming();
        for (int t = 0; t < TableCount; ++t) {
            auto task = blueprints[t]->DeserializeFromCsv(tables[t]);
            if (!task.IsSucceeded()) {
                state.SkipWithError(Blueprints::FullText(task.Exception()).c_str());
                break;
            }
        }
        benchmark::DoNotOptimize(blueprints.front()->Count());
    }
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(TotalRows()), benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(state.iterations() * TotalBytes());
}

// The values of one row, parsed once by plain means, outside the clock.
using ParsedRow = ItemRecord;

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.emplace_back(text.substr(start, at - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

const std::vector<std::vector<ParsedRow>>& ParsedTables() {
    static const std::vector<std::vector<ParsedRow>> parsed = [] {
        std::vector<std::vector<ParsedRow>> tables;
        for (const auto& text : Tables()) {
            auto& rows = tables.emplace_back();
            Engine::CsvRowReader reader(text);
            while (reader.Read()) {
                ParsedRow& row = rows.emplace_back();
                row.Id = reader.Cell(0);
                row.Name = reader.Cell(1);
                row.Price = std::stoi(std::string(reader.Cell(2)));
                row.Weight = std::stof(std::string(reader.Cell(3)));
                row.IsDefault = reader.Cell(4) == "true";
                row.Grade = Engine::EnumInfo<Rarity>::Parse(reader.Cell(5));
                row.Tags = SplitAt(reader.Cell(6), ',');
                for (const auto& entry : SplitAt(reader.Cell(7), ',')) {
                    const auto colon = entry.find(':');
                    row.Rewards.emplace(entry.substr(0, colon), std::stoi(entry.substr(colon + 1)));
                }
            }
        }
        return tables;
    }();
    return parsed;
}

// The floor of any typed read: the same records built from values already
// parsed, the way the reader keeps them (records in blocks of up to 256, each
// under its key in the table's ordered map), with no text read and no member
// found by name.
template <class TRecord>
using RecordMap = Engine::OrderedMap<std::string, std::shared_ptr<TRecord>>;

template <class TRecord>
void BuildRecords(std::vector<RecordMap<TRecord>>& built) {
    for (const auto& rows : ParsedTables()) {
        auto& map = built.emplace_back();
        std::shared_ptr<TRecord[]> block;
        std::size_t next = 0, size = 0;
        for (const ParsedRow& row : rows) {
            if (next == size) {
                size = size == 0 ? 1 : std::min<std::size_t>(size * 2, 256);
                block = std::make_shared<TRecord[]>(size);
                next = 0;
            }
            TRecord& record = block[next++];
            record.Id = row.Id;
            record.Name = row.Name;
            record.Price = row.Price;
            record.Weight = row.Weight;
            record.IsDefault = row.IsDefault;
            record.Grade = row.Grade;
            if constexpr (requires { record.Tags; }) {
                record.Tags.reserve(row.Tags.size());
                for (const auto& tag : row.Tags) record.Tags.push_back(tag);
                for (const auto& [key, value] : row.Rewards) record.Rewards.try_emplace(key, value);
            }
            std::string key = record.Id;
            const std::size_t hash = std::hash<std::string>{}(key);
            map.Add(std::move(key), hash, std::shared_ptr<TRecord>(block, &record));
        }
    }
}

template <class TTable>
void TypedVsRaw(benchmark::State& state) {
    Setup();
    const auto& tables = Tables();
    ParsedTables();
    using TRecord = typename TTable::RecordType;
    std::vector<std::unique_ptr<TTable>> blueprints;
    std::vector<RecordMap<TRecord>> built;
    double rawSeconds = 0, typedSeconds = 0, buildSeconds = 0;
    bool buildFirst = false;
    for (auto _ : state) {
        blueprints.clear();
        built.clear();
        for (int t = 0; t < TableCount; ++t) blueprints.push_back(std::make_unique<TTable>());
        const double start = Bench::ThreadClock::Now();
        benchmark::DoNotOptimize(TokenizeAll());
        rawSeconds += Bench::ThreadClock::Now() - start;
        // Typed read and building take turns at going first, at the memory
        // the last run freed.
        const auto build = [&] {
            const double from = Bench::ThreadClock::Now();
            BuildRecords(built);
            buildSeconds += Bench::ThreadClock::Now() - from;
        };
        if (buildFirst) build();
        const double from = Bench::ThreadClock::Now();
        for (int t = 0; t < TableCount; ++t) {
            auto task = blueprints[t]->DeserializeFromCsv(tables[t]);
            if (!task.IsSucceeded()) {
                state.SkipWithError(Blueprints::FullText(task.Exception()).c_str());
                return;
            }
        }
        typedSeconds += Bench::ThreadClock::Now() - from;
        if (!buildFirst) build();
        buildFirst = !buildFirst;
        benchmark::DoNotOptimize(blueprints.front()->Count());
        benchmark::DoNotOptimize(built.front().Count());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = rawSeconds * 1e3 / runs;
    state.counters["typed_ms"] = typedSeconds * 1e3 / runs;
    state.counters["ratio"] = rawSeconds > 0 ? typedSeconds / rawSeconds : 0;
    // The floor: tokenizing plus building the records, against tokenizing.
    state.counters["build_ms"] = buildSeconds * 1e3 / runs;
    state.counters["floor_ratio"] = rawSeconds > 0 ? (rawSeconds + buildSeconds) / rawSeconds : 0;
}

void BM_TypedVsRaw(benchmark::State& state) {
    TypedVsRaw<ItemBlueprint>(state);
}
BENCHMARK(BM_TypedVsRaw)->Unit(benchmark::kMillisecond);

void BM_TypedVsRawScalarColumnsOnly(benchmark::State& state) {
    TypedVsRaw<PlainItemBlueprint>(state);
}
BENCHMARK(BM_TypedVsRawScalarColumnsOnly)->Unit(benchmark::kMillisecond);

void BM_TypedTables(benchmark::State& state) {
    ReadTypedTables<ItemBlueprint>(state);
}
BENCHMARK(BM_TypedTables)->Unit(benchmark::kMillisecond);

void BM_TypedTablesScalarColumnsOnly(benchmark::State& state) {
    ReadTypedTables<PlainItemBlueprint>(state);
}
BENCHMARK(BM_TypedTablesScalarColumnsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
