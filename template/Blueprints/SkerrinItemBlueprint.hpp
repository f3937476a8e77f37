#pragma once
// The item table "SkerrinItem": one row per collectable item, keyed by Id.
#include <string>

#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByRow.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

struct SkerrinItemRecord {
    std::string Id;
    std::string Name;
    std::string Description;
    // Asset key of the item's picture.
    std::string ImageAddress;
    // The category the item belongs to (a key of the category table).
    std::string Category;
    // Owned from the start; may become its category's chosen item.
    bool IsDefaultItem = false;

    TAPPEL_FIELDS(SkerrinItemRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(Name), TAPPEL_FIELD(Description),
                  TAPPEL_FIELD(ImageAddress), TAPPEL_FIELD(Category), TAPPEL_FIELD(IsDefaultItem))
};

class SkerrinItemBlueprint
    : public ::Blueprints::GenericBlueprintReaderByRow<std::string, SkerrinItemRecord> {};

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
