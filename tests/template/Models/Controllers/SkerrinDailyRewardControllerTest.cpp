// The daily calendar on a real container with the shipped seven-day table
// and a controlled device clock: the 24-hour roll-over (23 h, 24 h, 48 h,
// the clock set back, a full cycle), a claim of several days granting one
// summed reward with flying coins, and claims that never end a day Claimed
// without its reward: no counter on screen, a reward that cannot be
// granted, a save taken while the coins still fly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Text/Clock.hpp"
#include "template/Models/Controllers/SkerrinDailyRewardController.hpp"
#include "template/Services/InternetService.hpp"
#include "tests/template/Models/Controllers/ProgressWorld.hpp"

namespace SkerrinDailyRewardControllerTest {
namespace {

using namespace ProgressTests;
using Engine::DateTime;
using Engine::TimeSpan;
using S = RewardStatus;

class SkerrinDailyRewardControllerTest : public ProgressWorld {
protected:
    SkerrinDailyRewardControllerTest() { Engine::Clock::Set(clock); }
    ~SkerrinDailyRewardControllerTest() override { Engine::Clock::Reset(); }

    void BindMore(Engine::DI::DiContainer& c) override {
        c.Bind<Services::IInternetService>().FromInstance(
            std::shared_ptr<Services::IInternetService>(&internet, [](auto*) {}));
        c.Bind<SkerrinDailyRewardData>().FromInstance(dailyRecord).WhenInjectedInto<SkerrinDailyRewardController>();
        c.Bind<SkerrinDailyRewardController>().AsCached();
    }
    SkerrinDailyRewardController& Daily() { return *container->Resolve<SkerrinDailyRewardController>(); }

    void Check() {
        auto check = Daily().CheckRewardStatus();
        ASSERT_TRUE(world.PumpUntilCompleted(check));
        ASSERT_TRUE(check.IsSucceeded());
    }
    void Advance(double hours) { clock->Advance(TimeSpan::FromHours(hours)); }
    const std::vector<RewardStatus>& Days() const { return dailyRecord->RewardStatus; }
    static std::vector<RewardStatus> Cycle(std::vector<RewardStatus> first) {
        first.resize(7, S::Locked);
        return first;
    }

    std::shared_ptr<Engine::FakeClock> clock =
        std::make_shared<Engine::FakeClock>(DateTime(2026, 3, 10, 9, 0, 0, Engine::DateTimeKind::Local));
    Tarnwell::Scripts::Utilities::LogService internetLog;
    Services::InternetService internet{internetLog};
    std::shared_ptr<SkerrinDailyRewardData> dailyRecord = std::make_shared<SkerrinDailyRewardData>();
};

TEST_F(SkerrinDailyRewardControllerTest, DaysUnlockEvery24HoursFromTheLastUnlockAndACycleRestartsWhenAllAreClaimed) {
    Start();
    auto& daily = Daily();
    EXPECT_FALSE(daily.CanClaimReward());
    EXPECT_EQ(daily.GetCurrentDayIndex(), -1);
    const DateTime start = DateTime::Now();
    Check();
    EXPECT_EQ(Days(), Cycle({S::Unlocked}));
    EXPECT_EQ(dailyRecord->LastRewardedDate, start);
    EXPECT_EQ(daily.GetCurrentDayIndex(), 0);
    EXPECT_EQ(daily.FindFirstLockedDayIndex(), 1);

    struct Step {
        double Hours;
        std::vector<RewardStatus> After;
    };
    for (const Step& step : {Step{23.0, Cycle({S::Unlocked})}, Step{1.0, Cycle({S::Unlocked, S::Unlocked})},
                             Step{23.99, Cycle({S::Unlocked, S::Unlocked})},
                             Step{0.01, Cycle({S::Unlocked, S::Unlocked, S::Unlocked})}}) {
        Advance(step.Hours);
        Check();
        EXPECT_EQ(Days(), step.After) << "after " << step.Hours << " more hours";
    }
    EXPECT_EQ(dailyRecord->LastRewardedDate, start + TimeSpan::FromHours(48));
    EXPECT_EQ(daily.GetDateRewardStatus(3), S::Unlocked);
    EXPECT_THROW(daily.GetDateRewardStatus(8), std::exception);
    EXPECT_THROW(daily.GetDateRewardStatus(0), std::exception);

    // Every day unlocked, one left unclaimed: checks change nothing.
    for (int day = 0; day < 4; ++day) {
        Advance(24);
        Check();
    }
    dailyRecord->RewardStatus = std::vector<RewardStatus>(7, S::Claimed);
    dailyRecord->RewardStatus[6] = S::Unlocked;
    EXPECT_EQ(daily.GetCurrentDayIndex(), 6);
    Advance(48);
    Check();
    EXPECT_EQ(Days()[6], S::Unlocked);
    EXPECT_EQ(Days()[0], S::Claimed);

    daily.ClaimAllAvailableReward();
    Check();  // 48 h after the last unlock: a new cycle
    EXPECT_EQ(Days(), Cycle({S::Unlocked}));
    EXPECT_EQ(dailyRecord->LastRewardedDate, DateTime::Now());
}

TEST_F(SkerrinDailyRewardControllerTest, AClockSetBackUnlocksNothingUntilItPassesTheLastUnlockBy24Hours) {
    Start();
    Check();
    const DateTime unlocked = dailyRecord->LastRewardedDate;
    // Set back 6 h, then 24 h later on the clock: only 18 h after the unlock.
    for (const double hours : {-6.0, 24.0}) {
        Advance(hours);
        Check();
    }
    EXPECT_EQ(Days(), Cycle({S::Unlocked}));
    Advance(6.0);  // 24 h after the unlock
    Check();
    EXPECT_EQ(Days(), Cycle({S::Unlocked, S::Unlocked}));
    EXPECT_EQ(dailyRecord->LastRewardedDate, unlocked + TimeSpan::FromHours(24));
}

TEST_F(SkerrinDailyRewardControllerTest, AClaimOfSeveralDaysGrantsTheirSumInOneChangeWithCoinsFlyingFromEachDay) {
    Start();
    ShowCoinCounter();
    Check();
    Advance(24);
    Check();
    ASSERT_EQ(Days(), Cycle({S::Unlocked, S::Unlocked}));
    currencyChanges.clear();

    Daily().ClaimAllAvailableReward({{0, Button()}, {1, Button()}});
    EXPECT_EQ(Days(), Cycle({S::Claimed, S::Claimed}));
    ASSERT_EQ(currencyChanges.size(), 1u);
    EXPECT_EQ(currencyChanges[0].Amount, 50 + 75);
    EXPECT_EQ(Inventory().GetCurrencyValue(), 125);
    EXPECT_FALSE(Daily().CanClaimReward());

    world.Engine().Step(2);
    EXPECT_GE(ItemsInTheAir(), 12);  // one flight per coin day, 6 to 9 coins each
    EXPECT_LE(ItemsInTheAir(), 18);
    world.Engine().Step(240);
    EXPECT_EQ(ItemsInTheAir(), 0);
    EXPECT_TRUE(Errors().empty());

    // A second claim finds nothing to grant.
    Daily().ClaimAllAvailableReward({{0, Button()}});
    EXPECT_EQ(currencyChanges.size(), 1u);
}

TEST_F(SkerrinDailyRewardControllerTest, ADayIsClaimedOnlyWithItsRewardGrantedAndBothReachTheSaveTogether) {
    Start();
    ASSERT_TRUE(store->Save(dailyRecord).IsSucceeded());
    ASSERT_TRUE(store->Save(inventoryRecord).IsSucceeded());
    Check();
    // No coin counter on screen: the coins cannot fly, the day is granted all the same.
    Daily().ClaimAllAvailableReward({{0, Button()}});
    EXPECT_EQ(Days()[0], S::Claimed);
    EXPECT_EQ(Inventory().GetCurrencyValue(), 50);

    Advance(24);
    Check();
    ShowCoinCounter();
    Daily().ClaimAllAvailableReward({{1, Button()}});
    world.Engine().Step(5);  // the coins are still in the air when the game is paused
    ASSERT_GT(ItemsInTheAir(), 0);
    ASSERT_TRUE(store->SaveAll().IsSucceeded());
    const auto savedDays = FromStoredText<SkerrinDailyRewardData>(values->GetString("LD-SkerrinDailyRewardData"));
    const auto savedWallet = FromStoredText<SkerrinInventoryData>(values->GetString("LD-SkerrinInventoryData"));
    EXPECT_EQ(savedDays->RewardStatus, Cycle({S::Claimed, S::Claimed}));
    EXPECT_EQ(savedWallet->IDToCurrencyData.At("Coin")->Value, 125);
}

TEST_F(SkerrinDailyRewardControllerTest, ADayWhoseRewardCannotBeGrantedStaysUnlockedAndTheOthersAreGranted) {
    Start();
    Tables::SkerrinDailyRewardBlueprint table;
    ASSERT_TRUE(table
                    .DeserializeFromCsv("Day,Reward,RewardImage,Position,Size\n"
                                        "1,Coin:10,a,,\n"
                                        "2,Star:1,b,,\n"
                                        "3,\"Coin:5,theme_night:1\",c,,\n")
                    .IsSucceeded());
    SkerrinDailyRewardController daily(internet, dailyRecord, table, Inventory(),
                                       *container->Resolve<SkerrinFlyingAnimationController>());
    // Stored by a run with a longer table: day 4 has no row, so nothing to grant.
    dailyRecord->RewardStatus = {S::Unlocked, S::Unlocked, S::Unlocked, S::Unlocked};
    currencyChanges.clear();
    daily.ClaimAllAvailableReward();

    EXPECT_EQ(Days(), (std::vector<RewardStatus>{S::Claimed, S::Unlocked, S::Claimed, S::Claimed}));
    ASSERT_EQ(currencyChanges.size(), 1u);
    EXPECT_EQ(currencyChanges[0].Amount, 15);
    EXPECT_EQ(Inventory().GetItemData("theme_night")->CurrentStatus, SkerrinItemStatus::Owned);
    EXPECT_TRUE(daily.CanClaimReward());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("day 2"), std::string::npos);

    // A new cycle follows the table's rows.
    daily.InitRewardStatus(DateTime::Now());
    EXPECT_EQ(Days(), (std::vector<RewardStatus>{S::Unlocked, S::Locked, S::Locked}));
}

TEST_F(SkerrinDailyRewardControllerTest, TheFirstStartDateIsTheRecordsAndSurvivesTheStoredText) {
    Start();
    EXPECT_EQ(Daily().GetFirstTimeOpenedDate(), dailyRecord->FirstTimeOpenedDate);
    const auto again = FromStoredText<SkerrinDailyRewardData>(ToStoredText(dailyRecord));
    EXPECT_EQ(again->FirstTimeOpenedDate, dailyRecord->FirstTimeOpenedDate);
}

}  // namespace
}  // namespace SkerrinDailyRewardControllerTest
