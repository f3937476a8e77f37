// Building and clearing the board: where the preview cells, the grid cells and
// the guns stand, level 1's preview, even column counts, and every object back
// in its pool after a clear.
#include <gtest/gtest.h>

#include "engine/Math/Quaternion.hpp"
#include "tests/game/GameTestSupport.hpp"

namespace GameTests {
namespace BoardBuildTest {
namespace {

using Engine::Vector3;
using Velmora::Tappel::StringDefine;

class BoardBuildTest : public GameWorld {
protected:
    static Vector3 Local(const Engine::Component& part) { return part.GetTransform()->LocalPosition(); }
};

TEST_F(BoardBuildTest, AThreeByThreeBoardStandsWhereItsFiguresSay) {
    Build(MakeLevel(2, {{1, 0, 1}, {2, 2, 2}, {1, 0, 1}}));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE("cell " + std::to_string(i) + ", " + std::to_string(j));
            EXPECT_EQ(Local(PreviewCell(i, j)), Vector3(i - 1.0f, 1.0f - j, 0.0f));
            EXPECT_EQ(Local(Cell(i, j)), Vector3(i - 1.0f, 1.5f - j, 0.0f));
            EXPECT_EQ(Colour(i, j), EBoxType::Default);
            EXPECT_EQ(PreviewCell(i, j).GetBoxType(), board->Rows()[j].column[i]);
        }
        EXPECT_EQ(Local(YellowGun(i)), Vector3(i - 1.0f, -1.5f, 0.0f));
        EXPECT_EQ(Local(RedGun(i)), Vector3(2.0f, 1.5f - i, 0.0f));
        EXPECT_NEAR(RedGun(i).GetTransform()->LocalEulerAngles().Z, 90.0f, 1e-3f);
        EXPECT_EQ(YellowGun(i).gunType, EGunType::GunYellow);
        EXPECT_EQ(RedGun(i).gunType, EGunType::GunRed);
        EXPECT_EQ(YellowGun(i).Column(), i);
        EXPECT_EQ(YellowGun(i).Rows(), 3);
        EXPECT_EQ(RedGun(i).Column(), 3);
        EXPECT_EQ(RedGun(i).Rows(), i);
    }
    // The containers: the grid moved to its anchor, the preview scaled and at its anchor.
    EXPECT_EQ(board->boxs->GetTransform()->Position(), board->transformBox->Position());
    EXPECT_EQ(board->guns->GetTransform()->Position(), board->transformBox->Position());
    EXPECT_EQ(board->result->GetTransform()->LocalScale(), Level::ScaleResult);
    EXPECT_EQ(board->result->GetTransform()->Position(), board->transformResult->Position());
    EXPECT_EQ(board->transformResult->LocalScale(), Vector3(3.0f, 3.0f, 1.0f));
    EXPECT_TRUE(board->transformResult->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(board->GetGameObject()->ActiveSelf());
    // Every white target cell of the preview asked for Default once.
    int warnings = 0;
    for (const auto& line : engine.Console().Messages(Engine::ConsoleLevel::Warning))
        warnings += line == "Don't have color for Default" ? 1 : 0;
    EXPECT_EQ(warnings, 2);
}

TEST_F(BoardBuildTest, OddAndEvenSizesLevelOneAndEvenColumns) {
    // 1 x 1: preview cell at the origin, grid cell half a unit up, the guns one unit off.
    Build(MakeLevel(5, {{1}}));
    EXPECT_EQ(Local(PreviewCell(0, 0)), Vector3(0, 0, 0));
    EXPECT_EQ(Local(Cell(0, 0)), Vector3(0, 0.5f, 0));
    EXPECT_EQ(Local(YellowGun(0)), Vector3(0, -0.5f, 0));
    EXPECT_EQ(Local(RedGun(0)), Vector3(1, 0.5f, 0));
    board->RemoveBox().Result();

    // Four rows stand one unit lower than centred: rows at 1, 0, -1, -2, guns at -3;
    // the preview of an even row count starts half a unit up.
    Build(MakeLevel(5, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}));
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(Local(Cell(0, j)).Y, 1.0f - j);
        EXPECT_EQ(Local(PreviewCell(0, j)).Y, 0.5f - j);
    }
    EXPECT_EQ(Local(YellowGun(0)).Y, -3.0f);
    board->RemoveBox().Result();

    // Level 1: the preview starts at its anchor and grows to the right; the grid is centred as usual.
    Build(MakeLevel(1, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Local(PreviewCell(i, 0)).X, static_cast<float>(i));
        EXPECT_EQ(Local(Cell(i, 0)).X, i - 1.0f);
    }
    board->RemoveBox().Result();

    // An even column count is centred like an odd one (the offsets are real numbers).
    Build(MakeLevel(5, {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Local(Cell(i, 0)).X, i - 1.5f);
        EXPECT_EQ(Local(PreviewCell(i, 0)).X, i - 1.5f);
        EXPECT_EQ(Local(YellowGun(i)).X, i - 1.5f);
    }
    EXPECT_EQ(Local(RedGun(0)).X, 2.5f);
}

TEST_F(BoardBuildTest, ClearingReturnsEverythingToItsPoolsAndTheSameBoardIsRebuiltFromThem) {
    Build(MakeLevel(2, {{1, 0, 1}, {2, 2, 2}, {1, 0, 1}}));
    EXPECT_EQ(Spawned(StringDefine::ObjectBlock), 18);  // grid and preview
    EXPECT_EQ(Spawned(StringDefine::ObjectGunBottom), 3);
    EXPECT_EQ(Spawned(StringDefine::ObjectGunRight), 3);

    board->RemoveBox().Result();
    for (const char* key :
         {StringDefine::ObjectBlock, StringDefine::ObjectGunBottom, StringDefine::ObjectGunRight})
        EXPECT_EQ(Spawned(key), 0) << key;
    EXPECT_EQ(Pooled(StringDefine::ObjectBlock), 18);
    EXPECT_EQ(Pooled(StringDefine::ObjectGunBottom), 3);
    EXPECT_EQ(Pooled(StringDefine::ObjectGunRight), 3);
    EXPECT_FALSE(board->transformResult->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(board->IsPlaying());

    // A second clear has nothing to return (no "already recycled" error).
    board->RemoveBox().Result();
    EXPECT_TRUE(Errors().empty());

    // Replay: the same board from the same pools, nothing new made.
    board->CreateMap().Result();
    EXPECT_EQ(Spawned(StringDefine::ObjectBlock), 18);
    EXPECT_EQ(Pooled(StringDefine::ObjectBlock), 0);
    EXPECT_EQ(Pooled(StringDefine::ObjectGunRight), 0);
    EXPECT_EQ(Local(Cell(2, 2)), Vector3(1.0f, -0.5f, 0.0f));
    EXPECT_EQ(Local(RedGun(2)), Vector3(2.0f, -0.5f, 0.0f));
    EXPECT_TRUE(board->IsPlaying());

    // A new, smaller level reuses the pooled objects and returns the rest.
    board->RemoveBox().Result();
    Build(MakeLevel(3, {{1}}));
    EXPECT_EQ(Spawned(StringDefine::ObjectBlock), 2);
    EXPECT_EQ(Pooled(StringDefine::ObjectBlock), 16);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(BoardBuildTest, BuildsAndClearsTakeTurnsAndABadLevelIsRefusedBeforeAnythingIsBuilt) {
    board = SpawnBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_THROW(board->CreateMap().Result(), Engine::InvalidOperationException);

    // A ragged pattern and a hint outside the grid never reach the arrays.
    auto ragged = MakeLevel(2, {{1, 1}, {1}});
    EXPECT_THROW(board->Init(&pools, nullptr, ragged).Result(), Engine::ArgumentException);
    auto outside = MakeLevel(2, {{1}}, {Hint{EGunType::GunYellow, 3}});
    EXPECT_THROW(board->Init(&pools, nullptr, outside).Result(), Engine::ArgumentException);

    // A clear asked for while the first build still waits for its templates
    // runs after that build, not in the middle of it.
    board->Init(&pools, nullptr, MakeLevel(2, {{1, 0}, {2, 2}})).Result();
    auto build = board->CreateMap();
    auto clear = board->RemoveBox();
    EXPECT_FALSE(build.IsCompleted());
    EXPECT_FALSE(clear.IsCompleted());
    for (int frame = 0; frame < 10 && !clear.IsCompleted(); ++frame) engine.Step();
    ASSERT_TRUE(build.IsSucceeded());
    ASSERT_TRUE(clear.IsSucceeded());
    EXPECT_EQ(Spawned(StringDefine::ObjectBlock), 0);
    EXPECT_EQ(Pooled(StringDefine::ObjectBlock), 8);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace BoardBuildTest
}  // namespace GameTests
