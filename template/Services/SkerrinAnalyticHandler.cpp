/*
 * Each signal handler follows one path: it reads the game state it needs, sets user properties
 * through SetProperty, and passes the factory's event to Track, which filters it and hands it to
 * the analytics service. On makes every subscription and keeps its token, and Dispose gives the
 * tokens back. The game state stays in the controllers; this class holds no counters of its own.
 */
#include "template/Services/SkerrinAnalyticHandler.hpp"

#include <cmath>
#include <utility>

#include "core/Scripts/UIModule/ScreenFlowSignals.hpp"
#include "core/Scripts/Utilities/UserData/UserDataLoadedSignal.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Text/Arithmetic.hpp"
#include "engine/Text/DateTime.hpp"
#include "services/Core/AdsServices/Signals/AdsSignals.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "services/Core/AnalyticServices/Data/UserProperties.hpp"
#include "template/Signals/BuildingSignals.hpp"
#include "template/Signals/LevelSignals.hpp"
#include "template/Signals/TutorialCompletionSignal.hpp"
#include "template/Signals/UpdateCurrencySignal.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

namespace Ads = ::Core::AdsServices::Signals;
using ::Core::AnalyticServices::Data::AnalyticValue;
using ThirdPartyServices::AnalyticEvents::EventPtr;

SkerrinAnalyticHandler::SkerrinAnalyticHandler(
    std::shared_ptr<Engine::DI::SignalBus> signalBus, ::Core::AnalyticServices::IAnalyticServices& analyticServices,
    std::vector<Factory*> analyticEventFactories, Models::Controllers::SkerrinLevelDataController& levelDataController,
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController,
    Models::Controllers::SkerrinDailyRewardController& dailyRewardController,
    Models::Controllers::SkerrinAdsController& adsController)
    : signalBus_(std::move(signalBus)),
      analyticServices_(analyticServices),
      analyticEventFactories_(std::move(analyticEventFactories)),
      levelDataController_(levelDataController),
      inventoryDataController_(inventoryDataController),
      dailyRewardController_(dailyRewardController),
      adsController_(adsController) {
    // The factories come as a list so that none and several can each be reported with their own
    // text. The check reads the member because the parameter has already been moved from. No
    // subscription exists yet, so a throw here leaves nothing to undo.
    if (analyticEventFactories_.size() > 1) throw Engine::InvalidOperationException(SeveralFactoriesError);
    if (analyticEventFactories_.empty()) throw Engine::InvalidOperationException(NoFactoryError);
}

// Harmless after an earlier Dispose, which leaves the token list empty.
SkerrinAnalyticHandler::~SkerrinAnalyticHandler() { Dispose(); }

// Every subscription must go through here: the handlers capture this, and one whose token is not
// kept would stay on the bus after the object is gone. A handler may take the signal or no
// argument at all.
template <class TSignal, class F>
void SkerrinAnalyticHandler::On(F handler) {
    subscriptions_.push_back(signalBus_->Subscribe<TSignal>(std::move(handler)));
}

// The factory method is captured by value because the handler outlives this call. An
// InterstitialAdClickedSignal with placement "shop" ends in InterstitialClick("shop") on the
// factory.
template <class TSignal>
void SkerrinAnalyticHandler::OnPlacement(EventPtr (Factory::*event)(const std::string&)) {
    On<TSignal>([this, event](const TSignal& signal) {
        ForEachFactory([&](Factory& f) { Track((f.*event)(signal.Placement)); });
    });
}

template <class TSignal>
void SkerrinAnalyticHandler::OnMoment(EventPtr (Factory::*event)()) {
    On<TSignal>([this, event] { ForEachFactory([&](Factory& f) { Track((f.*event)()); }); });
}

// Runs the callback before returning, which is why callers can capture their locals by reference.
// The constructor admits exactly one factory, so each callback runs once per call.
template <class F>
void SkerrinAnalyticHandler::ForEachFactory(F&& f) {
    for (Factory* factory : analyticEventFactories_) f(*factory);
}

void SkerrinAnalyticHandler::Initialize() {
    // Comes before the subscriptions and the first property write, so that both meet a service
    // that has been started.
    analyticServices_.Start();
    using namespace Signals;

    On<TutorialCompletionSignal>([this](const TutorialCompletionSignal& s) {
        ForEachFactory([&](Factory& f) { Track(f.TutorialCompletion(s.Success, s.TutorialId)); });
    });
    On<LevelStartedSignal>([this](const LevelStartedSignal& s) {
        const std::int32_t gold = inventoryDataController_.GetCurrencyValue("Coin");
        // The property takes the controller's current level, while the event below takes the level
        // named in the signal; the two can differ.
        const std::int32_t current = CurrentLevel();
        ForEachFactory([&](Factory& f) {
            SetProperty(f.LastLevelProperty(), AnalyticValue(current));
            Track(f.LevelStart(s.Level, gold));
        });
    });
    On<LevelEndedSignal>([this](const LevelEndedSignal& s) {
        const auto level = levelDataController_.GetLevelData(s.Level);
        const std::int32_t maxLevel = levelDataController_.MaxLevel();
        ForEachFactory([&](Factory& f) {
            SetProperty(f.LevelMaxProperty(), AnalyticValue(maxLevel));
            if (s.IsWin) {
                Track(f.LevelWin(s.Level, s.Time, level->WinCount));
                // Sent in addition to LevelWin, and only while the stored count is exactly 1. The
                // count must therefore already include this win when the signal fires: a count of
                // 1 sends both events, a count of 2 sends LevelWin alone.
                if (level->WinCount == 1) Track(f.FirstWin(s.Level, s.Time));
            } else {
                Track(f.LevelLose(s.Level, s.Time, level->LoseCount));
            }
        });
    });
    On<LevelSkippedSignal>([this](const LevelSkippedSignal& s) {
        ForEachFactory([&](Factory& f) { Track(f.LevelSkipped(s.Level, s.Time)); });
    });
    On<UpdateCurrencySignal>([this](const UpdateCurrencySignal& s) {
        const auto currency = inventoryDataController_.GetCurrencyData(s.Id);
        // No event: the totals travel with the next one.
        ForEachFactory([&](Factory& f) {
            // The amount only selects the property, and zero counts as spending. The figure itself
            // comes from the stored totals: 500 earned in all with 320 left gives 180 spent. The
            // record must already hold the change when the signal fires.
            if (s.Amount <= 0)
                SetProperty(f.TotalVirtualCurrencySpentProperty(),
                            AnalyticValue(Engine::Numbers::WrapSubtract(currency->TotalEarned, currency->Value)));
            else
                SetProperty(f.TotalVirtualCurrencyEarnedProperty(), AnalyticValue(currency->TotalEarned));
        });
    });
    OnPlacement<Ads::InterstitialAdEligibleSignal>(&Factory::InterstitialEligible);
    OnPlacement<Ads::InterstitialAdCalledSignal>(&Factory::InterstitialCalled);
    OnPlacement<Ads::InterstitialAdClickedSignal>(&Factory::InterstitialClick);
    OnPlacement<Ads::InterstitialAdDownloadedSignal>(&Factory::InterstitialDownloaded);
    // The event also needs the failure message, so the placement-only helper does not fit.
    On<Ads::InterstitialAdLoadFailedSignal>([this](const Ads::InterstitialAdLoadFailedSignal& s) {
        ForEachFactory([&](Factory& f) { Track(f.InterstitialShowFail(s.Placement, s.Message)); });
    });
    On<Ads::InterstitialAdDisplayedSignal>([this](const Ads::InterstitialAdDisplayedSignal& s) {
        const std::int32_t current = CurrentLevel();
        ForEachFactory([&](Factory& f) {
            SetProperty(f.LastAdsPlacementProperty(), AnalyticValue(s.Placement));
            // The number is whatever the ads controller holds at this moment; nothing is added
            // here.
            SetProperty(f.TotalInterstitialAdsProperty(), AnalyticValue(adsController_.WatchedInterstitialAds()));
            Track(f.InterstitialShow(current, s.Placement));
        });
    });
    On<Ads::InterstitialAdClosedSignal>([this](const Ads::InterstitialAdClosedSignal& s) {
        ForEachFactory([&](Factory& f) { Track(f.InterstitialShowCompleted(0, s.Placement)); });
    });
    On<Ads::RewardedInterstitialAdCompletedSignal>([this](const Ads::RewardedInterstitialAdCompletedSignal& s) {
        const std::int32_t current = CurrentLevel();
        ForEachFactory([&](Factory& f) {
            // Writes the same two properties as the rewarded video below, so both ad kinds share
            // one last placement and one total.
            SetProperty(f.LastAdsPlacementProperty(), AnalyticValue(s.Placement));
            SetProperty(f.TotalRewardedAdsProperty(), AnalyticValue(adsController_.WatchedRewardedAds()));
            Track(f.RewardedInterstitialAdDisplayed(current, s.Placement));
        });
    });
    OnPlacement<Ads::RewardedAdOfferSignal>(&Factory::RewardedVideoOffer);
    OnPlacement<Ads::RewardedAdEligibleSignal>(&Factory::RewardedVideoEligible);
    OnPlacement<Ads::RewardedAdCalledSignal>(&Factory::RewardedVideoCalled);
    OnPlacement<Ads::RewardedAdLoadClickedSignal>(&Factory::RewardedVideoClick);
    On<Ads::RewardedAdDisplayedSignal>([this](const Ads::RewardedAdDisplayedSignal& s) {
        const std::int32_t current = CurrentLevel();
        ForEachFactory([&](Factory& f) {
            SetProperty(f.LastAdsPlacementProperty(), AnalyticValue(s.Placement));
            SetProperty(f.TotalRewardedAdsProperty(), AnalyticValue(adsController_.WatchedRewardedAds()));
            Track(f.RewardedVideoShow(current, s.Placement));
        });
    });
    On<Ads::RewardedAdLoadFailedSignal>([this](const Ads::RewardedAdLoadFailedSignal& s) {
        ForEachFactory([&](Factory& f) { Track(f.RewardedVideoShowFail(s.Placement, s.Message)); });
    });
    OnPlacement<Ads::RewardedAdLoadedSignal>(&Factory::RewardedVideoDownloaded);
    // Completed and skipped videos end in the same factory method; its last argument tells them
    // apart, true here and false for a skip.
    On<Ads::RewardedAdCompletedSignal>([this](const Ads::RewardedAdCompletedSignal& s) {
        ForEachFactory([&](Factory& f) { Track(f.RewardedVideoShowCompleted(0, s.Placement, true)); });
    });
    On<Ads::RewardedSkippedSignal>([this](const Ads::RewardedSkippedSignal& s) {
        ForEachFactory([&](Factory& f) { Track(f.RewardedVideoShowCompleted(0, s.Placement, false)); });
    });
    OnMoment<Ads::AppOpenFullScreenContentOpenedSignal>(&Factory::AppOpenFullScreenContentOpened);
    OnMoment<Ads::AppOpenFullScreenContentFailedSignal>(&Factory::AppOpenFullScreenContentFailed);
    OnMoment<Ads::AppOpenFullScreenContentClosedSignal>(&Factory::AppOpenFullScreenContentClosed);
    OnMoment<Ads::AppOpenLoadedSignal>(&Factory::AppOpenLoaded);
    OnMoment<Ads::AppOpenLoadFailedSignal>(&Factory::AppOpenLoadFailed);
    OnMoment<Ads::AppOpenEligibleSignal>(&Factory::AppOpenEligible);
    OnMoment<Ads::AppOpenCalledSignal>(&Factory::AppOpenCalled);
    // Received and ignored.
    On<Tarnwell::Scripts::UIModule::PopupShowedSignal>([] {});
    // Failed unlock attempts are tracked as well, with the flag carrying the outcome.
    On<SkerrinUnlockBuildingSignal>([this](const SkerrinUnlockBuildingSignal& s) {
        ForEachFactory([&](Factory& f) { Track(f.BuildingUnlock(s.IsUnlockSuccess)); });
    });
    // The stored records arrive after start-up: days played then follows the
    // player's real first-open date instead of the one made for a fresh record.
    On<Tarnwell::Scripts::Utilities::UserDataLoadedSignal>([this] { WriteDaysPlayed(); });

    // Gives the property a value at once from the record at hand; the handler above writes it
    // again when the stored records arrive.
    WriteDaysPlayed();
}

void SkerrinAnalyticHandler::Dispose() {
    // The shared pointer keeps the bus alive until this point, whatever order the other owners go
    // in.
    for (const auto& token : subscriptions_) signalBus_->TryUnsubscribe(token);
    subscriptions_.clear();
}

// Counts calendar days, since both times are cut to their date first: a first open on Monday at
// 23:50 and a start on Tuesday at 00:10 give 1, and two starts on one day give 0. A clock set back
// before the first-open date gives a negative number.
void SkerrinAnalyticHandler::WriteDaysPlayed() {
    const Engine::DateTime firstOpen = dailyRewardController_.GetFirstTimeOpenedDate().Date();
    const Engine::DateTime today = Engine::DateTime::Now().Date();
    const auto days = static_cast<std::int32_t>(std::trunc((today - firstOpen).TotalDays()));
    ForEachFactory([&](Factory& f) { SetProperty(f.DaysPlayedProperty(), AnalyticValue(days)); });
}

std::int32_t SkerrinAnalyticHandler::CurrentLevel() { return levelDataController_.GetCurrentLevelData()->Level; }

void SkerrinAnalyticHandler::SetProperty(const std::string& name, AnalyticValue value) {
    analyticServices_.UserProperties().Set(name, std::move(value));
}

void SkerrinAnalyticHandler::Track(const EventPtr& trackedEvent) {
    // Runs after the caller has set its own properties and before the filter below, so the refresh
    // happens even for an event that is then dropped.
    ForEachFactory([](Factory& f) { f.ForceUpdateAllProperties(); });
    const auto* custom = dynamic_cast<const ::Core::AnalyticServices::CommonEvents::CustomEvent*>(trackedEvent.get());
    // Only a CustomEvent can be dropped; for other event types the cast gives null and they go on
    // to the service.
    if (custom != nullptr && custom->EventName.empty()) return;
    analyticServices_.Track(trackedEvent);
}

}  // namespace Velmora::Skerrin::Skerrin::Services
