/*
 * Defines plain data records, each derived from IEvent and holding its values in public fields. A
 * constructor fills the fields, and the TAPPEL_FIELDS list closing the class names them in the
 * order they are sent. Records without data have neither a constructor nor a list. Class and field
 * names are part of what goes out, so renaming either changes the analytics data as well as the
 * code. RegisterOSTRAEventsTypes enters the classes in the reflection registry.
 */
#pragma once
// The OSTRA publisher's analytics records. A record goes out under the
// snake-case form of its class name, with one parameter per field in field
// order, named by the snake-case form of the field name (IsSuccess as
// is_success, TimeSpent as time_spent, Level as level). No OSTRA factory is
// built; the Pelvo factory borrows LevelSkipped, AdsRewardedCalled,
// AdsRewardedDownloaded, AdsRewardEligible and AdsRewardOffer.
//
// Fields are set once by the constructor (parameters in field order) and
// never changed.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Reflection/FieldList.hpp"
#include "services/Core/AnalyticServices/Data/IEvent.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::OSTRA {

using Core::AnalyticServices::Data::IEvent;

class BuildingUnlock : public IEvent {
public:
    // explicit stops a bare bool from converting to an event unnoticed. In IsSuccess(IsSuccess)
    // the outer name is the field and the inner one is the parameter, which hides the field.
    explicit BuildingUnlock(bool IsSuccess) : IsSuccess(IsSuccess) {}
    bool IsSuccess = false;
    TAPPEL_FIELDS(BuildingUnlock, TAPPEL_FIELD(IsSuccess))
};

class EarnVirtualCurrency : public IEvent {
public:
    // Strings are taken by value and moved into the fields, so a temporary passed by the caller is
    // not copied. Inside std::move the name means the parameter, not the field.
    EarnVirtualCurrency(std::string VirtualCurrencyName, std::int64_t Value, std::string Source)
        : VirtualCurrencyName(std::move(VirtualCurrencyName)), Value(Value), Source(std::move(Source)) {}
    std::string VirtualCurrencyName;
    // 64 bits wide, as is the value parameter of IAnalyticEventFactory::EarnVirtualCurrency, so an
    // amount above 2147483647 is kept whole.
    std::int64_t Value = 0;
    std::string Source;
    // The parameters go out as virtual_currency_name, value and source, in that order.
    TAPPEL_FIELDS(EarnVirtualCurrency, TAPPEL_FIELD(VirtualCurrencyName), TAPPEL_FIELD(Value), TAPPEL_FIELD(Source))
};

class LevelComplete : public IEvent {
public:
    // Both parameters have the same type, so swapped arguments compile. LevelComplete(12, 90)
    // reports level 12 and time_spent 90; LevelComplete(90, 12) reports the reverse.
    LevelComplete(std::int32_t Level, std::int32_t TimeSpent) : Level(Level), TimeSpent(TimeSpent) {}
    std::int32_t Level = 0;
    std::int32_t TimeSpent = 0;
    TAPPEL_FIELDS(LevelComplete, TAPPEL_FIELD(Level), TAPPEL_FIELD(TimeSpent))
};

// Has the same fields as LevelComplete, so only the event name, level_achieved against
// level_complete, tells the two apart once sent.
class LevelAchieved : public IEvent {
public:
    LevelAchieved(std::int32_t Level, std::int32_t TimeSpent) : Level(Level), TimeSpent(TimeSpent) {}
    std::int32_t Level = 0;
    std::int32_t TimeSpent = 0;
    TAPPEL_FIELDS(LevelAchieved, TAPPEL_FIELD(Level), TAPPEL_FIELD(TimeSpent))
};

class LevelFail : public IEvent {
public:
    LevelFail(std::int32_t Level, std::int32_t TimeCount) : Level(Level), TimeCount(TimeCount) {}
    std::int32_t Level = 0;
    // Sent as time_count, while LevelComplete and LevelAchieved send time_spent. Aligning the
    // field names would change the parameter.
    std::int32_t TimeCount = 0;
    TAPPEL_FIELDS(LevelFail, TAPPEL_FIELD(Level), TAPPEL_FIELD(TimeCount))
};

class LevelSkipped : public IEvent {
public:
    LevelSkipped(std::int32_t Level, std::int32_t Time) : Level(Level), Time(Time) {}
    std::int32_t Level = 0;
    // Sent as plain time, a different parameter from time_spent and time_count above.
    std::int32_t Time = 0;
    TAPPEL_FIELDS(LevelSkipped, TAPPEL_FIELD(Level), TAPPEL_FIELD(Time))
};

class LevelStart : public IEvent {
public:
    LevelStart(std::int32_t Level, std::int32_t Gold) : Level(Level), Gold(Gold) {}
    std::int32_t Level = 0;
    std::int32_t Gold = 0;
    TAPPEL_FIELDS(LevelStart, TAPPEL_FIELD(Level), TAPPEL_FIELD(Gold))
};

class SpendVirtualCurrency : public IEvent {
public:
    SpendVirtualCurrency(std::string VirtualCurrencyName, std::int64_t Value, std::string ItemName)
        : VirtualCurrencyName(std::move(VirtualCurrencyName)), Value(Value), ItemName(std::move(ItemName)) {}
    std::string VirtualCurrencyName;
    std::int64_t Value = 0;
    // Sent as item_name; the third parameter of EarnVirtualCurrency is source instead.
    std::string ItemName;
    TAPPEL_FIELDS(SpendVirtualCurrency, TAPPEL_FIELD(VirtualCurrencyName),
                  TAPPEL_FIELD(Value), TAPPEL_FIELD(ItemName))
};

// With no fields, it goes out as ad_inter_called without parameters. The implicit default
// constructor is enough to build it.
class AdInterCalled : public IEvent {};

class AdInterClick : public IEvent {
public:
    explicit AdInterClick(std::string Placement) : Placement(std::move(Placement)) {}
    std::string Placement;
    TAPPEL_FIELDS(AdInterClick, TAPPEL_FIELD(Placement))
};

class AdInterDownloaded : public IEvent {};

class AdInterFail : public IEvent {
public:
    explicit AdInterFail(std::string errormsg) : errormsg(std::move(errormsg)) {}
    // Already in lower case, so it is sent as errormsg. Spelling it ErrorMsg would send error_msg.
    // Unlike AdsRewardFail, this record carries no placement.
    std::string errormsg;
    TAPPEL_FIELDS(AdInterFail, TAPPEL_FIELD(errormsg))
};

class AdInterLoad : public IEvent {
public:
    explicit AdInterLoad(std::string Placement) : Placement(std::move(Placement)) {}
    std::string Placement;
    TAPPEL_FIELDS(AdInterLoad, TAPPEL_FIELD(Placement))
};

class AdInterShow : public IEvent {
public:
    explicit AdInterShow(std::string Placement) : Placement(std::move(Placement)) {}
    std::string Placement;
    TAPPEL_FIELDS(AdInterShow, TAPPEL_FIELD(Placement))
};

class AdsIntersEligible : public IEvent {
public:
    explicit AdsIntersEligible(std::string placement) : placement(std::move(placement)) {}
    // Lower case here and Placement in AdInterShow, yet the snake-case form of both is placement.
    std::string placement;
    TAPPEL_FIELDS(AdsIntersEligible, TAPPEL_FIELD(placement))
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

// "Rewarded" is part of the wire name: this is ads_rewarded_called, while AdsRewardClick goes out
// as ads_reward_click.
class AdsRewardedCalled : public IEvent {};

class AdsRewardedDownloaded : public IEvent {};

class AdsRewardEligible : public IEvent {
public:
    explicit AdsRewardEligible(std::string placement) : placement(std::move(placement)) {}
    std::string placement;
    TAPPEL_FIELDS(AdsRewardEligible, TAPPEL_FIELD(placement))
};

class AdsRewardFail : public IEvent {
public:
    // Both arguments are strings, so swapping them compiles and would send the message text as
    // placement.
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

class GameTutorialCompletion : public IEvent {
public:
    GameTutorialCompletion(bool Success, std::string TutorialId)
        : Success(Success), TutorialId(std::move(TutorialId)) {}
    // The false never shows in a built record, because the only value constructor always sets
    // Success.
    bool Success = false;
    std::string TutorialId;
    TAPPEL_FIELDS(GameTutorialCompletion, TAPPEL_FIELD(Success), TAPPEL_FIELD(TutorialId))
};

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::OSTRA
