// The hint sequence of level 1, played by taps: one gun free and marked at a
// time, locked guns ignore taps, the level is won by its hints; a marker that
// comes too late is dropped; a hint naming no gun frees the board.
#include <gtest/gtest.h>

#include "engine/Assets/AssetSystem.hpp"
#include "engine/Scene/GameObject.hpp"
#include "game/Controller/HintController.hpp"
#include "game/Data/LevelAssets.hpp"
#include "tests/game/GameTestSupport.hpp"

namespace GameTests {
namespace HintsTest {
namespace {

using Velmora::Tappel::StringDefine;
using Velmora::Tappel::Controller::HintController;

class HintsTest : public GameWorld {
protected:
    // The shipped level 1, loaded by its key as the game loads it.
    std::shared_ptr<LevelDataState> LevelOne() {
        auto handle = Engine::Assets::AssetSystem::LoadAssetAsync<LevelDataState>("Level_1");
        handle.WaitForCompletion();
        EXPECT_EQ(handle.Status(), Engine::Assets::AsyncOperationStatus::Succeeded);
        return handle.Result();
    }
    // Which guns take a press now, as "Y0", "R1", ...
    std::vector<std::string> FreeGuns() const {
        std::vector<std::string> free;
        for (int i = 0; i < board->ColumnCount(); ++i)
            if (YellowGun(i).canFire) free.push_back("Y" + std::to_string(i));
        for (int j = 0; j < board->RowCount(); ++j)
            if (RedGun(j).canFire) free.push_back("R" + std::to_string(j));
        return free;
    }
    Engine::GameObject* Marker() const { return board->Hints().HintObject(); }
    static Engine::Vector3 At(const Gun& gun) { return gun.GetTransform()->Position(); }
};

TEST_F(HintsTest, LevelOnePlayedByItsHintsIsWonOnceAndLockedGunsIgnoreTaps) {
    auto level = LevelOne();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->ListHint.size(), 3u);  // yellow 0, yellow 2, red 1
    Build(level);
    engine.Step();  // the marker's template
    EXPECT_EQ(FreeGuns(), (std::vector<std::string>{"Y0"}));
    ASSERT_NE(Marker(), nullptr);
    EXPECT_EQ(Marker()->GetTransform()->Position(), At(YellowGun(0)));

    // A tap on a locked gun: no shot, no move of the hints.
    Tap(YellowGun(1));
    Tap(RedGun(1));
    FinishShots();
    EXPECT_TRUE(YellowGun(1).FinishFire());
    EXPECT_EQ(YellowGun(1).gunSkeletonAnimation->AnimationName(), "");
    EXPECT_EQ(board->Hints().Index(), 0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Colour(i, j), EBoxType::Default);
    EXPECT_TRUE(StartedClips().empty());

    // The hinted gun: it fires, and the hints move on at once.
    Tap(YellowGun(0));
    EXPECT_EQ(FreeGuns(), (std::vector<std::string>{"Y2"}));
    ASSERT_NE(Marker(), nullptr);
    EXPECT_EQ(Marker()->GetTransform()->Position(), At(YellowGun(2)));
    EXPECT_EQ(Spawned(StringDefine::ObjectHint), 1);
    FinishShots();
    EXPECT_EQ(Colour(0, 0), EBoxType::Yellow);

    Tap(YellowGun(2));
    EXPECT_EQ(FreeGuns(), (std::vector<std::string>{"R1"}));
    EXPECT_EQ(Marker()->GetTransform()->Position(), At(RedGun(1)));
    FinishShots();
    EXPECT_EQ(wins, 0);

    // The last hint: no marker, only its gun stays free; its shot wins.
    Tap(RedGun(1));
    EXPECT_EQ(Marker(), nullptr);
    EXPECT_EQ(Spawned(StringDefine::ObjectHint), 0);
    FinishShots();
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(board->IsPlaying());
    EXPECT_EQ(Spawned(StringDefine::ObjectBlock), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(HintsTest, AReplayOfLevelOneHasNoHintsAndANewAssetStartsThemAgain) {
    auto level = LevelOne();
    Build(level);
    engine.Step();
    Tap(YellowGun(0));
    board->RemoveHint().Result();
    EXPECT_EQ(Marker(), nullptr);
    EXPECT_EQ(Spawned(StringDefine::ObjectHint), 0);
    board->RemoveBox().Result();
    board->CreateMap().Result();
    engine.Step();
    EXPECT_EQ(FreeGuns(), (std::vector<std::string>{"Y0", "Y1", "Y2", "R0", "R1", "R2"}));
    EXPECT_EQ(Marker(), nullptr);

    board->RemoveBox().Result();
    Build(level);  // Init with the asset again: idle, then the hints start
    engine.Step();
    EXPECT_EQ(FreeGuns(), (std::vector<std::string>{"Y0"}));
    EXPECT_NE(Marker(), nullptr);
}

TEST_F(HintsTest, HintsShowOnlyOnLevelOneAndOnlyWhenItHasSome) {
    Build(MakeLevel(1, {{1}}));
    engine.Step();
    EXPECT_EQ(FreeGuns(), (std::vector<std::string>{"Y0", "R0"}));
    EXPECT_EQ(Marker(), nullptr);
    board->RemoveBox().Result();

    Build(MakeLevel(4, {{1}}, {Hint{EGunType::GunYellow, 0}}));
    engine.Step();
    EXPECT_EQ(FreeGuns(), (std::vector<std::string>{"Y0", "R0"}));
    EXPECT_EQ(Marker(), nullptr);
}

TEST_F(HintsTest, AMarkerThatArrivesAfterItsHintMovedOnIsDropped) {
    Build(LevelOne());
    // The marker's template is still loading: the player is quicker.
    EXPECT_EQ(Marker(), nullptr);
    Engine::Input::PointerEventData press;
    YellowGun(0).OnPointerDown(press);
    engine.Step(2);
    // Only the marker of the hint now due shows.
    EXPECT_EQ(Spawned(StringDefine::ObjectHint), 1);
    ASSERT_NE(Marker(), nullptr);
    EXPECT_EQ(Marker()->GetTransform()->Position(), At(YellowGun(2)));
    EXPECT_EQ(FreeGuns(), (std::vector<std::string>{"Y2"}));
}

TEST_F(HintsTest, AMarkerRemovedBeforeItArrivesNeverShows) {
    Build(LevelOne());
    board->RemoveHint().Result();  // a replay before the marker's template has loaded
    engine.Step(2);
    EXPECT_EQ(Marker(), nullptr);
    EXPECT_EQ(Spawned(StringDefine::ObjectHint), 0);
    EXPECT_EQ(Pooled(StringDefine::ObjectHint), 1);
}

TEST_F(HintsTest, AHintThatNamesNoGunLeavesEveryGunFree) {
    Build(MakeLevel(2, {{1, 1}, {1, 1}}));
    for (const Hint& bad : {Hint{EGunType::None, 0}, Hint{EGunType::GunRed, 5}}) {
        SCOPED_TRACE(Velmora::Tappel::ToString(bad.gun));
        std::vector<Hint> hints{Hint{EGunType::GunYellow, 0}, bad, Hint{EGunType::GunYellow, 1}};
        HintController& controller = board->Hints();
        controller.Init(board->GunVerticalArray(), board->GunHorizontalArray(), &hints, &pools).Result();
        controller.UsingHint();
        engine.Step();
        EXPECT_EQ(FreeGuns(), (std::vector<std::string>{"Y0"}));
        controller.NextHint();
        engine.Step();
        EXPECT_EQ(FreeGuns(), (std::vector<std::string>{"Y0", "Y1", "R0", "R1"}));
        EXPECT_EQ(Marker(), nullptr);
        EXPECT_EQ(Spawned(StringDefine::ObjectHint), 0);
        for (int i = 0; i < 2; ++i) EXPECT_FALSE(YellowGun(i).usingHint);
        EXPECT_TRUE(engine.Console().Contains("names no gun"));
        board->Hints().RemoveHint();
    }
}

}  // namespace
}  // namespace HintsTest
}  // namespace GameTests
