// The ads facade's rules: the interstitial gate (removed ads, interval on the
// engine clock, force, main and back-fill sources), rewarded ads ready or not,
// the banner wish around ad initialisation, the medium-rectangle swap, the
// remove-ads clean-up, the footage variant and the placeholder back-end.
#include "template/ThirdPartyServices/SkerrinAdServiceWrapper.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/LogService/LogService.hpp"
#include "services/Core/AdsServices/AdServicesConfig.hpp"
#include "services/Core/AdsServices/DummyAdServiceIml.hpp"
#include "template/Models/SkerrinAdsData.hpp"
#include "tests/services/ServicesTestSupport.hpp"
#include "tests/template/AdsTestSupport.hpp"

namespace SkerrinAdServiceWrapperTest {
namespace {

using namespace Core::AdsServices;
using namespace Core::AdsServices::Signals;
using Velmora::Skerrin::Skerrin::Models::SkerrinAdsData;
using Velmora::Skerrin::Skerrin::Models::SkerrinRewardItemData;
using Velmora::Skerrin::Skerrin::Models::Controllers::SkerrinAdsController;
using Velmora::Skerrin::Skerrin::Signals::SkerrinAddRewardsSignal;
using Velmora::Skerrin::Skerrin::ThirdPartyServices::SkerrinAdServiceWrapper;
using Velmora::Skerrin::Skerrin::ThirdPartyServices::SkerrinAdServiceWrapperCreative;
using Strings = std::vector<std::string>;

// Writes into the journal that also collects the signals, so a back-fill show can be checked for
// its place among them. Loading stays silent, which keeps expected lines to things the player
// would see.
class ScriptedBackFill : public IBackFillAdsService {
public:
    explicit ScriptedBackFill(Strings& journal) : journal_(journal) {}
    bool IsInterstitialAdReady(std::string_view) override { return Ready; }
    void ShowInterstitialAd(std::string_view place) override {
        journal_.push_back("BackFillShow:" + std::string(place));
    }
    void LoadInterstitialAd(std::string_view) override {}
    // Off until a test turns it on, so a show through the back-fill has to be asked for by the
    // test's own set-up.
    bool Ready = false;

private:
    Strings& journal_;
};

// Stands in for one medium-rectangle service. Two of them share a journal, so each line begins
// with the service's name, as in "second ShowMREC Centered", and tells which one the facade
// picked.
class ScriptedMrec : public IMRECAdService {
public:
    ScriptedMrec(std::string name, Strings& journal) : name_(std::move(name)), journal_(journal) {}
    void ShowMREC(AdViewPosition position) override { Note("ShowMREC", position); }
    void HideMREC(AdViewPosition position) override { Note("HideMREC", position); }
    void StopMRECAutoRefresh(AdViewPosition) override {}
    void StartMRECAutoRefresh(AdViewPosition) override {}
    void LoadMREC(AdViewPosition) override {}
    bool IsMRECReady(AdViewPosition position) override { return ReadyAt.count(position) > 0; }
    void HideAllMREC() override { journal_.push_back(name_ + " HideAllMREC"); }
    // The positions reported as ready. Showing or hiding does not change the set, so a position
    // stays ready until the test assigns a new set.
    std::set<AdViewPosition> ReadyAt;

private:
    void Note(const char* what, AdViewPosition position) {
        journal_.push_back(name_ + " " + what + " " + Engine::EnumInfo<AdViewPosition>::ToString(position));
    }
    std::string name_;
    Strings& journal_;
};

// Builds one facade with all its collaborators. The wrapper type is a parameter so that the
// footage variant runs over exactly the same doubles as the normal facade.
template <class TWrapper = SkerrinAdServiceWrapper>
class AdsFacadeWorld {
public:
    AdsFacadeWorld() {
        journal.Watch<InterstitialAdEligibleSignal>("Eligible");
        journal.Watch<InterstitialAdCalledSignal>("Called");
        journal.Watch<InterstitialAdDownloadedSignal>("Downloaded");
        journal.Watch<RewardedAdEligibleSignal>("RewardedEligible");
        journal.Watch<RewardedAdCalledSignal>("RewardedCalled");
        journal.Watch<RewardedAdOfferSignal>("RewardedOffer");
        // The returned text ends the journal line of a rewarded show. It reads the counter and the
        // resumed flag at the moment of the show, so " counter=1 resumed=1" proves both were set
        // before the ad opened. It captures this, so the world must stay where it was built.
        ads.OnShowRewarded = [this] {
            return " counter=" + std::to_string(adsData->WatchedRewardedAds) +
                   " resumed=" + std::to_string(aoa.IsResumedFromAdsOrIAP());
        };
        // Runs after the watches are in place, so a signal fired during initialisation would
        // already be in the journal.
        wrapper->Initialize();
    }

    // What the facade did, ad calls and signals together, since the last call.
    Strings Take() { return std::exchange(journal.Lines, {}); }
    // Returns the full list of warnings, so comparing it with an exact list also catches a warning
    // nobody expected.
    Strings Warnings() { return world.Console().Messages(Engine::ConsoleLevel::Warning); }

    // Member order matters from here down: members are built top to bottom and destroyed bottom to
    // top, and the later ones keep references to the earlier ones.
    TestSupport::ServicesWorld world;
    std::shared_ptr<Engine::DI::SignalBus> bus = TemplateTests::MakeAdsBus();
    // Owns the Lines vector that the four doubles below write to, so it has to be built before
    // them. Take() swaps the contents out and leaves the vector itself in place, which keeps their
    // references valid.
    TemplateTests::AdSignalJournal journal{bus};
    Tarnwell::Scripts::Utilities::LogService log;
    AdServicesConfig config;
    TemplateTests::ScriptedAds ads{journal.Lines};
    ScriptedBackFill backFill{journal.Lines};
    ScriptedMrec first{"first", journal.Lines};
    ScriptedMrec second{"second", journal.Lines};
    // Shared with the controller below, so a test can read the counters the facade raises through
    // that controller.
    std::shared_ptr<SkerrinAdsData> adsData = std::make_shared<SkerrinAdsData>();
    SkerrinAdsController adsController{adsData};
    DummyAOAAdServiceIml aoa{log};
    // Declared last, so the facade goes before everything it refers to. It sits behind a pointer
    // because one test destroys it early, while a banner wait is still pending.
    std::unique_ptr<TWrapper> wrapper = std::make_unique<TWrapper>(
        log, config, bus, ads, std::vector<IMRECAdService*>{&first, &second}, adsController, aoa, backFill);
};

class SkerrinAdServiceWrapperTest : public ::testing::Test {
protected:
    AdsFacadeWorld<> w;
};

// Walks the gate's outcomes in a table. Removed ads and a running interval stop the call before
// any signal; a missing ad stops it after Eligible but before Called.
TEST(SkerrinAdServiceWrapperGateTest, TheInterstitialGate) {
    struct Case {
        const char* name;
        // The inputs of a row. When both sources are ready, the main one is expected to show and
        // the back-fill to stay unused.
        bool removed, withinInterval, force, mainReady, backFillReady;
        bool shown;
        // The exact journal for the row, in order. An empty list means that not even the eligible
        // signal was fired.
        Strings did;
        std::int32_t counter;
        const char* warning;
    };
    const std::vector<Case> cases{
        {"removed", true, false, false, true, true, false, {}, 0, nullptr},
        {"interval not passed", false, true, false, true, true, false, {}, 0,
         "InterstitialAd was not passed interval"},
        {"forced within the interval", false, true, true, true, false, true,
         {"Eligible:level_end", "Called:level_end", "ShowInterstitialAd:level_end"}, 1, nullptr},
        {"main ready", false, false, false, true, true, true,
         {"Eligible:level_end", "Called:level_end", "ShowInterstitialAd:level_end"}, 1, nullptr},
        {"back-fill ready", false, false, false, false, true, true,
         {"Eligible:level_end", "Called:level_end", "BackFillShow:level_end"}, 1, nullptr},
        {"neither ready", false, false, false, false, false, false, {"Eligible:level_end"}, 0,
         "InterstitialAd was not loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, because the time of the last close, the counter and the
        // resumed flag would otherwise carry over to the next one.
        AdsFacadeWorld<> world;
        world.ads.Removed = c.removed;
        world.ads.InterstitialReady = c.mainReady;
        world.backFill.Ready = c.backFillReady;
        // Without a close signal there is nothing to measure from, so one is fired first. 9.5
        // seconds then falls just short of the interval, which the next test finds passed at 10
        // seconds.
        if (c.withinInterval) {
            world.bus->Fire(InterstitialAdClosedSignal("earlier"));
            world.world.Clock().Advance(Engine::TimeSpan::FromSeconds(9.5));
        }
        EXPECT_EQ(world.wrapper->ShowInterstitialAd("level_end", c.force), c.shown);
        EXPECT_EQ(world.Take(), c.did);
        EXPECT_EQ(world.adsData->WatchedInterstitialAds, c.counter);
        // The flag has to follow the result: set when an ad covers the game, and left alone when
        // the call was refused.
        EXPECT_EQ(world.aoa.IsResumedFromAdsOrIAP(), c.shown);
        EXPECT_EQ(world.Warnings(), c.warning ? Strings{c.warning} : Strings{});
    }
}

TEST_F(SkerrinAdServiceWrapperTest, TheIntervalCountsFromTheLastCloseOnTheEngineClock) {
    // The first interstitial of a run is never held back.
    EXPECT_TRUE(w.wrapper->ShowInterstitialAd("a"));
    w.bus->Fire(InterstitialAdClosedSignal("a"));
    // An exact comparison works here because the test clock moves when it is advanced and not
    // between these two lines.
    EXPECT_EQ(w.wrapper->LastEndInterstitial, Engine::DateTime::Now());

    // 9 seconds after the close is refused and 1 second more, 10 in total, is accepted. The
    // refused try in between must not restart the count, or the second one would fail too.
    w.world.Clock().Advance(Engine::TimeSpan::FromSeconds(9));
    EXPECT_FALSE(w.wrapper->ShowInterstitialAd("b"));
    w.world.Clock().Advance(Engine::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(w.wrapper->ShowInterstitialAd("b"));

    // A clock set back before the close: refused until it has passed the close
    // by the interval again.
    w.bus->Fire(InterstitialAdClosedSignal("b"));
    // The time since the close is now minus one hour, which is below the interval and so refused.
    w.world.Clock().Advance(Engine::TimeSpan::FromHours(-1));
    EXPECT_FALSE(w.wrapper->ShowInterstitialAd("c"));
    // Going back one hour and then forward one hour and 10 seconds lands exactly 10 seconds after
    // the close, the first moment that is accepted.
    w.world.Clock().Advance(Engine::TimeSpan::FromHours(1) + Engine::TimeSpan::FromSeconds(10));
    EXPECT_TRUE(w.wrapper->ShowInterstitialAd("c"));

    // An interval of 0 never refuses.
    w.config.SetInterstitialAdInterval(0);
    w.bus->Fire(InterstitialAdClosedSignal("c"));
    EXPECT_TRUE(w.wrapper->ShowInterstitialAd("d"));
    // One for each of a, b, c and d. The two refused calls left the counter alone.
    EXPECT_EQ(w.adsData->WatchedInterstitialAds, 4);
}

TEST_F(SkerrinAdServiceWrapperTest, RewardedAdsReadyAndNotReady) {
    int completed = 0;
    int failed = 0;
    // Removed ads do not hold a rewarded ad back; the order at the show is
    // eligible, called, counter, resumed flag, show.
    w.ads.Removed = true;
    w.wrapper->ShowRewardedAd("SkipLevel", [&] { ++completed; }, [&] { ++failed; });
    EXPECT_EQ(w.Take(), (Strings{"RewardedEligible:SkipLevel", "RewardedCalled:SkipLevel",
                                 "ShowRewardedAd:SkipLevel counter=1 resumed=1"}));
    EXPECT_EQ(completed, 1);  // by the ad service, not the facade

    w.ads.RewardedReady = false;
    // With no ad ready the failure action runs and the success action does not. The eligible
    // signal is still fired, because it reports the request and not its outcome.
    w.wrapper->ShowRewardedAd("x2_reward", [&] { ++completed; }, [&] { ++failed; });
    // Leaving the failure action out must be harmless: the facade has to check for it before
    // calling.
    w.wrapper->ShowRewardedAd("unlock", [&] { ++completed; });  // no failure action
    EXPECT_EQ(w.Take(), (Strings{"RewardedEligible:x2_reward", "RewardedEligible:unlock"}));
    EXPECT_EQ(w.Warnings(), (Strings{"Rewarded was not loaded", "Rewarded was not loaded"}));
    EXPECT_EQ(completed, 1);
    // From "x2_reward" alone, since "unlock" gave no action to run.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(w.adsData->WatchedRewardedAds, 1);
}

TEST_F(SkerrinAdServiceWrapperTest, AnnouncementsAndReadinessPassThePlacementThrough) {
    w.ads.InterstitialReady = false;
    w.backFill.Ready = true;
    EXPECT_FALSE(w.wrapper->IsInterstitialAdReady("p"));  // the back-fill is not asked
    EXPECT_TRUE(w.wrapper->IsRewardedAdReady("p"));
    // In the journal, this call and the next leave nothing but their signal, each carrying the
    // placement text unchanged.
    w.wrapper->LoadInterstitialAd("level_end");
    w.wrapper->RewardedAdOffer("Collection");
    EXPECT_EQ(w.Take(), (Strings{"Downloaded:level_end", "RewardedOffer:Collection"}));
}

// A banner request is a wish that waits for the ad service. These steps check that the wish is
// read again when the wait ends, not just when the request was made.
TEST_F(SkerrinAdServiceWrapperTest, TheBannerWishBeforeAndAfterInitialisation) {
    w.ads.Initialized = false;
    w.wrapper->ShowBannerAd();
    // Several frames pass without initialisation, so the request is still waiting and nothing has
    // been shown.
    w.world.Engine().Step(5);
    EXPECT_TRUE(w.Take().empty());

    // Withdrawn before initialisation: the pending show shows nothing.
    w.wrapper->HideBannerAd();
    w.ads.Initialized = true;
    // The wait now sees an initialised service but finds the wish withdrawn. The one line in the
    // journal comes from the hide call itself.
    w.world.Engine().Step(2);
    EXPECT_EQ(w.Take(), (Strings{"HideBannedAd"}));

    // Wanted again, and already initialised: shown on the next frame.
    w.wrapper->ShowBannerAd();
    // Even with the service ready, the show goes through the frame loop, so nothing has happened
    // before the next step.
    EXPECT_TRUE(w.Take().empty());
    w.world.Engine().Step();
    EXPECT_EQ(w.Take(), (Strings{"ShowBannerAd Bottom 320x50"}));

    // Removed ads: nothing, and the wish is left as it was.
    w.wrapper->HideBannerAd();
    w.ads.Removed = true;
    w.wrapper->ShowBannerAd();
    w.world.Engine().Step(2);
    EXPECT_EQ(w.Take(), (Strings{"HideBannedAd"}));
}

TEST_F(SkerrinAdServiceWrapperTest, BannerWaitsDoNotPileUpAndEndWithTheFacade) {
    w.ads.Initialized = false;
    // Fifty requests during one long wait must share that wait. If each began its own, the frames
    // after initialisation would show the banner fifty times instead of once.
    for (int i = 0; i < 50; ++i) {
        w.wrapper->ShowBannerAd();
        w.world.Engine().Step();
    }
    w.ads.Initialized = true;
    w.world.Engine().Step(2);
    EXPECT_EQ(w.Take(), (Strings{"ShowBannerAd Bottom 320x50"}));

    // A failing back-end ends that wait only; a later request waits anew.
    w.ads.InitializedThrows = true;
    w.wrapper->ShowBannerAd();
    w.world.Engine().Step(2);
    EXPECT_TRUE(w.world.Console().Contains("ad back-end broke"));
    // The failed wait must have cleared its pending mark. If it had not, this request would be
    // taken for a repeat and the banner would never come.
    w.ads.InitializedThrows = false;
    w.wrapper->ShowBannerAd();
    w.world.Engine().Step();
    EXPECT_EQ(w.Take(), (Strings{"ShowBannerAd Bottom 320x50"}));

    w.ads.Initialized = false;
    w.wrapper->ShowBannerAd();
    // Destroys the facade while its wait is pending. The wait has to end with it, or the steps
    // below would resume code that works on a destroyed object.
    w.wrapper.reset();
    w.ads.Initialized = true;
    w.world.Engine().Step(2);
    EXPECT_TRUE(w.Take().empty());
}

TEST_F(SkerrinAdServiceWrapperTest, APresentedBannerFollowsTheWishAndTheRemovedState) {
    // No banner was asked for or hidden yet, and the presented banner is left alone, so a new
    // facade starts out with the banner wanted.
    w.bus->Fire(BannerAdPresentedSignal("banner"));
    EXPECT_TRUE(w.Take().empty());
    w.wrapper->HideBannerAd();
    // Drops the line of the direct hide, so the next check holds only the reaction to the signal.
    w.Take();
    w.bus->Fire(BannerAdPresentedSignal("banner"));
    EXPECT_EQ(w.Take(), (Strings{"HideBannedAd"}));
    // Removed ads weigh more than the wish: the banner is destroyed instead of merely hidden.
    w.ads.Removed = true;
    w.bus->Fire(BannerAdPresentedSignal("banner"));
    EXPECT_EQ(w.Take(), (Strings{"DestroyBannerAd"}));
}

TEST_F(SkerrinAdServiceWrapperTest, MediumRectanglesSwapWithTheBannerAtBottomCentre) {
    // Only the second service is ready, so the first one in the list must be passed over without a
    // call.
    w.second.ReadyAt = {AdViewPosition::BottomCenter, AdViewPosition::Centered};
    w.wrapper->ShowMREC(AdViewPosition::Centered);
    // The bottom centre is where the banner sits, so this show also hides it. The centred one
    // before left the banner alone.
    w.wrapper->ShowMREC(AdViewPosition::BottomCenter);
    EXPECT_EQ(w.Take(), (Strings{"second ShowMREC Centered", "second ShowMREC BottomCenter", "HideBannedAd"}));

    // Hiding: every ready service, then the banner straight back (the wish is
    // not consulted here).
    w.first.ReadyAt = {AdViewPosition::BottomCenter};
    // Withdraws the banner wish first, so that the banner coming back below cannot be explained by
    // the wish.
    w.wrapper->HideBannerAd();
    w.Take();
    w.wrapper->HideMREC(AdViewPosition::BottomCenter);
    EXPECT_EQ(w.Take(), (Strings{"first HideMREC BottomCenter", "second HideMREC BottomCenter",
                                 "ShowBannerAd Bottom 320x50"}));
    // None ready at the position: the banner is not touched.
    w.wrapper->HideMREC(AdViewPosition::TopLeft);
    w.wrapper->ShowMREC(AdViewPosition::TopLeft);
    // Both services are ready at the bottom centre by now, so the silence that follows is due to
    // the removed state alone.
    w.ads.Removed = true;
    w.wrapper->ShowMREC(AdViewPosition::BottomCenter);
    EXPECT_TRUE(w.Take().empty());
}

TEST_F(SkerrinAdServiceWrapperTest, ARewardThatRemovesAdsClearsEveryMediumRectangleAndTheBanner) {
    auto reward = [] { return std::make_shared<SkerrinRewardItemData>("1", -1, ""); };
    SkerrinAddRewardsSignal::RewardItems coins;
    coins.Add("Coin", reward());
    // The counter-check: a reward without the remove-ads item must leave every ad view as it is.
    w.bus->Fire(SkerrinAddRewardsSignal("pack_coins", coins));
    EXPECT_TRUE(w.Take().empty());

    SkerrinAddRewardsSignal::RewardItems bundle = coins;
    // The clean-up has to find this key among other items, so the bundle keeps the coins as well.
    bundle.Add("remove_ads", reward());
    w.bus->Fire(SkerrinAddRewardsSignal("pack_vip", bundle));
    // Both services are told to hide although neither reports a ready position: the clean-up does
    // not ask for readiness. The banner is destroyed last.
    EXPECT_EQ(w.Take(), (Strings{"first HideAllMREC", "second HideAllMREC", "DestroyBannerAd"}));
    EXPECT_FALSE(w.ads.Removed);  // the reward itself removes ads, not the facade
}

TEST(SkerrinAdServiceWrapperCreativeTest, FootageBuildsShowNoAdButGrantRewardsAtOnce) {
    AdsFacadeWorld<SkerrinAdServiceWrapperCreative> w;
    int completed = 0;
    // With both sources switched off, a "ready" answer below can only come from the variant
    // itself.
    w.ads.InterstitialReady = false;
    w.ads.RewardedReady = false;
    w.wrapper->ShowRewardedAd("SkipLevel", [&] { ++completed; });
    EXPECT_TRUE(w.wrapper->ShowInterstitialAd("level_end"));
    EXPECT_TRUE(w.wrapper->IsInterstitialAdReady("level_end"));
    EXPECT_TRUE(w.wrapper->IsRewardedAdReady("SkipLevel"));
    w.wrapper->ShowBannerAd();
    w.wrapper->HideBannerAd();
    w.wrapper->RewardedAdOffer("Collection");
    w.wrapper->ShowMREC(AdViewPosition::BottomCenter);
    w.wrapper->HideMREC(AdViewPosition::BottomCenter);
    // Gives a deferred banner show the frames it would need, so the journal check at the end would
    // catch one.
    w.world.Engine().Step(2);
    EXPECT_EQ(completed, 1);
    // The reward was granted without an ad, so nothing is counted as watched.
    EXPECT_EQ(w.adsData->WatchedRewardedAds, 0);
    // Loading announcements stay those of the facade.
    w.wrapper->LoadInterstitialAd("level_end");
    EXPECT_EQ(w.Take(), (Strings{"Downloaded:level_end"}));
}

TEST(SkerrinAdServiceWrapperPlaceholderTest, SkipLevelCompletesAtOnceAndTheAdEndsLikeARealOne) {
    TestSupport::ServicesWorld world;
    auto bus = TemplateTests::MakeAdsBus();
    TemplateTests::AdSignalJournal journal{bus};
    journal.Watch<RewardedAdCalledSignal>("RewardedCalled");
    journal.Watch<RewardedAdCompletedSignal>("RewardedCompleted");
    journal.Watch<InterstitialAdClosedSignal>("InterstitialClosed");
    Tarnwell::Scripts::Utilities::LogService log;
    AdServicesConfig config;
    // Takes a plain pointer to the bus, which is declared above it and therefore outlives it.
    DummyAdServiceIml ads{log, bus.get()};
    DummyIBackFillService backFill;
    DummyAOAAdServiceIml aoa{log};
    auto adsData = std::make_shared<SkerrinAdsData>();
    SkerrinAdsController adsController{adsData};
    // The empty list stands for a build without any medium-rectangle service.
    SkerrinAdServiceWrapper wrapper(log, config, bus, ads, {}, adsController, aoa, backFill);
    wrapper.Initialize();

    // Runs twice to show that completing one ad leaves the placeholder ready for the next.
    for (int i = 0; i < 2; ++i)
        wrapper.ShowRewardedAd("SkipLevel", [&] { journal.Lines.push_back("skip"); });
    // The reward action runs inside the show call, after the called signal and before the
    // completed one.
    EXPECT_EQ(journal.Lines, (Strings{"RewardedCalled:SkipLevel", "skip", "RewardedCompleted:SkipLevel",
                                      "RewardedCalled:SkipLevel", "skip", "RewardedCompleted:SkipLevel"}));
    EXPECT_EQ(adsData->WatchedRewardedAds, 2);

    // With no medium-rectangle service nothing changes, the banner included.
    world.Console().Clear();
    wrapper.ShowMREC(AdViewPosition::BottomCenter);
    wrapper.HideMREC(AdViewPosition::BottomCenter);
    EXPECT_TRUE(world.Console().Messages().empty());

    // A placeholder interstitial closes at once, so the interval runs from there.
    journal.Lines.clear();
    EXPECT_TRUE(wrapper.ShowInterstitialAd("level_end"));
    // The close arrives during the show call. Eligible and called are fired too, but this journal
    // does not watch them.
    EXPECT_EQ(journal.Lines, (Strings{"InterstitialClosed:level_end"}));
    // No time has passed since that close, so the interval refuses the second show.
    EXPECT_FALSE(wrapper.ShowInterstitialAd("level_end"));
}

}  // namespace
}  // namespace SkerrinAdServiceWrapperTest
