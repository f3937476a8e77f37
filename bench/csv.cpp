// Tokenizing a generated 20 MB table: the engine's CSV reader against Debian's
// libcsv on the same text, in the same run. Both visit every cell.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/Text/CsvRowReader.hpp"

#ifdef TAPPEL_HAVE_LIBCSV
#include <csv.h>
#endif

namespace {

// A table shaped like the game's: numbers, names, some quoted texts with
// commas, doubled quotes and line breaks, empty cells and short rows.
const std::string& Table() {
    // Built on the first call and kept for the whole run. The benchmarks call Table() before their
    // loops, so building the text is never timed.
    static const std::string table = [] {
        std::string text = "Id,Name,Description,Reward,Cost,Weight,Tags,Note\n";
        std::uint32_t seed = 12345;
        auto next = [&] {
            // Unsigned arithmetic wraps at 32 bits, and the fixed seed repeats the same sequence
            // in each run. The shift drops the low 8 bits, which repeat quickly: multiplier and
            // increment are both odd, so the lowest bit merely alternates, and next() % 2 or % 4
            // would follow a pattern.
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        // The size is checked only between rows, so the text ends with a whole row, a little past
        // 20,971,520 bytes.
        for (std::uint32_t row = 0; text.size() < 20u * 1024 * 1024; ++row) {
            text += std::to_string(row);
            text += ",Item_";
            text += std::to_string(next() % 100000);
            switch (next() % 4) {
                case 0:
                    text += ",\"A quoted text, with a comma\"";
                    break;
                case 1:
                    text += ",\"She said \"\"hello\"\" twice\"";
                    break;
                case 2:
                    text += ",\"Two\nlines\"";
                    break;
                default:
                    text += ",A plain description of moderate length";
                    break;
            }
            text += ',' + std::to_string(next() % 1000);
            text += ',' + std::to_string(next() % 50) + '.' + std::to_string(next() % 100);
            text += ",";  // an empty cell
            // About one row in eight ends here with 6 cells, the last one empty. The others go on
            // to 8, as many as the header has.
            if (next() % 8 == 0) {
                text += '\n';  // a short row
                continue;
            }
            text += ",red;blue;green,";
            text += std::to_string(next());
            text += '\n';
        }
        return text;
    }();
    return table;
}

void BM_TappelCsvRowReader(benchmark::State& state) {
    const std::string& table = Table();
    for (auto _ : state) {
        Engine::CsvRowReader reader(table);
        std::size_t cells = 0;
        std::size_t bytes = 0;
        while (reader.Read()) {
            // Summing the sizes touches each cell, and handing both sums to DoNotOptimize keeps
            // the compiler from dropping the work.
            for (std::size_t i = 0; i < reader.CellCount(); ++i) bytes += reader.Cell(i).size();
            cells += reader.CellCount();
        }
        benchmark::DoNotOptimize(cells);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * table.size()));
}
BENCHMARK(BM_TappelCsvRowReader)->Unit(benchmark::kMillisecond);

#ifdef TAPPEL_HAVE_LIBCSV
struct LibCsvCounts {
    std::size_t Cells = 0;
    std::size_t Bytes = 0;
    std::size_t Rows = 0;
};

// libcsv calls this once per cell; data is the counts object passed to csv_parse. Only the length
// is used, so no text is copied here.
void OnCell(void*, std::size_t length, void* data) {
    auto* counts = static_cast<LibCsvCounts*>(data);
    ++counts->Cells;
    counts->Bytes += length;
}

void OnRow(int, void* data) {
    ++static_cast<LibCsvCounts*>(data)->Rows;
}

// Cells untrimmed, as the tables are read.
int NoSpace(unsigned char) {
    return 0;
}

void BM_LibCsv(benchmark::State& state) {
    const std::string& table = Table();
    for (auto _ : state) {
        csv_parser parser;
        csv_init(&parser, 0);
        csv_set_space_func(&parser, NoSpace);
        LibCsvCounts counts;
        csv_parse(&parser, table.data(), table.size(), OnCell, OnRow, &counts);
        // Reports a last row that has no line break, so it must run before csv_free. This text
        // ends in a line break, which leaves nothing pending.
        csv_fini(&parser, OnCell, OnRow, &counts);
        csv_free(&parser);
        benchmark::DoNotOptimize(counts);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * table.size()));
}
BENCHMARK(BM_LibCsv)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
