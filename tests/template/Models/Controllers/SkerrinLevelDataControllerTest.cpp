// Level progress on a real container with the shipped level table: pass,
// skip and lose from each status in their order of change, signal and save
// (with what a handler sees at fire time), the highest-level queries, the
// feature bits, a stored current level outside the table, and the
// level-reward queries over a table with reward rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "template/Signals/LevelSignals.hpp"
#include "tests/template/Models/Controllers/ProgressWorld.hpp"

namespace SkerrinLevelDataControllerTest {
namespace {

using namespace ProgressTests;
using LevelStatus = LevelData::Status;

// Each test starts a world, drives the controller by passing, skipping, losing or selecting
// levels, and compares three views of the result: what a handler saw while the signal fired, the
// live record, and the text in the key-value store. The live record is the one in levelRecord, so
// a test that needs other starting data replaces it before the start.
class SkerrinLevelDataControllerTest : public ProgressWorld {
protected:
    // What a handler saw when a level signal fired.
    struct Seen {
        std::string Signal;
        std::int32_t Level = 0;
        bool IsWin = false;
        std::int32_t CurrentLevel = 0;
        LevelStatus Status = LevelStatus::Locked;
        std::int32_t WinCount = 0;
        std::int32_t LoseCount = 0;
    };

    // Start() must come first, because the store and the bus used below belong to the started
    // world. The handlers append to seen, so a test that starts several worlds clears it before
    // each start.
    void StartLevels() {
        Start();
        // The store saves what its cache holds: the level record is in it.
        ASSERT_TRUE(store->Save(levelRecord).IsSucceeded());
        bus->Subscribe<Signals::LevelEndedSignal>([this](const Signals::LevelEndedSignal& s) {
            Record(s.IsWin ? "won" : "lost", s.Level, s.IsWin);
        });
        bus->Subscribe<Signals::LevelSkippedSignal>(
            [this](const Signals::LevelSkippedSignal& s) { Record("skipped", s.Level, false); });
        bus->Subscribe<Signals::LevelStartedSignal>(
            [this](const Signals::LevelStartedSignal& s) { Record("started", s.Level, false); });
    }
    // Runs inside the signal, so it copies the record as it is at that moment and not as the
    // operation leaves it. The entry is looked up by the level the signal names, which must
    // already have one.
    void Record(std::string signal, std::int32_t level, bool isWin) {
        const auto entry = levelRecord->LevelToLevelData.At(level);
        seen.push_back({std::move(signal), level, isWin, levelRecord->CurrentLevel, entry->LevelStatus,
                        entry->WinCount, entry->LoseCount});
    }
    // Gives the raw saved text. It is still empty after StartLevels, as the feature test shows, so
    // any text found here comes from a later save by the controller.
    std::string Stored() { return values->GetString("LD-SkerrinUserLevelData"); }

    std::vector<Seen> seen;
};

TEST_F(SkerrinLevelDataControllerTest, PassSkipAndLoseFromEachStatusInTheirOrderOfChangeSignalAndSave) {
    struct Case {
        const char* Operation;
        LevelStatus Before;
        LevelStatus After;
        // WinsSeen and LossesSeen are the counters while the signal fires; Wins and Losses are the
        // counters after the call returns.
        int WinsSeen, LossesSeen, Wins, Losses, NextLevel;
        const char* Signal;
    };
    // Every case plays level 3. A pass or a skip moves on to 4, and a loss stays on 3 with its
    // status untouched. A skip turns Locked into Skipped but leaves a Passed level Passed, so
    // replaying and skipping a won level does not take the win away.
    const std::vector<Case> cases = {
        {"pass", LevelStatus::Locked, LevelStatus::Passed, 1, 0, 1, 0, 4, "won"},
        {"pass", LevelStatus::Skipped, LevelStatus::Passed, 1, 0, 1, 0, 4, "won"},
        {"pass", LevelStatus::Passed, LevelStatus::Passed, 1, 0, 1, 0, 4, "won"},
        {"skip", LevelStatus::Locked, LevelStatus::Skipped, 0, 0, 0, 0, 4, "skipped"},
        {"skip", LevelStatus::Skipped, LevelStatus::Skipped, 0, 0, 0, 0, 4, "skipped"},
        {"skip", LevelStatus::Passed, LevelStatus::Passed, 0, 0, 0, 0, 4, "skipped"},
        {"lose", LevelStatus::Locked, LevelStatus::Locked, 0, 0, 0, 1, 3, "lost"},
        {"lose", LevelStatus::Passed, LevelStatus::Passed, 0, 0, 0, 1, 3, "lost"},
        {"lose", LevelStatus::Skipped, LevelStatus::Skipped, 0, 0, 0, 1, 3, "lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Operation) + " from " + std::to_string(static_cast<int>(c.Before)));
        levelRecord = std::make_shared<SkerrinUserLevelData>();
        seen.clear();
        StartLevels();
        auto& levels = Levels();
        levels.SelectLevel(3);
        // GetLevelData hands out the record's own entry, so writing to it sets up the status
        // directly, without a signal.
        levels.GetLevelData(3)->LevelStatus = c.Before;
        const std::string op = c.Operation;
        // The value 12 is not checked here; the next test follows the time given to a pass into
        // its signal.
        if (op == "pass") levels.PassCurrentLevel(12);
        if (op == "skip") levels.SkipCurrentLevel(12);
        if (op == "lose") levels.LoseCurrentLevel(12);

        // Fatal, because the lines below index seen[0]. It also shows that one operation fires one
        // signal.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Signal, c.Signal);
        EXPECT_EQ(seen[0].Level, 3);
        EXPECT_EQ(seen[0].CurrentLevel, 3);  // not advanced yet
        EXPECT_EQ(seen[0].Status, c.After);  // already changed
        EXPECT_EQ(seen[0].WinCount, c.WinsSeen);
        EXPECT_EQ(seen[0].LoseCount, c.LossesSeen);  // a loss is counted after its signal

        const auto entry = levels.GetLevelData(3);
        EXPECT_EQ(entry->LevelStatus, c.After);
        EXPECT_EQ(entry->WinCount, c.Wins);
        EXPECT_EQ(entry->LoseCount, c.Losses);
        EXPECT_EQ(levels.CurrentLevel(), c.NextLevel);
        // Parsing the saved text shows that the save comes last: for a pass it already holds
        // current level 4, while the handler still saw 3.
        const auto stored = FromStoredText<SkerrinUserLevelData>(Stored());
        EXPECT_EQ(stored->CurrentLevel, c.NextLevel);
        EXPECT_EQ(stored->LevelToLevelData.At(3)->LevelStatus, c.After);
        // The world is ended and released before the next case builds another over a new record.
        container->End();
        container.reset();
    }
}

// A first start is on level 1, so the pass ends level 1 and the play that follows starts level 2.
// Only the pass adds to the ended list.
TEST_F(SkerrinLevelDataControllerTest, TheEndedSignalCarriesTheTimeAndNoCurrencies) {
    StartLevels();
    std::vector<Signals::LevelEndedSignal> ended;
    bus->Subscribe<Signals::LevelEndedSignal>([&](const Signals::LevelEndedSignal& s) { ended.push_back(s); });
    Levels().PassCurrentLevel(42);
    Levels().PlayCurrentLevel();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].Time, 42);
    EXPECT_TRUE(ended[0].IsWin);
    EXPECT_FALSE(ended[0].CurrentIdToValue.has_value());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].Signal, "started");
    EXPECT_EQ(seen[1].Level, 2);
    EXPECT_EQ(levelRecord->CurrentLevel, 2);
}

TEST_F(SkerrinLevelDataControllerTest, AFirstStartIsAtLevel1AndTheHighestLevelsCountPassedAndSkipped) {
    StartLevels();
    auto& levels = Levels();
    EXPECT_TRUE(levelRecord->LevelToLevelData.Empty());
    EXPECT_EQ(levels.CurrentLevel(), 1);
    // The map was empty before the current level was asked for; now level 1 has an entry, locked
    // and with zero counters.
    const auto first = levelRecord->LevelToLevelData.At(1);
    EXPECT_EQ(first->LevelStatus, LevelStatus::Locked);
    EXPECT_EQ(first->WinCount + first->LoseCount + first->StarCount, 0);
    EXPECT_EQ(levels.MaxLevel(), 0);
    EXPECT_EQ(levels.TotalLevelSurpassed(), 0);
    EXPECT_TRUE(levels.CheckLevelIsUnlockedStatus(1));

    // Levels 1 and 2 are passed and 3 is skipped, which leaves 4 as the current level. The skipped
    // level counts for TotalLevelSurpassed (3) but not for MaxLevel (2).
    levels.PassCurrentLevel();
    levels.PassCurrentLevel();
    levels.SkipCurrentLevel();
    EXPECT_EQ(levels.MaxLevel(), 2);
    EXPECT_EQ(levels.TotalLevelSurpassed(), 3);
    EXPECT_TRUE(levels.CheckLevelIsUnlockedStatus(4));
    EXPECT_FALSE(levels.CheckLevelIsUnlockedStatus(3));

    // The list is ordered by level from index 0, so all[1] is level 2 and all[99] is level 100.
    // After the call the record holds an entry for each of the 100 rows.
    const auto all = levels.GetAllLevels();
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all[1]->LevelStatus, LevelStatus::Passed);
    EXPECT_EQ(all[99]->Level, 100);
    EXPECT_EQ(levelRecord->LevelToLevelData.Count(), 100u);
}

TEST_F(SkerrinLevelDataControllerTest, PassingTheLastRowLeavesTheCurrentLevelOnePastTheTable) {
    StartLevels();
    Levels().SelectLevel(100);
    Levels().PassCurrentLevel();
    EXPECT_EQ(Levels().CurrentLevel(), 101);
}

// Zero and -7 are both read as 1, so a pass signals level 1 and leaves 2. A value above the table
// is not clamped: 5000 is signalled as 5000 and becomes 5001.
TEST_F(SkerrinLevelDataControllerTest, AStoredCurrentLevelBelow1IsReadAsLevel1AndOnePastTheTableIsKeptForTheWrap) {
    struct Case {
        const char* Stored;
        std::int32_t Current;
    };
    for (const Case c : {Case{R"({"CurrentLevel":0})", 1}, Case{R"({"CurrentLevel":-7})", 1},
                         Case{R"({"CurrentLevel":101})", 101}, Case{R"({"CurrentLevel":5000})", 5000}}) {
        // The record has to be replaced before StartLevels, since the controller is built over
        // whatever levelRecord holds then.
        levelRecord = FromStoredText<SkerrinUserLevelData>(c.Stored);
        seen.clear();
        StartLevels();
        EXPECT_EQ(Levels().CurrentLevel(), c.Current) << c.Stored;
        Levels().PassCurrentLevel();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Level, c.Current) << c.Stored;
        EXPECT_EQ(levelRecord->CurrentLevel, c.Current + 1);
        container->End();
        container.reset();
    }
}

TEST_F(SkerrinLevelDataControllerTest, FeatureBitsStartAtTheDefaultSetAndGrowWithoutASave) {
    StartLevels();
    auto& levels = Levels();
    EXPECT_EQ(levels.UnlockedFeature(), SkerrinUnlockType::Default);
    EXPECT_TRUE(levels.IsFeatureUnlocked(SkerrinUnlockType::Ads | SkerrinUnlockType::LuckySpin));
    EXPECT_FALSE(levels.IsFeatureUnlocked(SkerrinUnlockType::DailyReward));
    levels.UnlockFeature(SkerrinUnlockType::DailyReward);
    EXPECT_TRUE(levels.IsFeatureUnlocked(SkerrinUnlockType::DailyReward));
    // 318 is 256+32+16+8+4+2, so bit 64 is not in it and adding gives the same as or-ing: 382.
    EXPECT_EQ(static_cast<int>(levelRecord->UnlockedFeature), 318 + 64);
    // The unlock changed only the record in memory; it reaches the store with a later save.
    EXPECT_TRUE(Stored().empty());
}

TEST_F(SkerrinLevelDataControllerTest, LevelRewardsAreReadFromTheRewardRows) {
    Start();
    // Rewards on levels 5 and 10 of a 12-row table.
    Tables::SkerrinLevelBlueprint table;
    std::string csv = "Level,PrefabName,Description,Rewards,AltReward\n";
    for (int level = 1; level <= 12; ++level) {
        // The two ids of level 5 are quoted because their comma would otherwise start a new
        // column.
        std::string rewards = level == 5 ? "\"gun_classic,gun_neon\"" : level == 10 ? "gun_robot" : "";
        csv += std::to_string(level) + ",Level_" + std::to_string(level) + ",," + rewards +
               (level == 10 ? ",Coin:40" : ",") + "\n";
    }
    ASSERT_TRUE(table.DeserializeFromCsv(csv).IsSucceeded());
    // A second controller over the small table, sharing the world's record, inventory, bus and
    // store. The table is declared first so that it outlives the controller.
    SkerrinLevelDataController levels(table, levelRecord, Inventory(), *bus, *store);

    // The next reward level includes the level asked for, while the last one lies strictly before
    // it. That is why level 5 has 0 as its last reward level, and -1 means no reward lies ahead.
    EXPECT_EQ(levels.GetLevelUnlockReward(1), 5);
    EXPECT_EQ(levels.GetLevelUnlockReward(6), 10);
    EXPECT_EQ(levels.GetLevelUnlockReward(11), -1);
    EXPECT_EQ(levels.GetLastLevelUnlockReward(7), 5);
    EXPECT_EQ(levels.GetLastLevelUnlockReward(5), 0);
    EXPECT_EQ(levels.GetLastLevelUnlockReward(14), 10);  // past the table: no row is read
    // Progress is measured from the last reward level to the next: level 7 gives (7-5)/(10-5) =
    // 0.4, level 5 gives (5-0)/(5-0) = 1, and level 11 has no next reward and gives 0.
    EXPECT_FLOAT_EQ(levels.GetRewardProgress(7), 0.4f);
    EXPECT_FLOAT_EQ(levels.GetRewardProgress(5), 1.0f);
    EXPECT_FLOAT_EQ(levels.GetRewardProgress(2), 0.4f);
    EXPECT_FLOAT_EQ(levels.GetRewardProgress(11), 0.0f);

    // The first id in the next reward row that is not owned yet is returned. Once gun_neon is
    // owned too, level 5 has nothing left to give and the result is empty.
    EXPECT_EQ(levels.GetRewardId(3), "gun_neon");  // gun_classic is owned from the start
    Inventory().UpdateStatusItemData("gun_neon", SkerrinItemStatus::Owned);
    EXPECT_EQ(levels.GetRewardId(3), std::nullopt);
    EXPECT_EQ(levels.GetRewardId(11), std::nullopt);
    // A reward row without an alternative gives an empty map, whereas having no reward row ahead
    // gives no map at all. Callers have to tell the two apart.
    EXPECT_EQ(levels.GetAltReward(3)->Count(), 0u);
    EXPECT_EQ(levels.GetAltReward(7)->At("Coin"), 40);
    EXPECT_EQ(levels.GetAltReward(11), std::nullopt);
}

}  // namespace
}  // namespace SkerrinLevelDataControllerTest
