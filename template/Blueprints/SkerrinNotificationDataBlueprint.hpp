#pragma once
// The notification text table "SkerrinNotificationData", keyed by Id. Title
// and Body are format texts from data: "{0}" is the first argument, and so on.
#include <span>
#include <string>

#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByRow.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "engine/Text/CompositeFormat.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

struct SkerrinNotificationDataRecord {
    std::string Id;
    std::string Title;
    std::string Body;
    bool RandomAble = false;

    // The texts with the arguments filled in. A text that is not a valid format
    // (a stray brace, an index without an argument) is logged and shown as it
    // stands; it never throws.
    std::string GetTitle(std::span<const Engine::FormatArg> args) const;
    std::string GetBody(std::span<const Engine::FormatArg> args) const;
    template <class... Args>
    std::string GetTitle(const Args&... args) const {
        const Engine::FormatArg list[] = {Engine::MakeFormatArg(args)..., Engine::FormatArg()};
        return GetTitle(std::span<const Engine::FormatArg>(list, sizeof...(Args)));
    }
    template <class... Args>
    std::string GetBody(const Args&... args) const {
        const Engine::FormatArg list[] = {Engine::MakeFormatArg(args)..., Engine::FormatArg()};
        return GetBody(std::span<const Engine::FormatArg>(list, sizeof...(Args)));
    }

    TAPPEL_FIELDS(SkerrinNotificationDataRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(Title), TAPPEL_FIELD(Body),
                  TAPPEL_FIELD(RandomAble))
};

class SkerrinNotificationDataBlueprint
    : public ::Blueprints::GenericBlueprintReaderByRow<std::string, SkerrinNotificationDataRecord> {};

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
