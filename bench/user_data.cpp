// The player's records through the user-data store: SaveAll of ten records of
// realistic size (the template's inventory, level progress, settings, daily
// reward, packs, ad counters and the kit's sound settings), and a Load of the
// same ten by a store with an empty cache, as at start-up. Reported: median
// latency (median_us). The folder is $TAPPEL_BENCH_DIR, else the system's
// temporary folder (fsync on a memory file system measures nothing).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTypes.hpp"
#include "core/Scripts/Models/SoundSetting.hpp"
#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "core/Scripts/Utilities/UserData/HandleLocalUserDataServices.hpp"
#include "engine/Console/Console.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Text/DateTime.hpp"

namespace BenchRecords {

using Tarnwell::Scripts::Models::ILocalData;

struct ItemEntry {
    std::string Id;
    int Amount = 0;
    bool IsNew = false;
    TAPPEL_FIELDS(ItemEntry, TAPPEL_FIELD(Id), TAPPEL_FIELD(Amount), TAPPEL_FIELD(IsNew))
};

class InventoryData : public ILocalData {
public:
    Engine::OrderedMap<std::string, int> Currencies;
    std::vector<ItemEntry> Items;
    void Init() override {
        Currencies = {{"Coin", 1250}, {"Gem", 40}, {"Ticket", 3}, {"Star", 87}, {"Key", 1}};
        for (int i = 0; i < 60; ++i) Items.push_back({"item_" + std::to_string(i), i % 7, i % 5 == 0});
    }
    TAPPEL_FIELDS(InventoryData, TAPPEL_FIELD(Currencies), TAPPEL_FIELD(Items))
};

struct LevelEntry {
    int Level = 0;
    int Status = 0;
    int WinCount = 0;
    TAPPEL_FIELDS(LevelEntry, TAPPEL_FIELD(Level), TAPPEL_FIELD(Status), TAPPEL_FIELD(WinCount))
};

class LevelProgressData : public ILocalData {
public:
    int CurrentLevel = 1;
    std::vector<LevelEntry> Levels;
    void Init() override {
        CurrentLevel = 74;
        for (int i = 1; i <= 100; ++i)
            Levels.push_back({i, i < 74 ? 2 : (i == 74 ? 1 : 0), i < 74 ? 1 + i % 3 : 0});
    }
    TAPPEL_FIELDS(LevelProgressData, TAPPEL_FIELD(CurrentLevel), TAPPEL_FIELD(Levels))
};

class SettingsData : public ILocalData {
public:
    bool Vibration = true;
    bool Notifications = true;
    std::string Language = "English";
    float UiScale = 1.0f;
    void Init() override {}
    TAPPEL_FIELDS(SettingsData, TAPPEL_FIELD(Vibration), TAPPEL_FIELD(Notifications), TAPPEL_FIELD(Language),
                  TAPPEL_FIELD(UiScale))
};

class DailyRewardData : public ILocalData {
public:
    int DayIndex = 0;
    Engine::DateTime LastClaim;
    std::vector<bool> Claimed;
    void Init() override {
        DayIndex = 3;
        LastClaim = Engine::DateTime(2024, 5, 23, 18, 30, 0, Engine::DateTimeKind::Local);
        Claimed = {true, true, true, false, false, false, false};
    }
    TAPPEL_FIELDS(DailyRewardData, TAPPEL_FIELD(DayIndex), TAPPEL_FIELD(LastClaim), TAPPEL_FIELD(Claimed))
};

class PackData : public ILocalData {
public:
    std::vector<std::string> OwnedPacks;
    void Init() override { OwnedPacks = {"starter_pack", "no_ads", "coin_pack_small"}; }
    TAPPEL_FIELDS(PackData, TAPPEL_FIELD(OwnedPacks))
};

class PackScheduleData : public ILocalData {
public:
    Engine::OrderedMap<std::string, Engine::DateTime> NextRewards;
    void Init() override {
        for (int i = 0; i < 6; ++i)
            NextRewards.Add("pack_" + std::to_string(i),
                            Engine::DateTime(2024, 5, 24 + i, 9, 0, 0, Engine::DateTimeKind::Local));
    }
    TAPPEL_FIELDS(PackScheduleData, TAPPEL_FIELD(NextRewards))
};

class AdsData : public ILocalData {
public:
    int WatchedInterstitialAds = 0;
    int WatchedRewardedAds = 0;
    void Init() override {
        WatchedInterstitialAds = 57;
        WatchedRewardedAds = 12;
    }
    TAPPEL_FIELDS(AdsData, TAPPEL_FIELD(WatchedInterstitialAds), TAPPEL_FIELD(WatchedRewardedAds))
};

class CommonData : public ILocalData {
public:
    bool IsFirstTimeOpenGame = true;
    void Init() override {}
    TAPPEL_FIELDS(CommonData, TAPPEL_FIELD(IsFirstTimeOpenGame))
};

class BlueprintArchiveData : public ILocalData {
public:
    std::string Version = "1.0.7";
    std::string Hash = "D41D8CD98F00B204E9800998ECF8427E";
    std::string Url = "https://example.invalid/blueprints/Blueprints_v1.0.7.zip";
    void Init() override {}
    TAPPEL_FIELDS(BlueprintArchiveData, TAPPEL_FIELD(Version), TAPPEL_FIELD(Hash), TAPPEL_FIELD(Url))
};

}  // namespace BenchRecords

namespace {

namespace fs = std::filesystem;
namespace Utilities = Tarnwell::Scripts::Utilities;
using namespace BenchRecords;
using Engine::Reflection::TypeId;
using Engine::Reflection::TypeIdOf;

class DropLines : public Engine::IConsoleSink {
public:
    void Write(const Engine::ConsoleRecord&) override {}
};

struct Fixture {
    Fixture() {
        Engine::Console::SetSink(std::make_shared<DropLines>());
        Engine::RegisterTypes(registry);
        Tarnwell::Scripts::RegisterTypes(registry);
        Engine::Reflection::ModuleBuilder bench(registry, "Bench");
        using Tarnwell::Scripts::Models::ILocalData;
        bench.Class<InventoryData>("InventoryData", "Bench").Interfaces<ILocalData>();
        bench.Class<LevelProgressData>("LevelProgressData", "Bench").Interfaces<ILocalData>();
        bench.Class<SettingsData>("SettingsData", "Bench").Interfaces<ILocalData>();
        bench.Class<DailyRewardData>("DailyRewardData", "Bench").Interfaces<ILocalData>();
        bench.Class<PackData>("PackData", "Bench").Interfaces<ILocalData>();
        bench.Class<PackScheduleData>("PackScheduleData", "Bench").Interfaces<ILocalData>();
        bench.Class<AdsData>("AdsData", "Bench").Interfaces<ILocalData>();
        bench.Class<CommonData>("CommonData", "Bench").Interfaces<ILocalData>();
        bench.Class<BlueprintArchiveData>("BlueprintArchiveData", "Bench").Interfaces<ILocalData>();
        types = {TypeIdOf<InventoryData>(),
                 TypeIdOf<LevelProgressData>(),
                 TypeIdOf<SettingsData>(),
                 TypeIdOf<DailyRewardData>(),
                 TypeIdOf<PackData>(),
                 TypeIdOf<PackScheduleData>(),
                 TypeIdOf<AdsData>(),
                 TypeIdOf<CommonData>(),
                 TypeIdOf<BlueprintArchiveData>(),
                 TypeIdOf<Tarnwell::Scripts::Models::SoundSetting>()};
        const char* chosen = std::getenv("TAPPEL_BENCH_DIR");
        folder = (chosen != nullptr ? fs::path(chosen) : fs::temp_directory_path()) /
                 ("tappel-bench-user-data-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        store = std::make_unique<Engine::Storage::KeyValueStore>(folder / "settings.sqlite");
    }
    ~Fixture() {
        store.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        Engine::Console::SetSink(nullptr);
    }

    std::unique_ptr<Utilities::HandleLocalUserDataServices> NewService() {
        return std::make_unique<Utilities::HandleLocalUserDataServices>(log, registry, *store);
    }

    Engine::Reflection::TypeRegistry registry;
    Utilities::LogService log;
    std::vector<TypeId> types;
    fs::path folder;
    std::unique_ptr<Engine::Storage::KeyValueStore> store;
};

template <typename Body>
void MeasureMedian(benchmark::State& state, Body&& body) {
    std::vector<double> seconds;
    std::int64_t round = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body(round++);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        seconds.push_back(elapsed.count());
    }
    std::nth_element(seconds.begin(), seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2),
                     seconds.end());
    state.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
}

void BM_SaveAllTenRecords(benchmark::State& state) {
    Fixture fixture;
    auto service = fixture.NewService();
    const auto records = service->Load(fixture.types).Result();
    auto ads = std::dynamic_pointer_cast<AdsData>(records[6]);
    MeasureMedian(state, [&](std::int64_t round) {
        ads->WatchedInterstitialAds = static_cast<int>(round);  // every save is a real change
        service->SaveAll().Result();
    });
}
BENCHMARK(BM_SaveAllTenRecords)->Unit(benchmark::kMicrosecond);

void BM_LoadTenRecords(benchmark::State& state) {
    Fixture fixture;
    {
        auto writer = fixture.NewService();
        writer->Load(fixture.types).Result();
        writer->SaveAll().Result();
    }
    MeasureMedian(state, [&](std::int64_t) {
        auto service = fixture.NewService();  // an empty cache, as at start-up
        benchmark::DoNotOptimize(service->Load(fixture.types).Result());
    });
}
BENCHMARK(BM_LoadTenRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
