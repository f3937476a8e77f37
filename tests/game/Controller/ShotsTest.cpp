// Shots, played by taps: the timing of a shot, the cells it paints and their
// order, the win test after every shot, and shots that outlive their board.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/GameTestSupport.hpp"

namespace GameTests {
namespace ShotsTest {
namespace {

using Velmora::Tappel::StringDefine;

class ShotsTest : public GameWorld {};

TEST_F(ShotsTest, AShotAnimatesAtOnceThenSoundsAndPaintsItsColumnFromTheGunOutwards) {
    Build(MakeLevel(2, {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}));
    Gun& gun = YellowGun(1);
    Tap(gun);  // pressed in the first of these two frames
    EXPECT_FALSE(gun.FinishFire());
    EXPECT_EQ(gun.gunSkeletonAnimation->AnimationName(), "fire");

    // Frame by frame from the press: the sound and the bullet after half a
    // second, then the column painted bottom to top during the 0.2-second move.
    int frame = 2, soundFrame = -1, bulletFrame = -1, endFrame = -1;
    std::vector<int> paintedOrder;
    const auto clipsNow = [this] {
        const auto clips = StartedClips();
        return std::count(clips.begin(), clips.end(), StringDefine::SoundGunshot);
    };
    while (frame < 120 && endFrame < 0) {
        engine.Step();
        ++frame;
        if (soundFrame < 0 && clipsNow() == 1) soundFrame = frame;
        if (bulletFrame < 0 && Spawned(StringDefine::AssetPathBulletYellow) == 1) bulletFrame = frame;
        for (int j = 2; j >= 0; --j)
            if (Colour(1, j) == EBoxType::Yellow &&
                std::find(paintedOrder.begin(), paintedOrder.end(), j) == paintedOrder.end())
                paintedOrder.push_back(j);
        if (gun.FinishFire()) endFrame = frame;
    }
    // 0.5 s is 30 frames; the sound's clip and the bullet's template each load in a frame.
    EXPECT_GE(soundFrame, 30);
    EXPECT_LE(soundFrame, 34);
    EXPECT_GE(bulletFrame, 30);
    EXPECT_LE(bulletFrame, 33);
    EXPECT_GE(endFrame, bulletFrame + 11);  // the move lasts 12 frames, the first its spawn frame
    EXPECT_LE(endFrame, bulletFrame + 12);
    EXPECT_EQ(paintedOrder, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(gun.gunSkeletonAnimation->AnimationName(), "");
    EXPECT_EQ(Spawned(StringDefine::AssetPathBulletYellow), 0);
    EXPECT_EQ(Pooled(StringDefine::AssetPathBulletYellow), 1);
    EXPECT_EQ(clipsNow(), 1);
    for (int i : {0, 2})
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Colour(i, j), EBoxType::Default);
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(board->IsPlaying());
}

TEST_F(ShotsTest, ARedShotOverAYellowCellLeavesItRedAndABusyGunIgnoresPresses) {
    Build(MakeLevel(2, {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}));
    Tap(YellowGun(1));
    Tap(YellowGun(1));  // busy: ignored
    FinishShots();
    EXPECT_EQ(Pooled(StringDefine::AssetPathBulletYellow), 1);
    Tap(RedGun(0));
    FinishShots();
    EXPECT_EQ(Colour(1, 0), EBoxType::Red);
    EXPECT_EQ(Colour(0, 0), EBoxType::Red);
    EXPECT_EQ(Colour(2, 0), EBoxType::Red);
    EXPECT_EQ(Colour(1, 1), EBoxType::Yellow);
    EXPECT_EQ(Colour(1, 2), EBoxType::Yellow);
    EXPECT_EQ(Colour(0, 1), EBoxType::Default);
    const auto clips = StartedClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), StringDefine::SoundGunshot), 2);
    // Only the pressed cell's image shows.
    EXPECT_TRUE(Cell(1, 0).imgRed->ActiveSelf());
    EXPECT_FALSE(Cell(1, 0).imgGreen->ActiveSelf());
    EXPECT_FALSE(Cell(1, 0).imgWhite->ActiveSelf());
}

TEST_F(ShotsTest, ALongLineIsPaintedWholeByOneShot) {
    std::vector<std::vector<int>> tall(14, std::vector<int>{1});
    Build(MakeLevel(2, tall));
    Tap(YellowGun(0));
    FinishShots();
    for (int j = 0; j < 14; ++j) EXPECT_EQ(Colour(0, j), EBoxType::Yellow) << "row " << j;
    EXPECT_EQ(wins, 1);
}

TEST_F(ShotsTest, AFullMatchClearsTheBoardAndFiresTheWinSignalOnce) {
    Build(MakeLevel(2, {{1}}));
    Tap(YellowGun(0));
    FinishShots();
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(board->IsPlaying());
    EXPECT_EQ(Spawned(StringDefine::ObjectBlock), 0);
    EXPECT_EQ(Spawned(StringDefine::ObjectGunBottom), 0);
    EXPECT_EQ(Spawned(StringDefine::AssetPathBulletYellow), 0);
    // A win test on the cleared board finds nothing to win.
    EXPECT_FALSE(board->CheckWin().Result());
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ShotsTest, TwoShotsThatBothCompleteThePatternWinOnceAndClearOnce) {
    Build(MakeLevel(2, {{1, 1}}));
    Tap(YellowGun(0));
    Tap(YellowGun(1));  // two frames later, while the first is still waiting
    FinishShots();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(Spawned(StringDefine::AssetPathBulletYellow), 0);
    EXPECT_EQ(Pooled(StringDefine::AssetPathBulletYellow), 2);
    EXPECT_EQ(Pooled(StringDefine::ObjectGunBottom), 2);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ShotsTest, AShotInFlightWhenTheBoardIsRebuiltLeavesTheNewBoardAlone) {
    auto asset = MakeLevel(2, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    Build(asset);
    // Warm the bullet's pool so that the shot is in flight after a known time.
    Tap(YellowGun(0));
    FinishShots();

    Tap(YellowGun(1));
    while (Spawned(StringDefine::AssetPathBulletYellow) == 0) engine.Step();
    engine.Step(3);  // the bullet is on its way up column 1
    EXPECT_EQ(Colour(1, 2), EBoxType::Yellow);

    // Replay: the pool hands the same guns and cells to the new board.
    board->RemoveHint().Result();
    board->RemoveBox().Result();
    board->CreateMap().Result();
    FinishShots();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Colour(i, j), EBoxType::Default) << i << ", " << j;
    EXPECT_EQ(Spawned(StringDefine::AssetPathBulletYellow), 0);
    EXPECT_EQ(wins, 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(YellowGun(i).FinishFire());
    EXPECT_TRUE(Errors().empty());

    // The new board plays normally.
    Tap(YellowGun(1));
    FinishShots();
    EXPECT_EQ(Colour(1, 0), EBoxType::Yellow);
}

TEST_F(ShotsTest, AShotWaitingToFireWhenTheBoardIsClearedFiresNothing) {
    Build(MakeLevel(2, {{1, 1}}));
    Tap(RedGun(0));
    board->RemoveBox().Result();
    FinishShots();
    EXPECT_EQ(Spawned(StringDefine::AssetPathBulletRed), 0);
    EXPECT_EQ(Pooled(StringDefine::AssetPathBulletRed), 0);  // never taken
    EXPECT_TRUE(StartedClips().empty());
    EXPECT_EQ(wins, 0);
}

}  // namespace
}  // namespace ShotsTest
}  // namespace GameTests
