// Reading all data tables: ten keyed tables of 10,000 rows each, parsed into
// typed records (texts, integers, a float, a flag, an enum, a list and a map
// per row), beside the raw tokenizer visiting every cell of the same texts.
// Goals: the typed read costs at most three times the raw tokenizing with
// scalar columns only, and at most four times with the list and map columns.
// The *VsRaw benchmarks report both costs and the ratio from one run: raw
// passes and typed reads alternate, timed in the thread's processor time, so
// a busy machine slows both alike.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/ThreadClock.hpp"
#include "core/CoreTypes.hpp"
#include "core/Scripts/Blueprints/BlueprintErrors.hpp"
#include "core/Scripts/Blueprints/BlueprintTypes.hpp"
#include "core/Scripts/Blueprints/Reader/CsvUtils.hpp"
#include "engine/Core/EnumInfo.hpp"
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

template <class TTable>
void TypedVsRaw(benchmark::State& state) {
    Setup();
    const auto& tables = Tables();
    std::vector<std::unique_ptr<TTable>> blueprints;
    double rawSeconds = 0, typedSeconds = 0;
    for (auto _ : state) {
        blueprints.clear();
        for (int t = 0; t < TableCount; ++t) blueprints.push_back(std::make_unique<TTable>());
        const double start = Bench::ThreadClock::Now();
        benchmark::DoNotOptimize(TokenizeAll());
        const double middle = Bench::ThreadClock::Now();
        for (int t = 0; t < TableCount; ++t) {
            auto task = blueprints[t]->DeserializeFromCsv(tables[t]);
            if (!task.IsSucceeded()) {
                state.SkipWithError(Blueprints::FullText(task.Exception()).c_str());
                return;
            }
        }
        const double end = Bench::ThreadClock::Now();
        benchmark::DoNotOptimize(blueprints.front()->Count());
        rawSeconds += middle - start;
        typedSeconds += end - middle;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = rawSeconds * 1e3 / runs;
    state.counters["typed_ms"] = typedSeconds * 1e3 / runs;
    state.counters["ratio"] = rawSeconds > 0 ? typedSeconds / rawSeconds : 0;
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
