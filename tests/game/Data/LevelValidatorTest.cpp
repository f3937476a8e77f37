/*
 * Runs levels through the validator and compares its errors and figures with expected ones. Two
 * entry points are held side by side: CheckInvariants covers the rules that the loader also
 * refuses, and Validate covers those plus content checks such as whether the target can be
 * painted. The broken levels are therefore parsed straight from JSON, without the loader.
 */
#include "game/Data/LevelValidator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/Data/BoardModel.hpp"

namespace Velmora::Tappel::Data {
namespace LevelValidatorTest {
namespace {

// Converts the JSON directly, because LevelDataLoader::Load would throw on the broken levels
// before the validator saw them.
LevelDataState FromJson(const char* text) {
    return nlohmann::ordered_json::parse(text).get<LevelDataState>();
}

// Matches a part of any message, so a level may break further rules without upsetting the case.
bool AnyContains(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

std::string Joined(const std::vector<std::string>& errors) {
    std::string text;
    for (const auto& e : errors) text += "\n  " + e;
    return text;
}

struct BrokenLevel {
    const char* Name;
    const char* Json;
    const char* Error;
    // Also a rule the loader refuses (not only a content check).
    bool Invariant;
};

TEST(LevelValidatorTest, ReportsEachBrokenRuleClearly) {
    // In the unsolvable order, [0, 0] is yellow, so column 0 must follow row 0; row 0 must follow
    // column 1, column 1 must follow row 1, and row 1 must follow column 0, which closes a circle.
    // In the white-cell case, column 1 is needed for its yellow cell in row 1 but would also paint
    // [1, 0]. The hints that miss the target end as red, yellow where yellow, red is wanted, and
    // the first wrong cell is the one named.
    const BrokenLevel cases[] = {
        {"empty ArrayBox", R"({"Level": 2, "ArrayBox": []})",
         "ArrayBox is empty: a level needs at least one row", true},
        {"missing ArrayBox", R"({"Level": 2})", "ArrayBox is empty", true},
        {"empty top row", R"({"Level": 2, "ArrayBox": [{"column": []}, {"column": [1]}]})",
         "ArrayBox[0] has no cells", true},
        {"ragged rows", R"({"Level": 2, "ArrayBox": [{"column": [1, 1]}, {"column": [1]}]})",
         "ArrayBox[1] has 1 cells, but the top row has 2", true},
        {"bad colour", R"({"Level": 2, "ArrayBox": [{"column": [1, 3]}]})",
         "ArrayBox[0].column[1] holds 3, which is not a colour", true},
        {"negative colour", R"({"Level": 2, "ArrayBox": [{"column": [-1]}]})",
         "ArrayBox[0].column[0] holds -1, which is not a colour", true},
        {"hint without a gun",
         R"({"Level": 1, "ArrayBox": [{"column": [1]}], "ListHint": [{"gun": 0, "index": 0}]})",
         "ListHint[0] names gun 0 (None); a hint must name GunYellow (1) or GunRed (2)", true},
        {"unknown gun",
         R"({"Level": 1, "ArrayBox": [{"column": [1]}], "ListHint": [{"gun": 5, "index": 0}]})",
         "ListHint[0] names gun 5 (5)", true},
        {"hint column out of range",
         R"({"Level": 1, "ArrayBox": [{"column": [1, 1]}], "ListHint": [{"gun": 1, "index": 0}, {"gun": 1, "index": 2}]})",
         "ListHint[1] fires GunYellow 2, but the level has 2 columns (index 0 to 1)", true},
        {"hint row out of range",
         R"({"Level": 1, "ArrayBox": [{"column": [2]}], "ListHint": [{"gun": 2, "index": -1}]})",
         "ListHint[0] fires GunRed -1, but the level has 1 rows (index 0 to 0)", true},
        {"hints not producing the target",
         R"({"Level": 1, "ArrayBox": [{"column": [1, 2]}], "ListHint": [{"gun": 2, "index": 0}, {"gun": 1, "index": 1}]})",
         "do not produce the target: cell [0, 0] ends Red, the target is Yellow", true},
        {"hints done before the last move",
         R"({"Level": 1, "ArrayBox": [{"column": [2]}], "ListHint": [{"gun": 2, "index": 0}, {"gun": 2, "index": 0}]})",
         "the hint moves complete the target after move 1 of 2", false},
        {"unsolvable order", R"({"Level": 2, "ArrayBox": [{"column": [1, 2]}, {"column": [2, 1]}]})",
         "the target cannot be painted: the crossings of columns 0, 1 with rows 0, 1 ask for an impossible "
         "order",
         false},
        {"white cell on a needed line",
         R"({"Level": 2, "ArrayBox": [{"column": [1, 0]}, {"column": [1, 1]}]})",
         "the target cannot be painted: cell [1, 0] is white, but column 1 holds yellow cells", false},
        {"all white", R"({"Level": 2, "ArrayBox": [{"column": [0, 0]}]})",
         "the target cannot be painted: the target is all white", false},
        {"level number below 1", R"({"Level": 0, "ArrayBox": [{"column": [1]}]})",
         "Level is 0: level numbers start at 1", false},
    };
    for (const BrokenLevel& broken : cases) {
        SCOPED_TRACE(broken.Name);
        const LevelDataState level = FromJson(broken.Json);
        const LevelReport report = LevelValidator::Validate(level);
        EXPECT_FALSE(report.Ok());
        EXPECT_TRUE(AnyContains(report.Errors, broken.Error)) << "errors:" << Joined(report.Errors);
        // Compared for equality, so it works both ways: a loader rule must show up here, and a
        // content check must not, or the loader would start refusing levels that are merely
        // unsolvable or misnumbered.
        EXPECT_EQ(AnyContains(LevelValidator::CheckInvariants(level), broken.Error), broken.Invariant);
    }
}

TEST(LevelValidatorTest, RefusesBoardsLargerThanTheScreenHolds) {
    // All yellow: a board of any size is otherwise sound.
    auto board = [](int columns, int rows) {
        LevelDataState level;
        level.Level = 1;
        level.ArrayBox.resize(static_cast<std::size_t>(rows));
        for (auto& row : level.ArrayBox)
            row.column.assign(static_cast<std::size_t>(columns), EBoxType::Yellow);
        return level;
    };
    const int most = LevelValidator::MaxColumns;
    // One number serves for both directions below, which holds only while the two limits are
    // equal.
    ASSERT_EQ(LevelValidator::MaxRows, most);
    // The limit is inclusive: a full 20 by 20 board passes both checks.
    EXPECT_TRUE(LevelValidator::CheckInvariants(board(most, most)).empty());
    EXPECT_TRUE(LevelValidator::Validate(board(most, most)).Ok());
    // Too wide, too tall, then both at once: 21 by 1, 1 by 21 and 100 by 100.
    for (const auto& [columns, rows] :
         {std::pair{most + 1, 1}, std::pair{1, most + 1}, std::pair{100, 100}}) {
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
        const auto errors = LevelValidator::CheckInvariants(board(columns, rows));
        // Breaking both limits still gives a single error. The assertion also guards the read of
        // errors[0].
        ASSERT_EQ(errors.size(), 1u) << Joined(errors);
        EXPECT_EQ(errors[0], "the board is " + std::to_string(columns) + " columns by " +
                                 std::to_string(rows) + " rows; a level has at most 20 columns and 20 rows");
    }
}

TEST(LevelValidatorTest, ReportsTheFiguresOfAGoodLevel) {
    // Row 0: Y W Y, row 1: R R R, row 2: Y W Y; hints Y0, Y2, R1.
    const LevelDataState level = FromJson(R"({"Level": 1,
        "ArrayBox": [{"column": [1, 0, 1]}, {"column": [2, 2, 2]}, {"column": [1, 0, 1]}],
        "ListHint": [{"gun": 1, "index": 0}, {"gun": 1, "index": 2}, {"gun": 2, "index": 1}]})");
    const LevelReport report = LevelValidator::Validate(level);
    ASSERT_TRUE(report.Ok()) << Joined(report.Errors);
    EXPECT_EQ(report.Columns, 3);
    EXPECT_EQ(report.Rows, 3);
    // Columns 0 and 2 and row 1 each need one shot.
    EXPECT_EQ(report.MinimumShots, 3);
    // The yellow columns never cross each other and share a layer; the red row lies over both and
    // forms the second.
    EXPECT_EQ(report.Layers, 2);
    // Column 1 is never fired, so [1, 0] and [1, 2] stay white.
    EXPECT_EQ(report.WhiteCells, 2);
    BoardModel painted(3, 3);
    // The solution is judged by painting it, since the two yellow columns may be fired in either
    // order.
    painted.FireAll(report.Solution);
    EXPECT_TRUE(painted.Matches(BoardModel::FromTarget(level)));
}

}  // namespace
}  // namespace LevelValidatorTest
}  // namespace Velmora::Tappel::Data
