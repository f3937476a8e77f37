#include "game/Data/LevelSolver.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <unordered_map>

namespace Velmora::Tappel::Data {
namespace LevelSolverTest {
namespace {

// Every grid a sequence of shots can reach from white, with the fewest shots
// that reach it, by breadth-first search over grids (guns may repeat).
std::unordered_map<int, int> ShortestShotCounts(int columns, int rows) {
    const auto encode = [&](const BoardModel& board) {
        int code = 0;
        for (int i = 0; i < columns; ++i) {
            for (int j = 0; j < rows; ++j) code = code * 3 + static_cast<int>(board.At(i, j));
        }
        return code;
    };
    std::unordered_map<int, int> distance;
    std::deque<BoardModel> queue{BoardModel(columns, rows)};
    distance[encode(queue.front())] = 0;
    while (!queue.empty()) {
        const BoardModel board = queue.front();
        queue.pop_front();
        const int next = distance[encode(board)] + 1;
        std::vector<Hint> shots;
        for (int i = 0; i < columns; ++i) shots.push_back({EGunType::GunYellow, i});
        for (int j = 0; j < rows; ++j) shots.push_back({EGunType::GunRed, j});
        for (const Hint& shot : shots) {
            BoardModel after = board;
            after.Fire(shot);
            if (distance.emplace(encode(after), next).second) queue.push_back(after);
        }
    }
    return distance;
}

// The solver against an exhaustive search, over every possible target of a
// small grid: same verdict, same minimum, and its order really paints it.
void CompareWithSearch(int columns, int rows) {
    const auto reachable = ShortestShotCounts(columns, rows);
    int cells = columns * rows;
    int targets = 1;
    for (int k = 0; k < cells; ++k) targets *= 3;
    int solvable = 0;
    for (int code = 0; code < targets; ++code) {
        BoardModel target(columns, rows);
        int rest = code;
        for (int i = columns - 1; i >= 0; --i) {
            for (int j = rows - 1; j >= 0; --j) {
                target.Set(i, j, static_cast<EBoxType>(rest % 3));
                rest /= 3;
            }
        }
        const LevelSolution solution = SolveTarget(target);
        const auto found = reachable.find(code);
        const bool reachableByShots = found != reachable.end() && found->second > 0;
        ASSERT_EQ(solution.Solvable, reachableByShots) << "target " << code << ": " << solution.Problem;
        if (!solution.Solvable) {
            ASSERT_FALSE(solution.Problem.empty());
            continue;
        }
        ++solvable;
        ASSERT_EQ(solution.MinimumShots(), found->second) << "target " << code;
        BoardModel painted(columns, rows);
        painted.FireAll(solution.Shots);
        ASSERT_TRUE(painted.Matches(target)) << "target " << code;
    }
    EXPECT_GT(solvable, 0);
}

TEST(LevelSolverTest, AgreesWithExhaustiveSearchOnEverySmallTarget) {
    CompareWithSearch(3, 3);
    CompareWithSearch(2, 3);
    CompareWithSearch(4, 2);
}

TEST(LevelSolverTest, OrdersLayersAndCountsThem) {
    // Column 0 yellow over row 1 red over column 2 yellow: the red row must
    // come between the two yellow columns.
    BoardModel target(3, 3);
    target.FireAll({{EGunType::GunYellow, 2}, {EGunType::GunRed, 1}, {EGunType::GunYellow, 0}});
    const LevelSolution solution = SolveTarget(target);
    ASSERT_TRUE(solution.Solvable);
    EXPECT_EQ(solution.Shots,
              (std::vector<Hint>{{EGunType::GunYellow, 2}, {EGunType::GunRed, 1}, {EGunType::GunYellow, 0}}));
    EXPECT_EQ(solution.Layers, 3);
}

}  // namespace
}  // namespace LevelSolverTest
}  // namespace Velmora::Tappel::Data
