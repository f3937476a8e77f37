/*
 * Defines small value classes on top of IEvent, each holding the data of one analytics moment in
 * public fields. A constructor takes the values, and the TAPPEL_FIELDS line lists the same fields
 * for reflection. That list is written by hand, so adding, renaming or reordering a field means
 * changing the member, the constructor and the list together. The classes share no state and do
 * not refer to one another.
 */
#pragma once
// The Quibb publisher's analytics records. A record goes out under the
// snake-case form of its class name, with one parameter per field in field
// order, named by the snake-case form of the field name (Placement as
// placement, Level as level). No factory of this build sends them.
//
// Fields are set once by the constructor (parameters in field order) and
// never changed.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Reflection/FieldList.hpp"
#include "services/Core/AnalyticServices/Data/IEvent.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::Quibb {

using Core::AnalyticServices::Data::IEvent;

class AdInterClick : public IEvent {
public:
    // Field and parameter share a name: the outer Placement is the field, the inner one the
    // parameter. Code added to the constructor body would see the moved-from parameter, so it
    // would have to write this->Placement. The same holds for the other string records.
    explicit AdInterClick(std::string Placement) : Placement(std::move(Placement)) {}
    std::string Placement;
    TAPPEL_FIELDS(AdInterClick, TAPPEL_FIELD(Placement))
};

class AdInterFail : public IEvent {
public:
    // The name is a single lower-case word, so its snake-case form is errormsg too, not error_msg.
    explicit AdInterFail(std::string errormsg) : errormsg(std::move(errormsg)) {}
    std::string errormsg;
    TAPPEL_FIELDS(AdInterFail, TAPPEL_FIELD(errormsg))
};

class AdInterLoad : public IEvent {
public:
    explicit AdInterLoad(std::string Placement) : Placement(std::move(Placement)) {}
    std::string Placement;
    TAPPEL_FIELDS(AdInterLoad, TAPPEL_FIELD(Placement))
};

// Has no data, hence no constructor and no field list; the class itself is the whole message.
// AdsRewardedLoaded works the same way.
class AdInterRequest : public IEvent {};

class AdInterShow : public IEvent {
public:
    explicit AdInterShow(std::string Placement) : Placement(std::move(Placement)) {}
    std::string Placement;
    TAPPEL_FIELDS(AdInterShow, TAPPEL_FIELD(Placement))
};

class AdsRewardClick : public IEvent {
public:
    explicit AdsRewardClick(std::string Placement) : Placement(std::move(Placement)) {}
    std::string Placement;
    TAPPEL_FIELDS(AdsRewardClick, TAPPEL_FIELD(Placement))
};

class AdsRewardComplete : public IEvent {
public:
    explicit AdsRewardComplete(std::string Placement) : Placement(std::move(Placement)) {}
    std::string Placement;
    TAPPEL_FIELDS(AdsRewardComplete, TAPPEL_FIELD(Placement))
};

class AdsRewardedLoaded : public IEvent {};

class AdsRewardFail : public IEvent {
public:
    // Both arguments are strings, so a call with placement and message swapped still compiles;
    // keep to the field order.
    AdsRewardFail(std::string Placement, std::string Message)
        : Placement(std::move(Placement)), Message(std::move(Message)) {}
    std::string Placement;
    std::string Message;
    TAPPEL_FIELDS(AdsRewardFail, TAPPEL_FIELD(Placement), TAPPEL_FIELD(Message))
};

class AdsRewardOffer : public IEvent {
public:
    explicit AdsRewardOffer(std::string Placement) : Placement(std::move(Placement)) {}
    std::string Placement;
    TAPPEL_FIELDS(AdsRewardOffer, TAPPEL_FIELD(Placement))
};

class AdsRewardShow : public IEvent {
public:
    explicit AdsRewardShow(std::string Placement) : Placement(std::move(Placement)) {}
    std::string Placement;
    TAPPEL_FIELDS(AdsRewardShow, TAPPEL_FIELD(Placement))
};

class ButtonClick : public IEvent {
public:
    ButtonClick(std::string screen_name, std::string name)
        : screen_name(std::move(screen_name)), name(std::move(name)) {}
    std::string screen_name;
    std::string name;
    TAPPEL_FIELDS(ButtonClick, TAPPEL_FIELD(screen_name), TAPPEL_FIELD(name))
};

class InterstitialAdsSuccess : public IEvent {
public:
    explicit InterstitialAdsSuccess(std::string placement) : placement(std::move(placement)) {}
    std::string placement;
    TAPPEL_FIELDS(InterstitialAdsSuccess, TAPPEL_FIELD(placement))
};

class LevelFailed : public IEvent {
public:
    // Level comes first, and the compiler cannot catch a swap of two integers: LevelFailed(3, 40)
    // means level 3 with a time of 40. LevelPassed takes the same order.
    LevelFailed(std::int32_t level, std::int32_t time_spent) : level(level), time_spent(time_spent) {}
    std::int32_t level = 0;
    std::int32_t time_spent = 0;
    TAPPEL_FIELDS(LevelFailed, TAPPEL_FIELD(level), TAPPEL_FIELD(time_spent))
};

class LevelPassed : public IEvent {
public:
    LevelPassed(std::int32_t level, std::int32_t time_spent) : level(level), time_spent(time_spent) {}
    std::int32_t level = 0;
    std::int32_t time_spent = 0;
    TAPPEL_FIELDS(LevelPassed, TAPPEL_FIELD(level), TAPPEL_FIELD(time_spent))
};

class LevelSkipped : public IEvent {
public:
    // The duration field is Time here but time_spent in LevelFailed and LevelPassed, so its
    // parameter goes out as time rather than time_spent.
    LevelSkipped(std::int32_t Level, std::int32_t Time) : Level(Level), Time(Time) {}
    std::int32_t Level = 0;
    std::int32_t Time = 0;
    TAPPEL_FIELDS(LevelSkipped, TAPPEL_FIELD(Level), TAPPEL_FIELD(Time))
};

class LevelStart : public IEvent {
public:
    // Integers and bools convert into each other, so swapped arguments compile: LevelStart(true,
    // 5) would give level 1 with restart true.
    LevelStart(std::int32_t level, bool restart) : level(level), restart(restart) {}
    std::int32_t level = 0;
    bool restart = false;
    TAPPEL_FIELDS(LevelStart, TAPPEL_FIELD(level), TAPPEL_FIELD(restart))
};

// Despite its name the record is not tied to success: result takes whatever text the caller
// passes. The Pelvo class of this name is built with "success" or "skip".
class RewardedAdsSuccess : public IEvent {
public:
    RewardedAdsSuccess(std::string placement, std::string result)
        : placement(std::move(placement)), result(std::move(result)) {}
    std::string placement;
    std::string result;
    TAPPEL_FIELDS(RewardedAdsSuccess, TAPPEL_FIELD(placement), TAPPEL_FIELD(result))
};

class ShowInterstitialAds : public IEvent {
public:
    // The connection flag is a snapshot passed in by the caller; the record asks no service
    // itself.
    ShowInterstitialAds(bool internet_available, std::string placement)
        : internet_available(internet_available), placement(std::move(placement)) {}
    bool internet_available = false;
    std::string placement;
    TAPPEL_FIELDS(ShowInterstitialAds, TAPPEL_FIELD(internet_available), TAPPEL_FIELD(placement))
};

class ShowRewardedAds : public IEvent {
public:
    ShowRewardedAds(bool internet_available, std::string placement)
        : internet_available(internet_available), placement(std::move(placement)) {}
    bool internet_available = false;
    std::string placement;
    TAPPEL_FIELDS(ShowRewardedAds, TAPPEL_FIELD(internet_available), TAPPEL_FIELD(placement))
};

// Has the same two fields as ButtonClick, so only the class tells an appearance from a click.
class UIAppear : public IEvent {
public:
    UIAppear(std::string screen_name, std::string name)
        : screen_name(std::move(screen_name)), name(std::move(name)) {}
    std::string screen_name;
    std::string name;
    TAPPEL_FIELDS(UIAppear, TAPPEL_FIELD(screen_name), TAPPEL_FIELD(name))
};

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::Quibb
