// levelgen: writes the game's levels and level table, or checks level files.
//
//   levelgen [--assets DIR] [--count N] [--seed S]
//       Writes DIR/Levels/Level_1.json ... Level_N.json and the level table
//       DIR/Resources/BlueprintData/SkerrinLevel.csv (DIR defaults to the
//       source tree's assets/, N to 100, S to 20240611), removes level files
//       of an earlier, longer run, then checks what it wrote. Level n's
//       candidates come from the seed S + n, so the same arguments always
//       give the same files.
//   levelgen --check [--table FILE] FOLDER
//       Validates every .json level file in FOLDER (and the table against
//       them); exits with 1 when anything fails.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Storage/Files.hpp"
#include "game/Data/LevelDataLoader.hpp"
#include "tools/levelgen/DifficultyCurve.hpp"
#include "tools/levelgen/LevelCheck.hpp"
#include "tools/levelgen/LevelGenerator.hpp"
#include "tools/levelgen/LevelTable.hpp"

namespace {

namespace fs = std::filesystem;
namespace Files = Engine::Storage::Files;

constexpr int MaxAttempts = 200000;

int Usage() {
    std::fputs(
        "usage: levelgen [--assets DIR] [--count N] [--seed S]\n"
        "       levelgen --check [--table FILE] FOLDER\n",
        stderr);
    return 2;
}

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Level files a previous run wrote past the new count.
void RemoveStaleLevels(const fs::path& folder, int count) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        int number = 0;
        if (entry.path().extension() == ".json" && stem.starts_with("Level_") &&
            ParseNumber(std::string_view(stem).substr(6), number) && number > count) {
            Files::Remove(entry.path());
        }
    }
}

int Generate(const fs::path& assets, int count, std::uint64_t seed) {
    const fs::path levels = assets / "Levels";
    const fs::path tables = assets / "Resources" / "BlueprintData";
    Files::CreateDirectories(levels);
    Files::CreateDirectories(tables);

    std::set<std::string> taken;
    std::vector<LevelGen::LevelTableRow> rows;
    for (int level = 1; level <= count; ++level) {
        const LevelGen::LevelSlot slot = LevelGen::SlotFor(level);
        std::optional<LevelGen::GeneratedLevel> made;
        if (slot.Tutorial) {
            made = LevelGen::MakeTutorial();
            made->Data.Level = level;
        } else {
            made =
                LevelGen::GenerateLevel(slot, seed + static_cast<std::uint64_t>(level), taken, MaxAttempts);
        }
        if (!made) {
            std::fprintf(stderr, "levelgen: no level fits slot %d (%s) within %d candidates\n", level,
                         slot.Describe().c_str(), MaxAttempts);
            return 1;
        }
        taken.insert(LevelGen::TargetKey(made->Data));
        const std::string prefab = LevelGen::PrefabNameFor(level);
        Files::WriteAllText(levels / (prefab + ".json"),
                            Velmora::Tappel::Data::LevelDataLoader::ToJsonText(made->Data));
        rows.push_back({level, prefab, slot.Describe(), {}, {{"Coin", slot.Coins}}});
        std::printf("%s: %s, %d layers, %d white cells (%d candidates)\n", prefab.c_str(),
                    slot.Describe().c_str(), made->Report.Layers, made->Report.WhiteCells, made->Attempts);
    }
    RemoveStaleLevels(levels, count);
    const fs::path table = tables / "SkerrinLevel.csv";
    Files::WriteAllText(table, LevelGen::WriteLevelTable(rows));
    return LevelGen::CheckLevels(levels, table, stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        if (!args.empty() && args[0] == "--check") {
            std::optional<fs::path> table;
            std::optional<fs::path> folder;
            for (std::size_t k = 1; k < args.size(); ++k) {
                if (args[k] == "--table" && k + 1 < args.size()) {
                    table = fs::path(args[++k]);
                } else if (!folder && !args[k].starts_with("--")) {
                    folder = fs::path(args[k]);
                } else {
                    return Usage();
                }
            }
            if (!folder) return Usage();
            return LevelGen::CheckLevels(*folder, table, stdout) == 0 ? 0 : 1;
        }

        fs::path assets = TAPPEL_SOURCE_ASSETS_DIR;
        int count = LevelGen::LastCurveLevel();
        std::uint64_t seed = 20240611;
        for (std::size_t k = 0; k < args.size(); ++k) {
            const bool hasValue = k + 1 < args.size();
            if (args[k] == "--assets" && hasValue) {
                assets = fs::path(args[++k]);
            } else if (args[k] == "--count" && hasValue) {
                if (!ParseNumber(args[++k], count) || count < 1) return Usage();
            } else if (args[k] == "--seed" && hasValue) {
                if (!ParseNumber(args[++k], seed)) return Usage();
            } else {
                return Usage();
            }
        }
        return Generate(assets, count, seed);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "levelgen: %s\n", error.what());
        return 1;
    }
}
