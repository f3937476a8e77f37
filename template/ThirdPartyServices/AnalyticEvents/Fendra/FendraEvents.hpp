#pragma once
// The Fendra publisher's analytics records. A record goes out under the
// snake-case form of its class name, with one parameter per field in field
// order. No factory of this build sends them: a Fendra factory, derived from
// BaseAnalyticEventFactory, would return them from the moments it overrides.
//
// Fields are set once by the constructor (parameters in field order) and
// never changed.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Reflection/FieldList.hpp"
#include "services/Core/AnalyticServices/Data/IEvent.hpp"

namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::Fendra {

using Core::AnalyticServices::Data::IEvent;

class InterstitialShow : public IEvent {
public:
    InterstitialShow(std::int32_t level, std::string placement) : level(level), placement(std::move(placement)) {}
    std::int32_t level = 0;
    std::string placement;
    TAPPEL_FIELDS(InterstitialShow, TAPPEL_FIELD(level), TAPPEL_FIELD(placement))
};

class InterstitialShowCompleted : public IEvent {
public:
    explicit InterstitialShowCompleted(std::string placement) : placement(std::move(placement)) {}
    std::string placement;
    TAPPEL_FIELDS(InterstitialShowCompleted, TAPPEL_FIELD(placement))
};

class LevelLose : public IEvent {
public:
    LevelLose(std::int32_t level, std::int32_t time) : level(level), time(time) {}
    std::int32_t level = 0;
    std::int32_t time = 0;
    TAPPEL_FIELDS(LevelLose, TAPPEL_FIELD(level), TAPPEL_FIELD(time))
};

class LevelSkipped : public IEvent {
public:
    LevelSkipped(std::int32_t level, std::int32_t time) : level(level), time(time) {}
    std::int32_t level = 0;
    std::int32_t time = 0;
    TAPPEL_FIELDS(LevelSkipped, TAPPEL_FIELD(level), TAPPEL_FIELD(time))
};

class LevelStart : public IEvent {
public:
    explicit LevelStart(std::int32_t level) : level(level) {}
    std::int32_t level = 0;
    TAPPEL_FIELDS(LevelStart, TAPPEL_FIELD(level))
};

class LevelWin : public IEvent {
public:
    LevelWin(std::int32_t level, std::int32_t time) : level(level), time(time) {}
    std::int32_t level = 0;
    std::int32_t time = 0;
    TAPPEL_FIELDS(LevelWin, TAPPEL_FIELD(level), TAPPEL_FIELD(time))
};

class RewardedAdsShowCompleted : public IEvent {
public:
    RewardedAdsShowCompleted(std::string placement, std::string result)
        : placement(std::move(placement)), result(std::move(result)) {}
    std::string placement;
    std::string result;
    TAPPEL_FIELDS(RewardedAdsShowCompleted, TAPPEL_FIELD(placement), TAPPEL_FIELD(result))
};

class RewardedVideoShow : public IEvent {
public:
    RewardedVideoShow(std::int32_t level, std::string placement) : level(level), placement(std::move(placement)) {}
    std::int32_t level = 0;
    std::string placement;
    TAPPEL_FIELDS(RewardedVideoShow, TAPPEL_FIELD(level), TAPPEL_FIELD(placement))
};

}  // namespace Velmora::Skerrin::Skerrin::ThirdPartyServices::AnalyticEvents::Fendra
