// Every level the game ships, read the way the game reads it: the level table
// names each level's asset, and each asset passes the loader and the
// validator.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/Storage/Files.hpp"
#include "engine/Text/CsvRowReader.hpp"
#include "game/Data/LevelDataLoader.hpp"
#include "game/Data/LevelValidator.hpp"

namespace Velmora::Tappel::Data {
namespace ShippedLevelsTest {
namespace {

namespace fs = std::filesystem;
namespace Files = Engine::Storage::Files;

// The tests' assets folder when it holds the levels, else the source tree's.
fs::path AssetsFolder() {
    // The variable counts only if its folder has a Levels folder inside; unset or without one, the
    // path compiled into the test is used.
    if (const char* configured = std::getenv("TAPPEL_ASSETS_DIR")) {
        const fs::path folder(configured);
        if (Files::DirectoryExists(folder / "Levels")) return folder;
    }
    return fs::path(TAPPEL_SOURCE_ASSETS_DIR);
}

struct ShippedLevel {
    std::string PrefabName;
    LevelDataState Data;
    LevelReport Report;
};

// Each test gets a new fixture object, so listed_ starts empty and is filled by that test's own
// ReadAll.
class ShippedLevelsTest : public ::testing::Test {
protected:
    // Reads the table and every level it names; failures are recorded as test
    // failures and the level is left out.
    std::vector<ShippedLevel> ReadAll() {
        const fs::path assets = AssetsFolder();
        const std::string table =
            Files::ReadAllText(assets / "Resources" / "BlueprintData" / "SkerrinLevel.csv");
        Engine::CsvRowReader reader(table);
        for (const char* column : {"Level", "PrefabName", "Description", "Rewards", "AltReward"}) {
            EXPECT_TRUE(reader.FindColumn(column).Found()) << "the level table lacks the column " << column;
        }
        std::vector<ShippedLevel> levels;
        int expected = 1;
        while (reader.Read()) {
            SCOPED_TRACE("table line " + std::to_string(reader.LineNumber()));
            const std::string_view levelText = reader.Cell("Level");
            // Stays 0 when the cell holds no number, which can never equal the expected count, as
            // that starts at 1.
            int number = 0;
            std::from_chars(levelText.data(), levelText.data() + levelText.size(), number);
            EXPECT_EQ(number, expected) << "rows are numbered from 1 without gaps";
            // Advances before any level is skipped, so one bad row does not make the following
            // rows look misnumbered.
            ++expected;

            ShippedLevel level{std::string(reader.Cell("PrefabName")), {}, {}};
            EXPECT_TRUE(Files::IsSafeFileName(level.PrefabName)) << level.PrefabName;
            // The check above records the failure; this one keeps the name from being joined into
            // a path.
            if (!Files::IsSafeFileName(level.PrefabName)) continue;
            const fs::path file = assets / "Levels" / (level.PrefabName + ".json");
            // Noted before loading, so a file that fails to load is not also reported as missing
            // from the table.
            listed_.insert(file.filename().string());
            try {
                level.Data = LevelDataLoader::Load(Files::ReadAllText(file), level.PrefabName);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
                continue;
            }
            EXPECT_EQ(level.Data.Level, number) << level.PrefabName;
            level.Report = LevelValidator::Validate(level.Data);
            // Validator errors fail the test, but the level stays in the list; only an unusable
            // name or a failed load leaves it out.
            for (const auto& error : level.Report.Errors) ADD_FAILURE() << level.PrefabName << ": " << error;
            levels.push_back(std::move(level));
        }
        return levels;
    }

    std::set<std::string> listed_;
};

TEST_F(ShippedLevelsTest, EveryLevelInTheTableLoadsAndPasses) {
    const auto levels = ReadAll();
    EXPECT_GE(levels.size(), 100u);
    // ReadAll goes from the table to the files; this goes back from the files to the table and
    // catches a level nobody listed.
    for (const auto& entry : fs::directory_iterator(AssetsFolder() / "Levels")) {
        EXPECT_TRUE(listed_.contains(entry.path().filename().string()))
            << entry.path().filename() << " is not in the level table";
    }
}

TEST_F(ShippedLevelsTest, DifficultyRisesFromTheTutorialToSevenBySeven) {
    const auto levels = ReadAll();
    // The code below takes the first level, the ten after it and the last ten, so a short list
    // must stop the test here.
    ASSERT_GE(levels.size(), 100u);

    const ShippedLevel& tutorial = levels.front();
    EXPECT_EQ(tutorial.Data.Level, 1);
    EXPECT_FALSE(tutorial.Data.ListHint.empty());
    EXPECT_LE(tutorial.Report.Columns * tutorial.Report.Rows, 9);

    int whiteLevels = 0;
    // Starts at 1 because each level is compared with the one before it, which also leaves the
    // tutorial out of the white count.
    for (std::size_t k = 1; k < levels.size(); ++k) {
        SCOPED_TRACE(levels[k].PrefabName);
        EXPECT_TRUE(levels[k].Data.ListHint.empty()) << "only level 1 plays hints";
        const auto& before = levels[k - 1].Report;
        const auto& now = levels[k].Report;
        // Compares the number of cells, not each side: 3 by 6 may follow 4 by 4, as 18 is at least
        // 16.
        EXPECT_GE(now.Columns * now.Rows, before.Columns * before.Rows) << "grids never shrink";
        whiteLevels += now.WhiteCells > 0 ? 1 : 0;
    }
    EXPECT_GE(whiteLevels, 20);

    const auto& last = levels.back().Report;
    EXPECT_GE(last.Columns, 7);
    EXPECT_GE(last.Rows, 7);
    // Averages the half-open range from `from` up to but not including `to`; a level without a
    // minimum counts as 0 shots.
    const auto averageShots = [&](std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t k = from; k < to; ++k) sum += levels[k].Report.MinimumShots.value_or(0);
        return sum / static_cast<double>(to - from);
    };
    const std::size_t n = levels.size();
    // With 100 levels this sets indexes 90 to 99 against 1 to 10, and the late levels must need
    // over five more shots on average.
    EXPECT_GT(averageShots(n - 10, n), averageShots(1, 11) + 5);
}

}  // namespace
}  // namespace ShippedLevelsTest
}  // namespace Velmora::Tappel::Data
