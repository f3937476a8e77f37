// The daily-reward trigger bound in a test project (no installer binds it):
// a home screen's show rolls the days over and queues the popup on a later
// run, asks for the notification instead on the very first run, and does
// neither with the feature flag off; a forced show needs no claimable day.
#include <gtest/gtest.h>

#include "template/Scenes/Main/Home/SkerrinHomeTapToPlayScreenPresenter.hpp"
#include "template/Services/SkerrinDailyRewardService.hpp"
#include "tests/template/Scenes/Popups/DailyRewardTestSupport.hpp"

namespace SkerrinDailyRewardServiceTest {
namespace {

using namespace DailyRewardTests;
using S = RewardStatus;
using Sk::Scenes::Main::SkerrinHomeTapToPlayScreenPresenter;
using Sk::Services::SkerrinDailyRewardService;

class SkerrinDailyRewardServiceTest : public DailyRewardFixture {
protected:
    // The hook is filled in the constructor so that it is in place before a test body runs and
    // opens anything on the project.
    SkerrinDailyRewardServiceTest() {
        moreBindings = [](DI::DiContainer& container) {
            container.BindInterfacesAndSelfTo<SkerrinDailyRewardService>().AsCached();
        };
    }

    SkerrinDailyRewardService& Service() { return *project->Resolve<SkerrinDailyRewardService>(); }
    Storage::KeyValueStore& Store() { return Storage::KeyValueStore::Default(); }
    SkerrinHomeTapToPlayScreenPresenter* OpenHome() {
        auto* home = Open<SkerrinHomeTapToPlayScreenPresenter>();
        EXPECT_NE(home, nullptr);
        return home;
    }
    // The home screen shows again (back from another screen).
    void ShowAgain(UIModule::IScreenPresenter* home) {
        // Fires the show signal for the presenter that is already open, which repeats the show
        // without building a new screen. Settle() lets the queued work finish before the test
        // looks.
        bus->Fire(UIModule::ScreenShowSignal{home});
        Settle();
    }
    // Notifications are counted from the log, so the text here must match the start of the line
    // written for the daily_reward id.
    int Notifications() { return LogLines("Notify: Id - daily_reward"); }
};

// openedBefore and flag set up the run; popups, notifications and firstOpenStored are what it must
// lead to.
struct RunCase {
    const char* name;
    bool openedBefore;
    bool flag;
    int popups;
    int notifications;
    bool firstOpenStored;
};

class DailyRewardServiceRuns : public SkerrinDailyRewardServiceTest,
                               public ::testing::WithParamInterface<RunCase> {};

// The calendar check holds for all three rows: day 1 is unlocked even with the flag off, and only
// the popup, the notification and the stored key depend on the row.
TEST_P(DailyRewardServiceRuns, AHomeScreenShowRollsTheDaysOverAndQueuesOrNotifies) {
    const RunCase& c = GetParam();
    // A stored key stands for an earlier run. It has to be written before the home screen opens,
    // since the show decides between popup and notification.
    if (c.openedBefore) Store().SetInt(SkerrinDailyRewardService::FirstOpenAppKey, 1);
    project->Resolve<Sk::SkerrinFeatureConfig>()->IsDailyRewardEnable = c.flag;
    OpenHome();
    Settle();
    // A first start of the calendar: day 1 unlocked.
    EXPECT_EQ(dailyRecord->RewardStatus,
              (std::vector<RewardStatus>{S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked}));
    EXPECT_EQ(static_cast<int>(openings.size()), c.popups);
    EXPECT_EQ(Notifications(), c.notifications);
    // With the flag off the key must stay absent, so such a run does not use up the very first
    // open.
    EXPECT_EQ(Store().HasKey(SkerrinDailyRewardService::FirstOpenAppKey), c.firstOpenStored);
    if (c.firstOpenStored) {
        EXPECT_EQ(Store().GetInt(SkerrinDailyRewardService::FirstOpenAppKey), 1);
    }
    if (c.popups == 1) {
        EXPECT_TRUE(Shown(openings.front()->View->btnClaim));
    }
}

// FirstRun has no key: one notification, no popup, key stored. LaterRun has the key: one popup, no
// notification. FlagOff gives neither. The names become part of the test names, so they must be
// unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Runs, DailyRewardServiceRuns,
                         ::testing::Values(RunCase{"FirstRun", false, true, 0, 1, true},
                                           RunCase{"LaterRun", true, true, 1, 0, true},
                                           RunCase{"FlagOff", false, false, 0, 0, false}),
                         [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST_F(SkerrinDailyRewardServiceTest, AfterTheFirstOpenLaterHomeShowsOfTheRunOpenNothing) {
    auto* home = OpenHome();
    Settle();
    EXPECT_FALSE(Service().CanShowReward());
    // 25 hours always cross midnight, whatever time the clock shows, so the second day (index 1)
    // must unlock.
    clock->Advance(TimeSpan::FromHours(25));
    ShowAgain(home);
    EXPECT_EQ(dailyRecord->RewardStatus[1], S::Unlocked) << "the days still roll over";
    EXPECT_TRUE(openings.empty());
    EXPECT_EQ(Notifications(), 1);
}

TEST_F(SkerrinDailyRewardServiceTest, AForcedShowNeedsNoClaimableDayButNotOnTheVeryFirstOpen) {
    // With all seven days claimed, only the force argument can bring the popup up.
    Days({S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::Claimed});
    // No key is stored yet, so even a forced call takes the first-open path: it asks for the
    // notification, stores the key and is complete on return, with no popup.
    auto forced = Service().ShowDailyRewardPopupAsync(true);
    EXPECT_TRUE(forced.IsCompleted());
    EXPECT_EQ(Notifications(), 1);
    EXPECT_EQ(Store().GetInt(SkerrinDailyRewardService::FirstOpenAppKey), 1);

    OpenHome();
    Settle();
    EXPECT_TRUE(openings.empty());
    // The same call again, now with the key stored, opens the popup. There is nothing to claim, so
    // it offers the close button instead of the claim button.
    Service().ShowDailyRewardPopupAsync(true).Forget();
    Settle();
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_TRUE(Shown(openings.front()->View->btnClose));
    EXPECT_FALSE(Shown(openings.front()->View->btnClaim));
    EXPECT_EQ(Notifications(), 1);
}

}  // namespace
}  // namespace SkerrinDailyRewardServiceTest
