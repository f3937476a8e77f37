// The pack-reward schedule on a controlled device clock: merging requests,
// stamping grants, and what is due across days, also with the clock set back.
#include "template/Models/Controllers/SkerrinHandleRewardController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/Text/Clock.hpp"
#include "engine/Text/Json.hpp"
#include "template/Services/InternetService.hpp"
#include "tests/template/TemplateTestSupport.hpp"

namespace SkerrinHandleRewardControllerTest {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Velmora::Skerrin::Skerrin::Models::SkerrinRewardData;
using Velmora::Skerrin::Skerrin::Models::SkerrinRewardItemData;
using Velmora::Skerrin::Skerrin::Models::Controllers::SkerrinHandleRewardController;
using Rewards = SkerrinRewardData::Rewards;

// The parameter order differs from the constructor's: Reward(0, -1) builds value "100" with Repeat
// 0 and TotalDayLeft -1, the combination that is never due.
std::shared_ptr<SkerrinRewardItemData> Reward(int repeat, int totalDayLeft = 0, std::string value = "100") {
    return std::make_shared<SkerrinRewardItemData>(std::move(value), repeat, "CoinIcon", totalDayLeft);
}

class SkerrinHandleRewardControllerTest : public ::testing::Test {
protected:
    // The clock is shared by the whole process, so each test installs its own and TearDown puts
    // the default back. The controller member is already constructed by now; the fake time governs
    // the calls made on it, not its construction.
    void SetUp() override { Engine::Clock::Set(clock); }
    void TearDown() override { Engine::Clock::Reset(); }

    // Pack id to reward ids due now.
    std::vector<std::pair<std::string, std::vector<std::string>>> Due() const {
        // Copied into vectors in the controller's own order, so a comparison with Due() checks the
        // order of packs and rewards as well as their names.
        std::vector<std::pair<std::string, std::vector<std::string>>> due;
        for (const auto& [pack, rewards] : controller.GetAllRewardCanReceiveAtThisTimeToDay()) {
            due.emplace_back(pack, rewards.Keys());
        }
        return due;
    }
    bool IsDue(const std::string& pack, const std::string& reward) const {
        // Held in a local because Find returns a pointer into this map; the pointer would dangle
        // if the result were a temporary. A missing pack and a missing reward both read as not
        // due.
        const auto due = controller.GetAllRewardCanReceiveAtThisTimeToDay();
        const auto* rewards = due.Find(pack);
        return rewards != nullptr && rewards->ContainsKey(reward);
    }
    // Relative to the current fake time, and negative hours set the clock back.
    void Advance(double hours) { clock->Advance(TimeSpan::FromHours(hours)); }

    TemplateTests::TemplateWorld world;
    std::shared_ptr<Engine::FakeClock> clock =
        std::make_shared<Engine::FakeClock>(DateTime(2026, 3, 10, 9, 0, 0, DateTimeKind::Utc));
    Tarnwell::Scripts::Utilities::LogService log;
    Velmora::Skerrin::Skerrin::Services::InternetService internet{log};
    // Shared with the controller, so the tests read what it stored straight from here.
    std::shared_ptr<SkerrinRewardData> record = std::make_shared<SkerrinRewardData>();
    // Has to stay below record, log and internet: members are constructed in declaration order and
    // destroyed in reverse, and the controller is built from all three.
    SkerrinHandleRewardController controller{record, log, internet};
};

// Repeat -1 marks a reward that a grant erases. A pack goes only when its last reward does, which
// is why "starter" outlives the first of its two grants.
TEST_F(SkerrinHandleRewardControllerTest, AOneTimeRewardIsDueAtOnceAndLeavesWithItsPackWhenGranted) {
    controller.CheckToAddReward("starter", Rewards{{"Coin", Reward(-1)}, {"remove_ads", Reward(-1)}});
    controller.CheckToAddReward("weekly", Rewards{{"Coin", Reward(7)}});
    EXPECT_EQ(Due(), (decltype(Due()){{"starter", {"Coin", "remove_ads"}}, {"weekly", {"Coin"}}}));
    EXPECT_TRUE(controller.IsRewardExist("starter", "Coin"));

    controller.CheckToRemoveReward("starter", "Coin");
    EXPECT_FALSE(controller.IsRewardExist("starter", "Coin"));
    EXPECT_TRUE(controller.IsRewardExist("starter", "remove_ads"));
    controller.CheckToRemoveReward("starter", "remove_ads");
    EXPECT_FALSE(record->IapPackIdToRewards.ContainsKey("starter"));
    // Two adds and two grants leave exactly these two lines, so adding a pack writes nothing to
    // the console.
    EXPECT_EQ(world.Console().Messages(),
              (std::vector<std::string>(2, "<color=#00FF00>Handle total day left later</color>")));

    // Unknown packs and rewards change nothing and log nothing.
    world.Console().Clear();
    // The first call names a pack that is already gone, the second a known pack with an unknown
    // reward.
    controller.CheckToRemoveReward("starter", "Coin");
    controller.CheckToRemoveReward("weekly", "Item");
    EXPECT_TRUE(world.Console().Messages().empty());
    EXPECT_EQ(record->IapPackIdToRewards.Count(), 1u);
}

TEST_F(SkerrinHandleRewardControllerTest, ARepeatingRewardIsDueAgainAfterWholeDaysOnTheDeviceClock) {
    // Kept by the test because the controller schedules this very object, so its stamps can be
    // read from here.
    const auto daily = Reward(1);
    controller.CheckToAddReward("vip",
                                Rewards{{"Coin", daily}, {"Bonus", Reward(0)}, {"Never", Reward(0, -1)}});
    // Adding does not stamp: the default DateTime stands for "never granted".
    EXPECT_EQ(daily->LastTimeReceive, DateTime());
    EXPECT_EQ(Due(),
              (decltype(Due()){{"vip", {"Coin", "Bonus"}}}));  // never granted: due whatever its Repeat

    // For a reward with Repeat 0 or more, this call writes the current time into LastTimeReceive
    // and leaves the entry in place.
    controller.CheckToRemoveReward("vip", "Coin");
    controller.CheckToRemoveReward("vip", "Bonus");
    EXPECT_EQ(daily->LastTimeReceive, Engine::Clock::Now());
    EXPECT_TRUE(controller.IsRewardExist("vip", "Coin"));  // repeating rewards stay scheduled

    struct Step {
        double hours;
        bool coinDue;
    };
    // From the grant: 1 hour, 23 h 59 min, 24 h, 47 h.
    const Step steps[] = {{1.0, false}, {22.0 + 59.0 / 60.0, false}, {1.0 / 60.0, true}, {23.0, true}};
    // The steps add up, and the rule counts elapsed time rather than calendar dates. The grant is
    // at 09:00 on the 10th; 23 h 59 min later it is 08:59 on the 11th, already another date, yet
    // Coin is not due until 09:00.
    for (const Step& step : steps) {
        Advance(step.hours);
        EXPECT_EQ(IsDue("vip", "Coin"), step.coinDue) << step.hours;
        EXPECT_TRUE(IsDue("vip", "Bonus"));   // Repeat 0: every query
        EXPECT_FALSE(IsDue("vip", "Never"));  // negative TotalDayLeft: never
    }

    // Granted again after two days: the count starts anew from this grant.
    controller.CheckToRemoveReward("vip", "Coin");
    // The new stamp is at 47 h after the first grant, so the next one falls due at 71 h and not at
    // 48 h.
    EXPECT_FALSE(IsDue("vip", "Coin"));
    Advance(24.0);
    EXPECT_TRUE(IsDue("vip", "Coin"));
    // The map holds the scheduled objects themselves.
    EXPECT_EQ(controller.GetAllRewardCanReceiveAtThisTimeToDay().At("vip").At("Coin"), daily);
}

TEST_F(SkerrinHandleRewardControllerTest, AClockSetBackMakesNothingDueUntilItPassesTheGrantAgain) {
    controller.CheckToAddReward("vip", Rewards{{"Coin", Reward(1)}});
    controller.CheckToRemoveReward("vip", "Coin");

    // The clock now stands 72 h before the stamp. The reward has Repeat 1, so a difference taken
    // without its sign would count three days and make it due.
    Advance(-72.0);  // three days back: no negative day count makes it due
    EXPECT_FALSE(IsDue("vip", "Coin"));
    // -72 + 95 puts the clock 23 h after the grant; the last hour below completes the day.
    Advance(72.0 + 23.0);  // a day after the grant minus one hour
    EXPECT_FALSE(IsDue("vip", "Coin"));
    Advance(1.0);
    EXPECT_TRUE(IsDue("vip", "Coin"));

    // A grant stamped while the clock was set forward holds until the clock reaches it again.
    Advance(24.0 * 10);
    // This stamp lies 264 h after the first grant. Going back 240 h leaves the clock 24 h after
    // the first grant but ten days before the new stamp, and only the newer one counts.
    controller.CheckToRemoveReward("vip", "Coin");
    Advance(-24.0 * 10);
    EXPECT_FALSE(IsDue("vip", "Coin"));
}

// In each pair merged here the smaller Repeat stays: 7 with 3 gives 3, 3 with 7 gives 3, and -1
// wins from either side (-1 with 4, 5 with -1). "E" is new and is simply added.
TEST_F(SkerrinHandleRewardControllerTest, AddingAKnownPackMergesRepeatsAndKeepsLastGrants) {
    const auto weekly = Reward(7);
    const auto three = Reward(3);
    const auto once = Reward(-1);
    const auto toOnce = Reward(5);
    controller.CheckToAddReward("pack", Rewards{{"A", weekly}, {"B", three}, {"C", once}, {"D", toOnce}});
    controller.CheckToRemoveReward("pack", "A");
    const DateTime grantedA = weekly->LastTimeReceive;

    // Moves the clock off the grant time, so that a merge which stamped "A" again would show as a
    // different LastTimeReceive.
    Advance(1.0);
    controller.CheckToAddReward(
        "pack",
        Rewards{{"A", Reward(3)}, {"B", Reward(7)}, {"C", Reward(4)}, {"D", Reward(-1)}, {"E", Reward(2)}});
    // A reference into the record's map, valid only until ClearRewards empties it below; nothing
    // reads it after that.
    const Rewards& stored = record->IapPackIdToRewards.At("pack");
    EXPECT_EQ(stored.Keys(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(stored.At("A"), weekly);  // the stored objects stay, with their last grant
    EXPECT_EQ(weekly->Repeat, 3);
    EXPECT_EQ(weekly->LastTimeReceive, grantedA);
    EXPECT_EQ(three->Repeat, 3);
    EXPECT_EQ(once->Repeat, -1);
    EXPECT_EQ(toOnce->Repeat, -1);
    EXPECT_EQ(stored.At("E")->Repeat, 2);

    controller.ClearRewards();
    EXPECT_TRUE(record->IapPackIdToRewards.Empty());
    EXPECT_TRUE(Due().empty());
    // Clearing empties the record in place. The controller keeps the same object, so others who
    // share it see the change.
    EXPECT_EQ(controller.CurrentReward(), record);
}

TEST_F(SkerrinHandleRewardControllerTest, AbsentRewardsInARequestOrAStoredTextAreSkippedNotFollowed) {
    // The null entry costs one logged error and is left out, while the valid reward beside it is
    // still stored.
    controller.CheckToAddReward("pack", Rewards{{"A", nullptr}, {"B", Reward(-1)}});
    EXPECT_EQ(record->IapPackIdToRewards.At("pack").Keys(), std::vector<std::string>{"B"});
    EXPECT_EQ(world.Console().Messages(Engine::ConsoleLevel::Error).size(), 1u);

    // A stored text with a null reward reads back as an absent entry.
    const auto& registry = TemplateTests::Registry();
    // The type id decides which type is built, and the cast must name the same one. "Gem" has no
    // LastTimeReceive in the text, so it counts as never granted and is due below.
    auto stored = std::static_pointer_cast<SkerrinRewardData>(Engine::Json::DeserializeObject(
        R"({"IapPackIdToRewards":{"old":{"Coin":null,"Gem":{"RewardValue":"5","Repeat":0}}}})",
        Engine::Reflection::TypeIdOf<SkerrinRewardData>(), registry));
    ASSERT_NE(stored, nullptr);
    SkerrinHandleRewardController fromStore(stored, log, internet);
    EXPECT_FALSE(fromStore.IsRewardExist("old", "Coin"));
    EXPECT_TRUE(fromStore.IsRewardExist("old", "Gem"));
    // Must return without following the null reward; the queries after it show that "Gem" is
    // untouched.
    fromStore.CheckToRemoveReward("old", "Coin");
    const auto due = fromStore.GetAllRewardCanReceiveAtThisTimeToDay();
    EXPECT_EQ(due.At("old").Keys(), std::vector<std::string>{"Gem"});
    // An absent entry does not block its key: there is no Repeat to merge with, so the requested
    // reward takes the place.
    fromStore.CheckToAddReward("old", Rewards{{"Coin", Reward(2)}});
    EXPECT_TRUE(fromStore.IsRewardExist("old", "Coin"));
}

TEST_F(SkerrinHandleRewardControllerTest, TheContainerBuildsItOnFirstUseWithTheRecordBoundForItAlone) {
    auto container = Engine::DI::DiContainer::Create(TemplateTests::Registry());
    // The empty deleter lets the container hold a shared pointer to a fixture member without ever
    // deleting it. The container is local to the test and ends before the fixture does.
    container->Bind<Tarnwell::Scripts::Utilities::ILogService>().FromInstance(
        std::shared_ptr<Tarnwell::Scripts::Utilities::ILogService>(&log, [](auto*) {}));
    container->Bind<Velmora::Skerrin::Skerrin::Services::InternetService>().FromInstance(
        std::shared_ptr<Velmora::Skerrin::Skerrin::Services::InternetService>(&internet, [](auto*) {}));
    // The condition limits this binding to the controller's constructor, which is why resolving
    // the record directly gives null at the end of the test.
    container->Bind<SkerrinRewardData>()
        .FromInstance(record)
        .WhenInjectedInto<SkerrinHandleRewardController>();
    container->Bind<SkerrinHandleRewardController>().AsCached();
    container->Start();

    auto built = container->Resolve<SkerrinHandleRewardController>();
    EXPECT_EQ(built->CurrentReward(), record);
    // AsCached builds one instance and hands it out again, so the schedule is not split between
    // two controllers.
    EXPECT_EQ(container->Resolve<SkerrinHandleRewardController>(), built);
    EXPECT_EQ(container->TryResolve<SkerrinRewardData>(), nullptr);
}

}  // namespace
}  // namespace SkerrinHandleRewardControllerTest
