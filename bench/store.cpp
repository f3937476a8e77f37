// Saving the player's records: one Save of 10 records of 2 KiB each in the
// key-value store, against a plain fwrite + fsync of the same bytes to one
// file, in the same folder and the same run. Reported: median latency.
// The folder is $TAPPEL_BENCH_DIR, else the system's temporary folder (use a
// real disk: fsync on a memory file system measures nothing).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Storage/KeyValueStore.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int Records = 10;
constexpr std::size_t RecordSize = 2048;

fs::path BenchFolder() {
    const char* chosen = std::getenv("TAPPEL_BENCH_DIR");
    fs::path folder = (chosen != nullptr ? fs::path(chosen) : fs::temp_directory_path()) /
                      ("tappel-bench-store-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

// A record's JSON-like text; the round number makes every Save a real change.
std::string Record(int index, std::int64_t round) {
    std::string text =
        "{\"Index\":" + std::to_string(index) + ",\"Round\":" + std::to_string(round) + ",\"Data\":\"";
    text.resize(RecordSize - 2, static_cast<char>('a' + (round + index) % 26));
    return text + "\"}";
}

template <typename Body>
void MeasureMedian(benchmark::State& state, Body&& body) {
    std::vector<double> seconds;
    std::int64_t round = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body(round++);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        seconds.push_back(elapsed.count());
    }
    std::nth_element(seconds.begin(), seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2),
                     seconds.end());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
    state.SetBytesProcessed(state.iterations() * Records * static_cast<std::int64_t>(RecordSize));
}

void BM_KeyValueStoreSave10Records(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    {
        Engine::Storage::KeyValueStore store(folder / "settings.sqlite");
        MeasureMedian(state, [&](std::int64_t round) {
            for (int i = 0; i < Records; ++i)
                store.SetString("LD-Record" + std::to_string(i), Record(i, round));
            store.Save();
        });
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_KeyValueStoreSave10Records)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FwriteFsync10Records(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const fs::path file = folder / "records.bin";
    MeasureMedian(state, [&](std::int64_t round) {
        std::string bytes;
        for (int i = 0; i < Records; ++i) bytes += Record(i, round);
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fflush(out);
        ::fsync(::fileno(out));
        std::fclose(out);
    });
    fs::remove_all(folder);
}
BENCHMARK(BM_FwriteFsync10Records)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
