#pragma once
// The Pelvo publisher's analytics records. A record goes out under the
// snake-case form of its class name, with one parameter per field in field
// order (the field names are already the parameter names). The Pelvo factory
// builds most of them; ButtonClick is sent by the click tracking of the
// template's screens whatever factory is built; UIAppear is built by nothing.
//
// Fields are set once by the constructor (parameters in field order) and
// never changed.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Reflection/FieldList.hpp"
#include "services/Core/AnalyticServices/Data/IEvent.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::Pelvo {

using Core::AnalyticServices::Data::IEvent;

// A click on a button of a template-based screen: "<scene>/<view class>" and
// the button object's name.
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

class LevelStart : public IEvent {
public:
    LevelStart(std::int32_t level, bool restart) : level(level), restart(restart) {}
    std::int32_t level = 0;
    bool restart = false;
    TAPPEL_FIELDS(LevelStart, TAPPEL_FIELD(level), TAPPEL_FIELD(restart))
};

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

class UIAppear : public IEvent {
public:
    UIAppear(std::string screen_name, std::string name)
        : screen_name(std::move(screen_name)), name(std::move(name)) {}
    std::string screen_name;
    std::string name;
    TAPPEL_FIELDS(UIAppear, TAPPEL_FIELD(screen_name), TAPPEL_FIELD(name))
};

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::Pelvo
