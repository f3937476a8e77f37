/*
 * Fires guns at small boards and compares the painted cells, covering the order of shots, refused
 * shots and the comparison with a level's target. A yellow gun paints a column and a red gun a
 * row, so each cell shows the last shot that crossed it.
 */
#include "game/Data/BoardModel.hpp"

#include <gtest/gtest.h>

#include "engine/Core/Errors.hpp"
#include "game/Data/LevelDataState.hpp"

namespace Velmora::Tappel::Data {
namespace BoardModelTest {
namespace {

TEST(BoardModelTest, LaterShotsOverwriteTheCellsTheyCross) {
    BoardModel board(3, 3);
    board.Fire(EGunType::GunYellow, 1);
    board.Fire(EGunType::GunRed, 0);
    EXPECT_EQ(board.At(1, 0), EBoxType::Red);  // the crossing takes the later colour
    EXPECT_EQ(board.At(1, 1), EBoxType::Yellow);
    EXPECT_EQ(board.At(1, 2), EBoxType::Yellow);
    EXPECT_EQ(board.At(0, 0), EBoxType::Red);
    EXPECT_EQ(board.At(2, 0), EBoxType::Red);
    EXPECT_EQ(board.At(0, 1), EBoxType::Default);
    // The column and the row cover 3 cells each and share one, so 5 of the 9 are painted and 4
    // stay white.
    EXPECT_EQ(board.CountOf(EBoxType::Default), 4);

    // A repeated shot is not skipped: it paints its whole column again and takes the crossing
    // back.
    board.Fire(EGunType::GunYellow, 1);
    EXPECT_EQ(board.At(1, 0), EBoxType::Yellow);
}

TEST(BoardModelTest, NoneFiresNothingAndOutsideIndexesAreRefused) {
    BoardModel board(2, 3);
    board.Fire(EGunType::None, 0);
    EXPECT_EQ(board, BoardModel(2, 3));
    // The limit depends on the gun: 2 is a valid row here but not a valid column.
    EXPECT_THROW(board.Fire(EGunType::GunYellow, 2), Engine::ArgumentOutOfRangeException);  // 2 columns
    EXPECT_THROW(board.Fire(EGunType::GunRed, 3), Engine::ArgumentOutOfRangeException);     // 3 rows
    EXPECT_THROW(board.Fire(EGunType::GunRed, -1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(board.Fire(static_cast<EGunType>(7), 0), Engine::ArgumentOutOfRangeException);
    // A refused shot must leave no cell half painted.
    EXPECT_EQ(board, BoardModel(2, 3));
}

TEST(BoardModelTest, MatchesTheTargetOfALevel) {
    LevelDataState level;
    level.ArrayBox = {Row{{EBoxType::Yellow, EBoxType::Red}}, Row{{EBoxType::Yellow, EBoxType::Default}}};
    const BoardModel target = BoardModel::FromTarget(level);
    ASSERT_EQ(target.Columns(), 2);
    ASSERT_EQ(target.Rows(), 2);
    EXPECT_EQ(target.At(1, 0), EBoxType::Red);  // [column, row]

    BoardModel board(2, 2);
    // Row 0 goes last here and turns [0, 0] red, where the target wants yellow.
    board.FireAll({{EGunType::GunYellow, 0}, {EGunType::GunRed, 0}});
    EXPECT_FALSE(board.Matches(target));  // the red row also covered [0, 0]
    board.Clear();
    board.FireAll({{EGunType::GunRed, 0}, {EGunType::GunYellow, 0}});
    EXPECT_TRUE(board.Matches(target));

    level.ArrayBox[1].column.pop_back();
    EXPECT_THROW(BoardModel::FromTarget(level), Engine::ArgumentException);
}

}  // namespace
}  // namespace BoardModelTest
}  // namespace Velmora::Tappel::Data
