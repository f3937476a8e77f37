// The daily-reward popup over the shipped seven-day table: the day labels and
// marks for each status, the amount texts, Close alone when nothing can be
// claimed, one claim of several days (coins summed, marks, the growing check,
// the self-close), a close that stays with its own opening, a day without a
// cell, and a screenshot over the tap-to-play home.
#include <gtest/gtest.h>

#include "template/Blueprints/SkerrinDailyRewardBlueprint.hpp"
#include "template/Scenes/Main/Home/SkerrinHomeTapToPlayScreenPresenter.hpp"
#include "tests/template/Scenes/Popups/DailyRewardTestSupport.hpp"

namespace SkerrinDailyRewardPopupTest {
namespace {

using namespace DailyRewardTests;
using S = RewardStatus;
using Sk::Scenes::Popups::SkerrinDailyRewardItemPresenter;

using SkerrinDailyRewardPopupTest = DailyRewardFixture;

// Each test writes the days' statuses into the shared daily record through Days, opens the popup
// over it, then reads the cells or taps the real buttons and checks record, coins and log. A test
// that needs another table loads it before the opening, because the cells are built from table and
// record together. Time moves only with stepped frames, 60 to the second, so the waits below are
// frame counts measured against the popup's 1.5 s self-close.
std::vector<RewardStatus> Week(std::vector<RewardStatus> first) {
    // Days left out are filled as Locked, so {Claimed, Unlocked} becomes those two followed by
    // five Locked days. A longer list would be cut to seven.
    first.resize(7, S::Locked);
    return first;
}

TEST_F(SkerrinDailyRewardPopupTest, CellsLabelTheLastUnlockedDayTodayAndMarkTheirStatus) {
    struct Case {
        std::vector<RewardStatus> days;
        std::vector<std::string> labels;
    };
    // The first case has one unlocked day, which becomes TODAY. The second has none, so every cell
    // keeps its number. In the third, days 2, 5 and 7 are unlocked and only the last of them, day
    // 7, is TODAY.
    const Case cases[] = {
        {Week({S::Claimed, S::Unlocked}), {"DAY 1", "TODAY", "DAY 3", "DAY 4", "DAY 5", "DAY 6", "DAY 7"}},
        {Week({}), {"DAY 1", "DAY 2", "DAY 3", "DAY 4", "DAY 5", "DAY 6", "DAY 7"}},
        {{S::Claimed, S::Unlocked, S::Claimed, S::Claimed, S::Unlocked, S::Claimed, S::Unlocked},
         {"DAY 1", "DAY 2", "DAY 3", "DAY 4", "DAY 5", "DAY 6", "TODAY"}},
    };
    for (const Case& c : cases) {
        Days(c.days);
        auto* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        for (int day = 1; day <= 7; ++day) {
            SkerrinDailyRewardItemView* cell = Cell(*popup, day);
            ASSERT_NE(cell, nullptr) << "day " << day;
            const RewardStatus status = c.days[static_cast<std::size_t>(day - 1)];
            EXPECT_EQ(cell->txtDayLabel->GetText(), c.labels[static_cast<std::size_t>(day - 1)]);
            // The two marks are checked separately because an Unlocked day must show neither the
            // lock nor the claimed mark.
            EXPECT_EQ(cell->objLockReward->ActiveSelf(), status == S::Locked) << "day " << day;
            EXPECT_EQ(cell->objClaimed->ActiveSelf(), status == S::Claimed) << "day " << day;
        }
        // The popup has to be closed before the next case, since the new statuses are to be read
        // by an opening of their own.
        Run(popup->CloseViewAsync());
        Settle();
    }
}

TEST_F(SkerrinDailyRewardPopupTest, TheAmountShowsOnlyForASingleRewardThatIsNotOne) {
    auto& table = *project->Resolve<Sk::Blueprints::SkerrinDailyRewardBlueprint>();
    // The four rows cover each outcome for the amount: a single reward of 1 is blank, two rewards
    // in one quoted field are blank even though the first is 50, and single rewards of 50 and 500
    // show their number. Only row 4 fills Position and Size, whose pairs are split by a bar: 0|12
    // gives (0, 12) and 180|150 gives (180, 150).
    Run(table.DeserializeFromCsv("Day,Reward,RewardImage,Position,Size\n"
                                 "1,Coin:1,daily_coins_small,,\n"
                                 "2,\"Coin:50,g_pack:1\",daily_coins_medium,,\n"
                                 "3,Coin:50,daily_coins_large,,\n"
                                 "4,Coin:500,daily_chest,0|12,180|150\n"));
    Days({S::Unlocked, S::Locked, S::Locked, S::Locked});
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    const char* amounts[] = {"", "", "50", "500"};
    for (int day = 1; day <= 4; ++day) {
        ASSERT_NE(Cell(*popup, day), nullptr);
        EXPECT_EQ(Cell(*popup, day)->txtValue->GetText(), amounts[day - 1]) << "day " << day;
        EXPECT_NE(Cell(*popup, day)->imgReward->GetSprite(), nullptr) << "day " << day;
    }
    // The row's place and size for the picture; the others keep the cell's.
    auto* chest = Cell(*popup, 4)->imgReward->GetRectTransform();
    EXPECT_EQ(chest->AnchoredPosition(), (Vector2{0, 12}));
    EXPECT_EQ(chest->SizeDelta(), (Vector2{180, 150}));
    // Row 1 leaves Size empty, so its picture keeps the 150 x 150 of the cell itself.
    EXPECT_EQ(Cell(*popup, 1)->imgReward->GetRectTransform()->SizeDelta(), (Vector2{150, 150}));
}

TEST_F(SkerrinDailyRewardPopupTest, WithNoUnlockedDayOnlyCloseShowsAndOpeningStillUnlocksTheDailyItems) {
    using Models::SkerrinUnlockType;
    Days(Week({S::Claimed, S::Claimed}));
    // Checked before the opening as well, so that the unlock seen afterwards can only come from
    // opening the popup.
    EXPECT_FALSE(Levels().IsFeatureUnlocked(SkerrinUnlockType::DailyReward));
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Levels().IsFeatureUnlocked(SkerrinUnlockType::DailyReward));
    EXPECT_FALSE(Shown(popup->View->btnClaim));
    EXPECT_TRUE(Shown(popup->View->btnClose));
    Tap(popup->View->btnClose.Get());
    Settle();
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Closed);
    // Closing without a claim must leave the record exactly as it was.
    EXPECT_EQ(dailyRecord->RewardStatus, Week({S::Claimed, S::Claimed}));
}

TEST_F(SkerrinDailyRewardPopupTest, OneClaimTakesEveryUnlockedDayThenClosesItself) {
    // A starting balance other than zero shows that the claim adds to it: 10 + 75 + 100 = 185.
    SetCoins(10);
    Days(Week({S::Claimed, S::Unlocked, S::Unlocked}));
    int finished = 0;
    auto model = std::make_shared<SkerrinDailyRewardPopupModel>();
    model->OnClaimFinish = [&finished] { ++finished; };
    auto* popup = OpenPopup(model);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->View->btnClaim));
    EXPECT_FALSE(Shown(popup->View->btnClose));
    int changes = 0;
    // Subscribed only after the opening, so the change made by SetCoins is not counted and the
    // claim alone must give exactly one.
    bus->Subscribe<Sk::Signals::UpdateCurrencySignal>([&changes](const auto&) { ++changes; });

    // The tap itself steps four frames. That is enough for the claim to be recorded but not for
    // the check icons to reach full size, which the scale test below relies on.
    Tap(popup->View->btnClaim.Get());
    // Days 2 and 3 (75 + 100 coins) in one change, the cells marked with them.
    EXPECT_EQ(dailyRecord->RewardStatus, Week({S::Claimed, S::Claimed, S::Claimed}));
    EXPECT_EQ(Inventory().GetCurrencyValue(), 185);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(LogLines(SkerrinDailyRewardPopupPresenter::ClaimLog), 1);
    for (int day : {2, 3}) {
        // Day n sits at index n - 1 of the model list. Model and cell are both checked, since the
        // claim has to update the two together.
        EXPECT_EQ(popup->ListRewardModel()[static_cast<std::size_t>(day - 1)]->RewardStatus, S::Claimed);
        EXPECT_TRUE(Cell(*popup, day)->objClaimed->ActiveSelf());
        EXPECT_LT(Cell(*popup, day)->objClaimedCheckIcon->GetTransform()->LocalScale().X, 1.0f) << "still growing";
    }
    EXPECT_FALSE(Shown(popup->View->btnClaim));
    EXPECT_TRUE(Shown(popup->View->btnClose));

    engine.Step(66);  // 1.1 s: the checks have grown, the popup waits
    EXPECT_FLOAT_EQ(Cell(*popup, 2)->objClaimedCheckIcon->GetTransform()->LocalScale().X, 1.0f);
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Opened);
    // With the 4 frames of the tap and the 66 above, this makes 110 frames, about 1.83 s after the
    // claim and so past the self-close. Before it, 70 frames were about 1.17 s.
    Settle(40);
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Closed);
    // The self-close must not report the claim a second time.
    EXPECT_EQ(finished, 1);
}

TEST_F(SkerrinDailyRewardPopupTest, TheSelfCloseOfAClaimDoesNotCloseTheNextOpening) {
    Days(Week({S::Unlocked}));
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Tap(popup->View->btnClaim.Get());
    Tap(popup->View->btnClose.Get());
    // Two taps of 4 frames and these 20 make 28 frames, under half a second, so the self-close of
    // the claim is still due when the popup opens again.
    Settle(20);
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Closed);

    auto* again = OpenPopup();
    // The same presenter object serves both openings, so a late close cannot be told apart by the
    // presenter alone. This is the situation the test depends on.
    ASSERT_EQ(again, popup) << "the popup is kept for its next opening";
    engine.Step(120);  // well past the first opening's 1.5 s
    EXPECT_EQ(again->ScreenStatus(), UIModule::ScreenStatus::Opened);
    EXPECT_TRUE(Shown(again->View->btnClose));
}

TEST_F(SkerrinDailyRewardPopupTest, AnUnlockedDayWithoutACellOnScreenClaimsNothing) {
    // Sixteen days: the grid shows the first two lines; day 16 was never shown.
    std::string csv = "Day,Reward,RewardImage,Position,Size\n";
    for (int day = 1; day <= 16; ++day) csv += std::to_string(day) + ",Coin:10,daily_coins_small,,\n";
    Run(project->Resolve<Sk::Blueprints::SkerrinDailyRewardBlueprint>()->DeserializeFromCsv(csv));
    // Day 1 has a cell and day 16 has none, and both are unlocked. The days between are claimed,
    // so these two are all the claim has to deal with.
    std::vector<RewardStatus> days(16, S::Claimed);
    days.front() = S::Unlocked;
    days.back() = S::Unlocked;
    Days(days);
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // If the grid ever showed day 16 at once, the rest of the test would no longer cover a missing
    // cell, so it stops here.
    ASSERT_EQ(Cell(*popup, 16), nullptr);
    SetCoins(0);

    Tap(popup->View->btnClaim.Get());
    // Day 1 could have been paid by itself, yet it stays unlocked too: the claim is all or
    // nothing.
    EXPECT_EQ(Inventory().GetCurrencyValue(), 0);
    EXPECT_EQ(dailyRecord->RewardStatus[0], S::Unlocked);
    EXPECT_EQ(dailyRecord->RewardStatus[15], S::Unlocked);
    EXPECT_EQ(LogLines("day 16 is unlocked but has no cell on screen; nothing is claimed"), 1);
    EXPECT_TRUE(Shown(popup->View->btnClose));
    engine.Step(120);
    EXPECT_EQ(popup->ScreenStatus(), UIModule::ScreenStatus::Opened) << "a failed claim does not close";
}

TEST_F(SkerrinDailyRewardPopupTest, ARecordShorterThanTheTableShowsTheNewDaysLocked) {
    std::string csv = "Day,Reward,RewardImage,Position,Size\n";
    for (int day = 1; day <= 8; ++day) csv += std::to_string(day) + ",Coin:10,daily_coins_small,,\n";
    Run(project->Resolve<Sk::Blueprints::SkerrinDailyRewardBlueprint>()->DeserializeFromCsv(csv));
    // The record holds no statuses at all while the table has eight days, so every status below
    // has to be filled in by the opening.
    Days({});
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The size is asserted first because the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(popup->ListRewardModel().size(), 8u);
    for (const auto& cell : popup->ListRewardModel()) EXPECT_EQ(cell->RewardStatus, S::Locked);
    EXPECT_TRUE(Shown(popup->View->btnClose));
}

TEST_F(SkerrinDailyRewardPopupTest, Screenshot) {
    SetCoins(240);
    Days(Week({S::Claimed, S::Claimed, S::Unlocked}));
    // The home screen is opened first so that the popup lies over it in the picture.
    ASSERT_NE(Open<Sk::Scenes::Main::SkerrinHomeTapToPlayScreenPresenter>(), nullptr);
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Settle(60);
    Screenshot("daily_reward_popup");
}

}  // namespace
}  // namespace SkerrinDailyRewardPopupTest
