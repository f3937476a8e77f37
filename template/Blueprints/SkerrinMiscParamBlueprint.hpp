#pragma once
// The miscellaneous parameters "SkerrinMiscParam": a member table, one row per
// member (name, value).
#include <string>

#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByCol.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

class SkerrinMiscParamBlueprint : public ::Blueprints::GenericBlueprintReaderByCol {
public:
    // Privacy policy link.
    std::string PolicyAddress;
    // Terms of use link.
    std::string TermsAddress;

    TAPPEL_FIELDS(SkerrinMiscParamBlueprint, TAPPEL_FIELD(PolicyAddress), TAPPEL_FIELD(TermsAddress))
};

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
