#pragma once
// The item category table "SkerrinCategoryItem": one row per category (a tab
// of the collection screen), keyed by Id.
#include <string>

#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByRow.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

struct SkerrinCategoryItemRecord {
    // Category id, matching the items' Category.
    std::string Id;
    // Asset key of the category tab's picture.
    std::string Icon;

    TAPPEL_FIELDS(SkerrinCategoryItemRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(Icon))
};

class SkerrinCategoryItemBlueprint
    : public ::Blueprints::GenericBlueprintReaderByRow<std::string, SkerrinCategoryItemRecord> {};

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
