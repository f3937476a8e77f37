#pragma once
// The local-notification table "SkerrinNotification": when each reminder may
// be shown, keyed by Id.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByRow.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

struct SkerrinNotificationRecord {
    std::string Id;
    // Hours of the day between which the reminder may show ("9,21").
    std::vector<std::int32_t> HourRangeShow;
    // Delays at which it is scheduled ("1,3,7").
    std::vector<std::int32_t> TimeToShow;
    // Its text is drawn at random from the notification texts.
    bool RandomAble = false;
    std::string Title;
    std::string Body;

    TAPPEL_FIELDS(SkerrinNotificationRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(HourRangeShow),
                  TAPPEL_FIELD(TimeToShow), TAPPEL_FIELD(RandomAble), TAPPEL_FIELD(Title), TAPPEL_FIELD(Body))
};

class SkerrinNotificationBlueprint
    : public ::Blueprints::GenericBlueprintReaderByRow<std::string, SkerrinNotificationRecord> {};

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
