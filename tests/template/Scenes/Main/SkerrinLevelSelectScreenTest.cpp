// The level select: one cell per level of the table, each cell showing its
// level's state, the current level's cell scrolled to, and a tap on a
// playable cell playing that level (its record untouched by the tap).
#include <gtest/gtest.h>

#include "template/Scenes/Main/Gameplay/SkerrinGameplayScreenPresenter.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeSimpleScreenPresenter.hpp"
#include "template/Scenes/Main/LevelSelect/SkerrinLevelSelectScreenPresenter.hpp"
#include "tests/template/Scenes/Main/MainScreensTestSupport.hpp"

namespace LevelSelectTests {

using namespace MainScreenTests;
using Sk::Scenes::Main::SkerrinGameplayScreenPresenter;
using Sk::Scenes::Main::SkerrinHomeSimpleScreenPresenter;
using Sk::Scenes::Main::SkerrinLevelItemView;
using Sk::Scenes::Main::SkerrinLevelItemWithStarView;
using Sk::Scenes::Main::SkerrinLevelSelectScreenPresenter;

class SkerrinLevelSelectScreenTest : public MainScreenFixture {
protected:
    SkerrinLevelSelectScreenPresenter* OpenSelect() {
        auto* select = Open<SkerrinLevelSelectScreenPresenter>();
        // 90 frames are 1.5 s at 60 frames a second, which leaves a margin. Checks on the scroll
        // offset would otherwise read a value on its way.
        Settle(90);  // the one-second scroll
        return select;
    }
    // The index counts from 0 and levels from 1, so level 3 is index 2. Returns null when the grid
    // has no presenter there or the cell's view is of another type, so callers check it before
    // use.
    SkerrinLevelItemWithStarView* Cell(SkerrinLevelSelectScreenPresenter& select, int index) {
        auto* presenter = select.View->LevelGridAdapter->GetPresenterAtIndex(index);
        return presenter != nullptr ? dynamic_cast<SkerrinLevelItemWithStarView*>(presenter->View()) : nullptr;
    }
    int ShownStars(const SkerrinLevelItemWithStarView& cell) const {
        int shown = 0;
        // ActiveSelf is a bool, so each lit star adds 1.
        for (const auto& star : cell.StarList) shown += star->ActiveSelf();
        return shown;
    }
};

TEST_F(SkerrinLevelSelectScreenTest, EachCellShowsItsLevelsStateAndTheCurrentOneIsScrolledTo) {
    // Level 3 is the current one, with records given for levels 1 and 2 only.
    Progress(3, {{1, LevelStatus::Passed}, {2, LevelStatus::Skipped}});
    // Set before the screen opens, because the cells read the records when they are bound.
    Levels().GetLevelData(2)->StarCount = 2;  // a skipped level shows no stars
    auto* select = OpenSelect();
    auto& grid = *select->View->LevelGridAdapter;
    EXPECT_EQ(grid.GetItemsCount(), static_cast<int>(Levels().GetAllLevels().size()));

    SkerrinLevelItemWithStarView* passed = Cell(*select, 0);
    SkerrinLevelItemWithStarView* skipped = Cell(*select, 1);
    SkerrinLevelItemWithStarView* current = Cell(*select, 2);
    ASSERT_NE(passed, nullptr);
    ASSERT_NE(skipped, nullptr);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(Text(passed->LevelText.Get()), "1");
    EXPECT_EQ(passed->BackgroundImage->GetSprite(), passed->PassedSprite);
    EXPECT_EQ(ShownStars(*passed), 3);
    // The number sits at the top of a cell that shows stars and in the middle of one that shows
    // none, as the skipped cell below confirms.
    EXPECT_EQ(passed->LevelText->Alignment(), Render::TextAnchor::UpperCenter);
    EXPECT_EQ(skipped->BackgroundImage->GetSprite(), skipped->SkippedSprite);
    EXPECT_EQ(ShownStars(*skipped), 0);
    // Showing the cell changes the record as well: the 2 set above has become 0 in the level data,
    // not just on screen.
    EXPECT_EQ(Levels().GetLevelData(2)->StarCount, 0);
    EXPECT_EQ(skipped->LevelText->Alignment(), Render::TextAnchor::MiddleCenter);
    // The current level is Locked: it shows as the current one, and cannot be tapped.
    EXPECT_EQ(current->BackgroundImage->GetSprite(), current->NowSprite);
    EXPECT_FALSE(current->LevelButton->IsInteractable());
    EXPECT_TRUE(passed->LevelButton->IsInteractable());

    // The current level's own cell starts the viewport (as far as the grid scrolls).
    EXPECT_FLOAT_EQ(grid.ScrollOffset(), std::min(grid.GetItemOffset(2), grid.MaxScrollOffset()));
}

TEST_F(SkerrinLevelSelectScreenTest, APassedCurrentLevelStillShowsAsTheCurrentOne) {
    // Level 2 is both passed and current. Being current decides the sprite, while the passed
    // status decides whether the cell can be tapped, so the two are checked apart.
    Progress(2, {{1, LevelStatus::Passed}, {2, LevelStatus::Passed}});
    auto* select = OpenSelect();
    SkerrinLevelItemWithStarView* current = Cell(*select, 1);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->BackgroundImage->GetSprite(), current->NowSprite);
    EXPECT_TRUE(current->LevelButton->IsInteractable());
}

TEST_F(SkerrinLevelSelectScreenTest, ATapOnAPlayedLevelPlaysThatLevelAndLeavesTheRecordsAsTheyAre) {
    Progress(3, {{1, LevelStatus::Passed}, {2, LevelStatus::Skipped}});
    auto* select = OpenSelect();
    // Index 1 is level 2, skipped but playable. The tap moves the current level from 3 back to 2.
    Tap(Cell(*select, 1)->LevelButton.Get());
    Settle();
    EXPECT_EQ(Levels().CurrentLevel(), 2);
    EXPECT_EQ(Levels().GetLevelData(2)->LevelStatus, LevelStatus::Skipped);
    // Level 3 was current when the tap came. Leaving it for another level must not mark it as
    // passed or skipped, nor give it stars.
    EXPECT_EQ(Levels().GetLevelData(3)->LevelStatus, LevelStatus::Locked);
    EXPECT_EQ(Levels().GetLevelData(3)->StarCount, 0);
    EXPECT_NE(dynamic_cast<SkerrinGameplayScreenPresenter*>(screens->CurrentActiveScreen().Value()), nullptr);
    // Cells are made by the grid after the view was ready: the click tracking never saw them.
    EXPECT_TRUE(clicks.empty());
}

TEST_F(SkerrinLevelSelectScreenTest, HomeOpensTheSimpleHome) {
    auto* select = OpenSelect();
    Tap(select->View->HomeButton.Get());
    Settle();
    // Unlike the cells, this button is already in the view when click tracking looks for buttons,
    // so its tap is recorded.
    EXPECT_EQ(clicks, (std::vector<TrackedClick>{{"1.MainScene/SkerrinLevelSelectScreenView", "HomeButton"}}));
    EXPECT_NE(dynamic_cast<SkerrinHomeSimpleScreenPresenter*>(screens->CurrentActiveScreen().Value()), nullptr);
}

TEST_F(SkerrinLevelSelectScreenTest, AnEntryOfAnUnknownStateIsAnOutOfRangeErrorNamingIt) {
    auto* select = OpenSelect();
    SkerrinLevelItemView* cell = Cell(*select, 0);
    ASSERT_NE(cell, nullptr);
    // The cast makes a status the cell has no case for. InitView is then called directly on a cell
    // the grid has already made, so the exception arrives here and not inside the grid.
    auto strange = std::make_shared<Models::LevelData>(1, static_cast<LevelStatus>(7));
    try {
        cell->InitView(strange, Levels());
        // Reached only when InitView returns normally. An exception of another type is not caught
        // below and fails the test through the framework.
        FAIL() << "no error";
    } catch (const ArgumentOutOfRangeException& error) {
        // The message must name the argument at fault, so renaming it in the cell's code means
        // changing this string too.
        EXPECT_NE(std::string(error.what()).find("levelStatus"), std::string::npos);
    }
}

}  // namespace LevelSelectTests
