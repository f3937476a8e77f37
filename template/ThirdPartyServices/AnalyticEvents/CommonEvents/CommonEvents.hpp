/*
 * Holds one small record class per analytics moment. BaseAnalyticEventFactory builds most of them
 * through their constructors and returns them as shared event pointers; the fields can then be
 * read through the list that TAPPEL_FIELDS declares. A new parameter therefore takes three
 * matching changes: the field, the constructor and the macro list. The records share no state and
 * check nothing, so values go out just as the caller gave them.
 */
#pragma once
// The template's common analytics records: what BaseAnalyticEventFactory
// sends for each game and ad moment unless a publisher's factory sends its
// own. A record goes out under the snake-case form of its class name, with one
// parameter per field, in field order, named by the snake-case form of the
// field name: `timeSpent` as time_spent, lower-case names as they stand.
//
// The ad records' placement field is spelt `placememt`, and that spelling is
// the parameter name the analytics back-ends have always received: do not
// correct it.
//
// Fields are set once by the constructor (parameters in field order) and
// never changed.
#include <cstdint>
#include <string>

#include "engine/Reflection/FieldList.hpp"
#include "services/Core/AnalyticServices/Data/IEvent.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::CommonEvents {

using Core::AnalyticServices::Data::IEvent;

// Interstitial ads.

class InterstitialAdEligible : public IEvent {
public:
    // The parameter hides the field of the same name: the outer placememt is the field, the one
    // inside std::move is the parameter. Taking the string by value and moving it spares a second
    // copy, and explicit stops a bare string from turning into a record unasked.
    explicit InterstitialAdEligible(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    // Names the class first and then its fields; a field left out here would be stored in the
    // record but missing from the listed parameters.
    TAPPEL_FIELDS(InterstitialAdEligible, TAPPEL_FIELD(placememt))
};

class InterstitialAdDisplayed : public IEvent {
public:
    // InterstitialAdDisplayed("shop", 5) goes out as interstitial_ad_displayed with placememt shop
    // and level 5.
    InterstitialAdDisplayed(std::string placememt, std::int32_t level)
        : placememt(std::move(placememt)), level(level) {}
    std::string placememt;
    std::int32_t level;
    TAPPEL_FIELDS(InterstitialAdDisplayed, TAPPEL_FIELD(placememt), TAPPEL_FIELD(level))
};

class InterstitialAdClosed : public IEvent {
public:
    explicit InterstitialAdClosed(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(InterstitialAdClosed, TAPPEL_FIELD(placememt))
};

// Tells that showing failed but not why: there is no field for a message, so the factory drops the
// one it is given.
class InterstitialAdDisplayedFailed : public IEvent {
public:
    explicit InterstitialAdDisplayedFailed(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(InterstitialAdDisplayedFailed, TAPPEL_FIELD(placememt))
};

class InterstitialAdClicked : public IEvent {
public:
    explicit InterstitialAdClicked(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(InterstitialAdClicked, TAPPEL_FIELD(placememt))
};

class InterstitialAdDownloaded : public IEvent {
public:
    explicit InterstitialAdDownloaded(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(InterstitialAdDownloaded, TAPPEL_FIELD(placememt))
};

class InterstitialAdCalled : public IEvent {
public:
    explicit InterstitialAdCalled(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(InterstitialAdCalled, TAPPEL_FIELD(placememt))
};

// Built by no factory operation.
class InterstitialAdLoadFailed : public IEvent {
public:
    explicit InterstitialAdLoadFailed(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(InterstitialAdLoadFailed, TAPPEL_FIELD(placememt))
};

// Rewarded ads.

class RewardedAdEligible : public IEvent {
public:
    explicit RewardedAdEligible(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(RewardedAdEligible, TAPPEL_FIELD(placememt))
};

class RewardedAdOffer : public IEvent {
public:
    explicit RewardedAdOffer(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(RewardedAdOffer, TAPPEL_FIELD(placememt))
};

// Built when a rewarded video has been downloaded. Renaming the class to match
// InterstitialAdDownloaded would change the event name from rewarded_ad_loaded.
class RewardedAdLoaded : public IEvent {
public:
    explicit RewardedAdLoaded(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(RewardedAdLoaded, TAPPEL_FIELD(placememt))
};

class RewardedAdCalled : public IEvent {
public:
    explicit RewardedAdCalled(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(RewardedAdCalled, TAPPEL_FIELD(placememt))
};

class RewardedAdDisplayed : public IEvent {
public:
    RewardedAdDisplayed(std::string placememt, std::int32_t level) : placememt(std::move(placememt)), level(level) {}
    std::string placememt;
    std::int32_t level;
    TAPPEL_FIELDS(RewardedAdDisplayed, TAPPEL_FIELD(placememt), TAPPEL_FIELD(level))
};

// This record and RewardedSkipped are the two outcomes of RewardedVideoShowCompleted, so one call
// yields one of them, not both.
class RewardedAdCompleted : public IEvent {
public:
    explicit RewardedAdCompleted(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(RewardedAdCompleted, TAPPEL_FIELD(placememt))
};

// Goes out as rewarded_skipped, without the ad part, so a filter on names starting with
// rewarded_ad misses it.
class RewardedSkipped : public IEvent {
public:
    explicit RewardedSkipped(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(RewardedSkipped, TAPPEL_FIELD(placememt))
};

// Built by no factory operation.
class RewardedAdLoadFailed : public IEvent {
public:
    explicit RewardedAdLoadFailed(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(RewardedAdLoadFailed, TAPPEL_FIELD(placememt))
};

// Built by no factory operation.
class RewardedAdLoadClicked : public IEvent {
public:
    explicit RewardedAdLoadClicked(std::string placememt) : placememt(std::move(placememt)) {}
    std::string placememt;
    TAPPEL_FIELDS(RewardedAdLoadClicked, TAPPEL_FIELD(placememt))
};

// App-open ads: no parameters.

class AppOpenCalled : public IEvent {};
// These classes are empty, so the type is all that tells one from another: AppOpenEligible goes
// out as app_open_eligible, and renaming the class renames the event.
class AppOpenEligible : public IEvent {};
class AppOpenLoadFailed : public IEvent {};
class AppOpenLoaded : public IEvent {};
class AppOpenFullScreenContentClosed : public IEvent {};
class AppOpenFullScreenContentFailed : public IEvent {};
class AppOpenFullScreenContentOpened : public IEvent {};

// Levels.

class LevelStart : public IEvent {
public:
    // LevelStart(3, 250) goes out as level 3 and gold 250. Both are int32, so swapped arguments
    // would still compile.
    LevelStart(std::int32_t level, std::int32_t gold) : level(level), gold(gold) {}
    std::int32_t level;
    std::int32_t gold;
    TAPPEL_FIELDS(LevelStart, TAPPEL_FIELD(level), TAPPEL_FIELD(gold))
};

class LevelWin : public IEvent {
public:
    // The unit of timeSpent is not fixed here; wins, losses and skips can be compared only if
    // callers use the same one for all.
    LevelWin(std::int32_t level, std::int32_t timeSpent) : level(level), timeSpent(timeSpent) {}
    std::int32_t level;
    std::int32_t timeSpent;
    TAPPEL_FIELDS(LevelWin, TAPPEL_FIELD(level), TAPPEL_FIELD(timeSpent))
};

// Has the same fields as LevelWin but stays a class of its own, because the class name is what
// tells a loss from a win in the event sent.
class LevelLose : public IEvent {
public:
    LevelLose(std::int32_t level, std::int32_t timeSpent) : level(level), timeSpent(timeSpent) {}
    std::int32_t level;
    std::int32_t timeSpent;
    TAPPEL_FIELDS(LevelLose, TAPPEL_FIELD(level), TAPPEL_FIELD(timeSpent))
};

// Matches LevelWin field for field and goes out as first_win, so it does not replace the level_win
// event.
class FirstWin : public IEvent {
public:
    FirstWin(std::int32_t level, std::int32_t timeSpent) : level(level), timeSpent(timeSpent) {}
    std::int32_t level;
    std::int32_t timeSpent;
    TAPPEL_FIELDS(FirstWin, TAPPEL_FIELD(level), TAPPEL_FIELD(timeSpent))
};

class LevelSkipped : public IEvent {
public:
    LevelSkipped(std::int32_t level, std::int32_t timeSpent) : level(level), timeSpent(timeSpent) {}
    std::int32_t level;
    std::int32_t timeSpent;
    TAPPEL_FIELDS(LevelSkipped, TAPPEL_FIELD(level), TAPPEL_FIELD(timeSpent))
};

// Currencies.

class EarnVirtualCurrency : public IEvent {
public:
    // EarnVirtualCurrency("gold", 50, "chest") goes out as virtual_currency_name gold, value 50
    // and source chest.
    EarnVirtualCurrency(std::string virtualCurrencyName, std::int64_t value, std::string source)
        : virtualCurrencyName(std::move(virtualCurrencyName)), value(value), source(std::move(source)) {}
    std::string virtualCurrencyName;
    // 64 bits wide, so amounts past 2,147,483,647, the limit of the int32 gold in LevelStart,
    // still fit.
    std::int64_t value;
    std::string source;
    TAPPEL_FIELDS(EarnVirtualCurrency, TAPPEL_FIELD(virtualCurrencyName), TAPPEL_FIELD(value), TAPPEL_FIELD(source))
};

// Differs from earning in its last field, item_name in place of source. The amount is not negated:
// spending 30, passed as 30, goes out as 30, and the event name alone gives the direction.
class SpendVirtualCurrency : public IEvent {
public:
    SpendVirtualCurrency(std::string virtualCurrencyName, std::int64_t value, std::string itemName)
        : virtualCurrencyName(std::move(virtualCurrencyName)), value(value), itemName(std::move(itemName)) {}
    std::string virtualCurrencyName;
    std::int64_t value;
    std::string itemName;
    TAPPEL_FIELDS(SpendVirtualCurrency, TAPPEL_FIELD(virtualCurrencyName), TAPPEL_FIELD(value),
                  TAPPEL_FIELD(itemName))
};

// Tutorials and buildings.

class TutorialCompletion : public IEvent {
public:
    // A failed tutorial uses this same event: TutorialCompletion(false, "intro") goes out with
    // success false and tutorial_id intro.
    TutorialCompletion(bool success, std::string tutorialId) : success(success), tutorialId(std::move(tutorialId)) {}
    bool success;
    std::string tutorialId;
    TAPPEL_FIELDS(TutorialCompletion, TAPPEL_FIELD(success), TAPPEL_FIELD(tutorialId))
};

// Tells whether an unlock succeeded but not which building it was, as there is no field for an id.
class BuildingUnlock : public IEvent {
public:
    // Without explicit, a number or a pointer could turn into this record by itself, as both
    // convert to bool.
    explicit BuildingUnlock(bool success) : success(success) {}
    bool success;
    TAPPEL_FIELDS(BuildingUnlock, TAPPEL_FIELD(success))
};

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::CommonEvents
