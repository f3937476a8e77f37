/*
 * Turns game and ad moments into new analytics records, and ad-revenue signals into a tracked
 * custom event. The two paths are separate: the moment methods just build a record and return it
 * to their caller, while OnAdRevenue is run by the signal bus and calls the analytics service
 * itself. The subscription made in the constructor and ended in the destructor bounds that second
 * path. The two customization configs are the state that can change after construction, and
 * OrEmpty keeps them non-null.
 */
#include "template/ThirdPartyServices/AnalyticEvents/BaseAnalyticEventFactory.hpp"

#include "engine/Console/Console.hpp"
#include "services/Core/AnalyticServices/CommonEvents/CommonEvents.hpp"
#include "template/ThirdPartyServices/AnalyticEvents/CommonEvents/CommonEvents.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents {

namespace Records = CommonEvents;
using Core::AnalyticServices::Data::AnalyticDictionary;
using Core::AnalyticServices::Data::AnalyticsEventCustomizationConfig;

namespace {

// What the handler drops: a moment that sends nothing by default.
EventPtr Unnamed() { return std::make_shared<Core::AnalyticServices::CommonEvents::CustomEvent>(); }

// A null pointer becomes a new empty config; a set one passes through as the same object. The
// fallback is made on each call, so the two configs do not end up sharing one default.
CustomizationConfigPtr OrEmpty(CustomizationConfigPtr config) {
    return config ? std::move(config) : std::make_shared<AnalyticsEventCustomizationConfig>();
}

}  // namespace

// The analytics service is held as a plain pointer and not owned, so it must outlive the factory.
// The bus is shared and must not be null, as the body uses it at once.
BaseAnalyticEventFactory::BaseAnalyticEventFactory(std::shared_ptr<Engine::DI::SignalBus> signalBus,
                                                   Core::AnalyticServices::IAnalyticServices& analyticServices)
    : appsFlyerConfig_(std::make_shared<AnalyticsEventCustomizationConfig>()),
      fireBaseConfig_(std::make_shared<AnalyticsEventCustomizationConfig>()),
      evenName_("ad_impression"),
      signalBus_(std::move(signalBus)),
      analyticServices_(&analyticServices) {
    // Subscribes through the member because the parameter has been moved from and is null by now.
    // The lambda holds a raw this, so the factory must stay at one address and keep the token for
    // its destructor.
    adRevenueToken_ = signalBus_->Subscribe<Core::AnalyticServices::Signal::AdRevenueSignal>(
        [this](const Core::AnalyticServices::Signal::AdRevenueSignal& signal) { OnAdRevenue(signal); });
}

// Removes the lambda while the object it points to still exists; a later signal would otherwise
// call into a destroyed factory. The factory's own share of the bus keeps it alive up to this
// point.
BaseAnalyticEventFactory::~BaseAnalyticEventFactory() { signalBus_->TryUnsubscribe(adRevenueToken_); }

void BaseAnalyticEventFactory::OnAdRevenue(const Core::AnalyticServices::Signal::AdRevenueSignal& signal) {
    const auto& revenue = signal.AdsRevenueEvent;
    // A signal without a record is logged and dropped, since the reads below would dereference
    // null.
    if (!revenue) {
        Engine::Console::LogError("AdRevenueSignal carries no ad-revenue record; no " + EvenName() + " is sent");
        return;
    }
    AnalyticDictionary properties;
    // Keys and source fields differ in wording, so pair them with care: ad_platform takes the
    // revenue source id, while ad_source takes the ad network.
    properties.Add("ad_platform", revenue->AdsRevenueSourceId);
    properties.Add("ad_source", revenue->AdNetwork);
    properties.Add("ad_unit_name", revenue->AdUnit);
    properties.Add("ad_format", revenue->AdFormat);
    properties.Add("placement", revenue->Placement);
    properties.Add("currency", revenue->Currency);
    // The amount goes out as it came, with no conversion: 0.02 with currency USD is sent as value
    // 0.02 and currency USD.
    properties.Add("value", revenue->Revenue);
    // EvenName() is virtual and asked at each signal, so a publisher's override changes both the
    // name sent here and the name in the error above.
    analyticServices_->Track(
        std::make_shared<Core::AnalyticServices::CommonEvents::CustomEvent>(EvenName(), std::move(properties)));
}

// Replaces the whole config and merges nothing from the earlier one; a caller that already fetched
// that pointer goes on holding the old config.
void BaseAnalyticEventFactory::SetAppsFlyerAnalyticsEventCustomizationConfig(CustomizationConfigPtr config) {
    appsFlyerConfig_ = OrEmpty(std::move(config));
}

void BaseAnalyticEventFactory::SetFireBaseAnalyticsEventCustomizationConfig(CustomizationConfigPtr config) {
    fireBaseConfig_ = OrEmpty(std::move(config));
}

EventPtr BaseAnalyticEventFactory::InterstitialEligible(const std::string& place) {
    return std::make_shared<Records::InterstitialAdEligible>(place);
}

// The arguments change places: InterstitialShow(5, "shop") builds a record with placememt "shop"
// and level 5.
EventPtr BaseAnalyticEventFactory::InterstitialShow(std::int32_t level, const std::string& place) {
    return std::make_shared<Records::InterstitialAdDisplayed>(place, level);
}

// The level is dropped, as the closed record has a placement field alone.
EventPtr BaseAnalyticEventFactory::InterstitialShowCompleted(std::int32_t, const std::string& place) {
    return std::make_shared<Records::InterstitialAdClosed>(place);
}

EventPtr BaseAnalyticEventFactory::InterstitialShowFail(const std::string& place, const std::string&) {
    return std::make_shared<Records::InterstitialAdDisplayedFailed>(place);
}

EventPtr BaseAnalyticEventFactory::InterstitialClick(const std::string& place) {
    return std::make_shared<Records::InterstitialAdClicked>(place);
}

EventPtr BaseAnalyticEventFactory::InterstitialDownloaded(const std::string& place) {
    return std::make_shared<Records::InterstitialAdDownloaded>(place);
}

EventPtr BaseAnalyticEventFactory::InterstitialCalled(const std::string& place) {
    return std::make_shared<Records::InterstitialAdCalled>(place);
}

EventPtr BaseAnalyticEventFactory::RewardedInterstitialAdDisplayed(std::int32_t, const std::string&) {
    return Unnamed();
}

EventPtr BaseAnalyticEventFactory::RewardedVideoEligible(const std::string& place) {
    return std::make_shared<Records::RewardedAdEligible>(place);
}

EventPtr BaseAnalyticEventFactory::RewardedVideoOffer(const std::string& place) {
    return std::make_shared<Records::RewardedAdOffer>(place);
}

EventPtr BaseAnalyticEventFactory::RewardedVideoDownloaded(const std::string& place) {
    return std::make_shared<Records::RewardedAdLoaded>(place);
}

EventPtr BaseAnalyticEventFactory::RewardedVideoCalled(const std::string& place) {
    return std::make_shared<Records::RewardedAdCalled>(place);
}

EventPtr BaseAnalyticEventFactory::RewardedVideoShow(std::int32_t level, const std::string& place) {
    return std::make_shared<Records::RewardedAdDisplayed>(place, level);
}

EventPtr BaseAnalyticEventFactory::RewardedVideoShowCompleted(std::int32_t, const std::string& place,
                                                              bool isRewarded) {
    // The flag alone decides which record is built; the level is ignored in both cases.
    if (isRewarded) return std::make_shared<Records::RewardedAdCompleted>(place);
    return std::make_shared<Records::RewardedSkipped>(place);
}

EventPtr BaseAnalyticEventFactory::RewardedVideoClick(const std::string&) { return Unnamed(); }

EventPtr BaseAnalyticEventFactory::RewardedVideoShowFail(const std::string&, const std::string&) {
    return Unnamed();
}

EventPtr BaseAnalyticEventFactory::AppOpenCalled() { return std::make_shared<Records::AppOpenCalled>(); }

EventPtr BaseAnalyticEventFactory::AppOpenEligible() { return std::make_shared<Records::AppOpenEligible>(); }

EventPtr BaseAnalyticEventFactory::AppOpenLoadFailed() { return std::make_shared<Records::AppOpenLoadFailed>(); }

EventPtr BaseAnalyticEventFactory::AppOpenLoaded() { return std::make_shared<Records::AppOpenLoaded>(); }

EventPtr BaseAnalyticEventFactory::AppOpenFullScreenContentClosed() {
    return std::make_shared<Records::AppOpenFullScreenContentClosed>();
}

EventPtr BaseAnalyticEventFactory::AppOpenFullScreenContentFailed() {
    return std::make_shared<Records::AppOpenFullScreenContentFailed>();
}

EventPtr BaseAnalyticEventFactory::AppOpenFullScreenContentOpened() {
    return std::make_shared<Records::AppOpenFullScreenContentOpened>();
}

EventPtr BaseAnalyticEventFactory::LevelStart(std::int32_t level, std::int32_t gold) {
    return std::make_shared<Records::LevelStart>(level, gold);
}

// Both kept numbers are int32, so swapping them would compile unnoticed. LevelWin(7, 42, 3) gives
// level 7 and time_spent 42; the win count 3 is dropped.
EventPtr BaseAnalyticEventFactory::LevelWin(std::int32_t level, std::int32_t timeSpent, std::int32_t) {
    return std::make_shared<Records::LevelWin>(level, timeSpent);
}

EventPtr BaseAnalyticEventFactory::LevelLose(std::int32_t level, std::int32_t timeSpent, std::int32_t) {
    return std::make_shared<Records::LevelLose>(level, timeSpent);
}

// Does not check that the win really is the first; that decision lies with the caller.
EventPtr BaseAnalyticEventFactory::FirstWin(std::int32_t level, std::int32_t timeSpent) {
    return std::make_shared<Records::FirstWin>(level, timeSpent);
}

EventPtr BaseAnalyticEventFactory::LevelSkipped(std::int32_t level, std::int32_t timeSpent) {
    return std::make_shared<Records::LevelSkipped>(level, timeSpent);
}

// The name, amount and source are passed on as they stand, with no check for a negative value or
// an empty name.
EventPtr BaseAnalyticEventFactory::EarnVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                                       const std::string& source) {
    return std::make_shared<Records::EarnVirtualCurrency>(virtualCurrencyName, value, source);
}

EventPtr BaseAnalyticEventFactory::SpendVirtualCurrency(const std::string& virtualCurrencyName, std::int64_t value,
                                                        const std::string& itemName) {
    return std::make_shared<Records::SpendVirtualCurrency>(virtualCurrencyName, value, itemName);
}

EventPtr BaseAnalyticEventFactory::TutorialCompletion(bool success, const std::string& tutorialId) {
    return std::make_shared<Records::TutorialCompletion>(success, tutorialId);
}

EventPtr BaseAnalyticEventFactory::BuildingUnlock(bool success) {
    return std::make_shared<Records::BuildingUnlock>(success);
}

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents
