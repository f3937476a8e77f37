#pragma once
// The game's remote-configuration defaults table "TappelTemplateRemoteConfig",
// a member table (one "Key,Value" row per remote key). It is read with the
// other tables; it declares no members, so its rows fill nothing and nothing
// reads it.
#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByCol.hpp"

namespace Velmora::Tappel::Blueprints {

class TappelTemplateRemoteConfigBlueprint : public ::Blueprints::GenericBlueprintReaderByCol {
public:
    static constexpr const char* DataPath = "TappelTemplateRemoteConfig";
    static constexpr const char* HeaderKey = "Key";
};

}  // namespace Velmora::Tappel::Blueprints
