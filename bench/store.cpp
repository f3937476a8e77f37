// Saving the player's records: one Save of 10 records of 2 KiB each in the
// key-value store, against a plain write + fsync of the same bytes over one
// file kept open (rewritten in place, as a save overwrites the last one; a
// truncated file would make every baseline fsync pay for the file's new
// length too), in the same folder and the same run. Reported: median latency.
// SaveVsWriteFsync alternates the two and reports both medians and their
// ratio from one run.
// The folder is $TAPPEL_BENCH_DIR, else the system's temporary folder (use a
// real disk: fsync on a memory file system measures nothing).
#include <benchmark/benchmark.h>
#include <fcntl.h>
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

// The baseline's file, opened once and rewritten in place.
class InPlaceFile {
public:
    explicit InPlaceFile(const fs::path& file) : fd_(::open(file.c_str(), O_RDWR | O_CREAT, 0600)) {}
    ~InPlaceFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    InPlaceFile(const InPlaceFile&) = delete;
    InPlaceFile& operator=(const InPlaceFile&) = delete;
    bool Write(const std::string& bytes) const {
        return fd_ >= 0 && ::pwrite(fd_, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
               ::fsync(fd_) == 0;
    }

private:
    int fd_;
};

std::string AllRecords(std::int64_t round) {
    std::string bytes;
    for (int i = 0; i < Records; ++i) bytes += Record(i, round);
    return bytes;
}

void BM_WriteFsync10Records(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    {
        const InPlaceFile file(folder / "records.bin");
        MeasureMedian(state, [&](std::int64_t round) {
            if (!file.Write(AllRecords(round))) state.SkipWithError("the baseline file could not be written");
        });
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_WriteFsync10Records)->UseManualTime()->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void BM_SaveVsWriteFsync(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    std::vector<double> saves, writes;
    {
        Engine::Storage::KeyValueStore store(folder / "settings.sqlite");
        const InPlaceFile file(folder / "records.bin");
        std::int64_t round = 0;
        using Clock = std::chrono::steady_clock;
        for (auto _ : state) {
            ++round;
            const auto start = Clock::now();
            for (int i = 0; i < Records; ++i) store.SetString("LD-Record" + std::to_string(i), Record(i, round));
            store.Save();
            const auto middle = Clock::now();
            if (!file.Write(AllRecords(round))) state.SkipWithError("the baseline file could not be written");
            const auto end = Clock::now();
            saves.push_back(std::chrono::duration<double>(middle - start).count());
            writes.push_back(std::chrono::duration<double>(end - middle).count());
        }
    }
    fs::remove_all(folder);
    if (saves.empty()) return;
    const double save = Median(saves), write = Median(writes);
    state.counters["save_median_ms"] = save * 1e3;
    state.counters["write_fsync_median_ms"] = write * 1e3;
    state.counters["ratio"] = write > 0 ? save / write : 0;
}
BENCHMARK(BM_SaveVsWriteFsync)->Unit(benchmark::kMillisecond);

}  // namespace
