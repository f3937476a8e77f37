// JSON write and read of a 20-field record through its field list, against
// hand-written nlohmann code producing and reading the same text, in one run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/DI/Registration.hpp"
#include "engine/Text/Json.hpp"

namespace {

// The default values are the test data: both writers serialize a default record. A new member has
// to be added to the field list, HandWrite and HandRead alike, or the two sides no longer do the
// same work.
struct PlayerRecord {
    int CurrentLevel = 42;
    int HighestLevel = 57;
    int Coins = 12500;
    int Gems = 35;
    int Stars = 311;
    int WinStreak = 4;
    int LoseCount = 18;
    int AdsWatched = 73;
    float MusicVolume = 0.75f;
    float SoundVolume = 0.5f;
    float PlayTimeHours = 12.25f;
    bool IsMusicOn = true;
    bool IsSoundOn = true;
    bool IsVibrationOn = false;
    bool RemovedAds = false;
    std::string PlayerName = "Guest_4711";
    std::string CountryCode = "NL";
    std::string ChosenSkin = "skin_classic_yellow";
    std::vector<int> StarsPerLevel = {3, 3, 2, 3, 1, 2, 3, 3, 3, 2, 1, 3, 2, 3, 3, 2};
    std::vector<std::string> OwnedItems = {"skin_classic_yellow", "skin_neon", "hint_pack_small", "booster_x2"};

    TAPPEL_FIELDS(PlayerRecord, TAPPEL_FIELD(CurrentLevel), TAPPEL_FIELD(HighestLevel), TAPPEL_FIELD(Coins),
                  TAPPEL_FIELD(Gems), TAPPEL_FIELD(Stars), TAPPEL_FIELD(WinStreak), TAPPEL_FIELD(LoseCount),
                  TAPPEL_FIELD(AdsWatched), TAPPEL_FIELD(MusicVolume), TAPPEL_FIELD(SoundVolume),
                  TAPPEL_FIELD(PlayTimeHours), TAPPEL_FIELD(IsMusicOn), TAPPEL_FIELD(IsSoundOn),
                  TAPPEL_FIELD(IsVibrationOn), TAPPEL_FIELD(RemovedAds), TAPPEL_FIELD(PlayerName),
                  TAPPEL_FIELD(CountryCode), TAPPEL_FIELD(ChosenSkin), TAPPEL_FIELD(StarsPerLevel),
                  TAPPEL_FIELD(OwnedItems))
};

using Json = nlohmann::ordered_json;

// ordered_json keeps keys in the order they are added, so these lines fix the order of the text
// and follow the field list. Each new key is first compared with those already there: 0 + 1 + ...
// + 19 = 190 comparisons for 20 fields.
std::string HandWrite(const PlayerRecord& r) {
    Json j;
    j["CurrentLevel"] = r.CurrentLevel;
    j["HighestLevel"] = r.HighestLevel;
    j["Coins"] = r.Coins;
    j["Gems"] = r.Gems;
    j["Stars"] = r.Stars;
    j["WinStreak"] = r.WinStreak;
    j["LoseCount"] = r.LoseCount;
    j["AdsWatched"] = r.AdsWatched;
    // The library stores floats as doubles. 0.75, 0.5 and 12.25 are exact in binary and print
    // short; 0.1f would come out as 0.10000000149011612.
    j["MusicVolume"] = r.MusicVolume;
    j["SoundVolume"] = r.SoundVolume;
    j["PlayTimeHours"] = r.PlayTimeHours;
    j["IsMusicOn"] = r.IsMusicOn;
    j["IsSoundOn"] = r.IsSoundOn;
    j["IsVibrationOn"] = r.IsVibrationOn;
    j["RemovedAds"] = r.RemovedAds;
    j["PlayerName"] = r.PlayerName;
    j["CountryCode"] = r.CountryCode;
    j["ChosenSkin"] = r.ChosenSkin;
    j["StarsPerLevel"] = r.StarsPerLevel;
    j["OwnedItems"] = r.OwnedItems;
    return j.dump();
}

// A missing key leaves the member at its default. A key that is there with the wrong kind of
// value, such as a text for an int, makes get_to throw.
template <class T>
void ReadIfPresent(const Json& j, const char* name, T& into) {
    if (const auto it = j.find(name); it != j.end()) it->get_to(into);
}

// Parses the whole text into a tree first, then copies the members out; malformed text throws in
// parse. Finding a key walks the keys from the front, so reading all 20 in written order takes 1 +
// 2 + ... + 20 = 210 comparisons.
PlayerRecord HandRead(const std::string& text) {
    const Json j = Json::parse(text);
    // Starts with the defaults, so both lists are already filled; get_to replaces their contents
    // and doesn't append. Building these defaults is part of the timed cost.
    PlayerRecord r;
    ReadIfPresent(j, "CurrentLevel", r.CurrentLevel);
    ReadIfPresent(j, "HighestLevel", r.HighestLevel);
    ReadIfPresent(j, "Coins", r.Coins);
    ReadIfPresent(j, "Gems", r.Gems);
    ReadIfPresent(j, "Stars", r.Stars);
    ReadIfPresent(j, "WinStreak", r.WinStreak);
    ReadIfPresent(j, "LoseCount", r.LoseCount);
    ReadIfPresent(j, "AdsWatched", r.AdsWatched);
    ReadIfPresent(j, "MusicVolume", r.MusicVolume);
    ReadIfPresent(j, "SoundVolume", r.SoundVolume);
    ReadIfPresent(j, "PlayTimeHours", r.PlayTimeHours);
    ReadIfPresent(j, "IsMusicOn", r.IsMusicOn);
    ReadIfPresent(j, "IsSoundOn", r.IsSoundOn);
    ReadIfPresent(j, "IsVibrationOn", r.IsVibrationOn);
    ReadIfPresent(j, "RemovedAds", r.RemovedAds);
    ReadIfPresent(j, "PlayerName", r.PlayerName);
    ReadIfPresent(j, "CountryCode", r.CountryCode);
    ReadIfPresent(j, "ChosenSkin", r.ChosenSkin);
    ReadIfPresent(j, "StarsPerLevel", r.StarsPerLevel);
    ReadIfPresent(j, "OwnedItems", r.OwnedItems);
    return r;
}

// The record is made once before the loop, so only the writing and the freeing of the resulting
// text are timed.
void BM_JsonWrite_FieldList(benchmark::State& state) {
    const PlayerRecord record;
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Json::Serialize(record));
}
BENCHMARK(BM_JsonWrite_FieldList);

void BM_JsonWrite_HandWritten(benchmark::State& state) {
    const PlayerRecord record;
    for (auto _ : state) benchmark::DoNotOptimize(HandWrite(record));
}
BENCHMARK(BM_JsonWrite_HandWritten);

void BM_JsonRead_FieldList(benchmark::State& state) {
    // The text comes from the matching writer and is made outside the loop, so a read benchmark
    // never includes the cost of writing.
    const std::string text = Engine::Json::Serialize(PlayerRecord{});
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Json::Deserialize<PlayerRecord>(text));
}
BENCHMARK(BM_JsonRead_FieldList);

void BM_JsonRead_HandWritten(benchmark::State& state) {
    const std::string text = HandWrite(PlayerRecord{});
    for (auto _ : state) benchmark::DoNotOptimize(HandRead(text));
}
BENCHMARK(BM_JsonRead_HandWritten);

}  // namespace
