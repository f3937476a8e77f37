// The four publisher record sets as they reach the analytics log: each
// record's wire name (the snake case of its class name, "UIAppear" as
// u_i_appear) and its parameters in field order, with upper-case field names
// snake-cased (IsSuccess as is_success) and typed as declared.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "template/ThirdPartyServices/AnalyticEvents/Fendra/FendraEvents.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/OSTRA/OSTRAEvents.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/Pelvo/PelvoEvents.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/Quibb/QuibbEvents.hpp"
#include "tests/template/AnalyticsLogSupport.hpp"

namespace PublisherEventsTest {
namespace {

namespace Events = Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents;
using Core::AnalyticServices::Data::IEvent;

// Tracks one record after another through a running analytics service and compares the resulting
// log in one go. The records are constructed directly, without a factory, so what is tested is how
// a record's class and fields turn into a log line.
TEST(PublisherEventsTest, EveryRecordSetGoesOutUnderItsWireNamesAndTypedParameters) {
    TemplateTests::AnalyticsLogWorld road;
    road.Analytics().Start();
    // Taken after the service has started, so anything logged up to here stays out of the
    // comparison.
    const std::size_t start = road.log.Size();
    // The record is built when the table is filled; only the tracking waits for the loop.
    struct Case {
        std::shared_ptr<IEvent> record;
        std::string logged;
    };
    // A line is the event name and then key:type=value pairs parted by spaces, with text left
    // unquoted, so "no fill" keeps its space. A record without fields gives the bare name. The
    // type shown is the declared one: Fendra's LevelStart logs level as int32, Pelvo's as int64.
    // The sets share class names such as LevelSkipped, whose wire name is then the same, so each
    // case has to name the set it takes its record from.
    const std::vector<Case> cases{
        {std::make_shared<Events::Pelvo::ButtonClick>("1.MainScene/GamePlayScreenView", "BtnSkip"),
         "button_click screen_name:text=1.MainScene/GamePlayScreenView name:text=BtnSkip"},
        {std::make_shared<Events::Pelvo::InterstitialAdsSuccess>("replay"),
         "interstitial_ads_success placement:text=replay"},
        {std::make_shared<Events::Pelvo::LevelFailed>(4, 12), "level_failed level:int64=4 time_spent:int64=12"},
        {std::make_shared<Events::Pelvo::LevelPassed>(4, 0), "level_passed level:int64=4 time_spent:int64=0"},
        {std::make_shared<Events::Pelvo::LevelStart>(4, true), "level_start level:int64=4 restart:text=true"},
        {std::make_shared<Events::Pelvo::RewardedAdsSuccess>("SkipLevel", "skip"),
         "rewarded_ads_success placement:text=SkipLevel result:text=skip"},
        {std::make_shared<Events::Pelvo::ShowInterstitialAds>(false, "replay"),
         "show_interstitial_ads internet_available:text=false placement:text=replay"},
        {std::make_shared<Events::Pelvo::ShowRewardedAds>(true, "x2_reward"),
         "show_rewarded_ads internet_available:text=true placement:text=x2_reward"},
        {std::make_shared<Events::Pelvo::UIAppear>("Home", "Shop"), "u_i_appear screen_name:text=Home name:text=Shop"},
        {std::make_shared<Events::Fendra::InterstitialShow>(2, "replay"),
         "interstitial_show level:int64=2 placement:text=replay"},
        {std::make_shared<Events::Fendra::LevelSkipped>(2, 30), "level_skipped level:int64=2 time:int64=30"},
        {std::make_shared<Events::Fendra::LevelStart>(2), "level_start level:int32=2"},
        {std::make_shared<Events::Fendra::RewardedAdsShowCompleted>("unlock", "success"),
         "rewarded_ads_show_completed placement:text=unlock result:text=success"},
        {std::make_shared<Events::Quibb::AdInterFail>("timeout"), "ad_inter_fail errormsg:text=timeout"},
        {std::make_shared<Events::Quibb::AdInterRequest>(), "ad_inter_request"},
        {std::make_shared<Events::Quibb::AdsRewardFail>("Suggest", "no fill"),
         "ads_reward_fail placement:text=Suggest message:text=no fill"},
        {std::make_shared<Events::Quibb::LevelSkipped>(9, 0), "level_skipped level:int64=9 time:int64=0"},
        {std::make_shared<Events::OSTRA::BuildingUnlock>(true), "building_unlock is_success:text=true"},
        {std::make_shared<Events::OSTRA::EarnVirtualCurrency>("Coin", 5000000000, "daily_reward"),
         "earn_virtual_currency virtual_currency_name:text=Coin value:int64=5000000000 source:text=daily_reward"},
        {std::make_shared<Events::OSTRA::LevelFail>(3, 7), "level_fail level:int64=3 time_count:int64=7"},
        {std::make_shared<Events::OSTRA::LevelSkipped>(3, 0), "level_skipped level:int64=3 time:int64=0"},
        {std::make_shared<Events::OSTRA::AdsRewardedCalled>(), "ads_rewarded_called"},
        {std::make_shared<Events::OSTRA::AdsRewardEligible>("SkipLevel"),
         "ads_reward_eligible placement:text=SkipLevel"},
        {std::make_shared<Events::OSTRA::SpendVirtualCurrency>("Coin", 120, "Hat"),
         "spend_virtual_currency virtual_currency_name:text=Coin value:int64=120 item_name:text=Hat"},
        {std::make_shared<Events::OSTRA::GameTutorialCompletion>(false, "tap_gun"),
         "game_tutorial_completion success:text=false tutorial_id:text=tap_gun"},
    };
    // Filled in the same loop that tracks the records, so both lists follow the order of the
    // table.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        // Nothing is checked inside the loop, so every record is tracked even when an early one is
        // logged wrongly.
        road.Analytics().Track(c.record);
        expected.push_back(c.logged);
    }
    // One comparison for all cases: it catches wrong lines, lost or doubled events and a changed
    // order. After a lost line all later ones are shifted by one, so the first difference is the
    // one to look at.
    EXPECT_EQ(road.log.Events(start), expected);
}

}  // namespace
}  // namespace PublisherEventsTest
