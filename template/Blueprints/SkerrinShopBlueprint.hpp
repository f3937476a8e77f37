#pragma once
// The shop table "SkerrinShop": how each item is unlocked and what it costs,
// keyed by the item id.
#include <cstdint>
#include <string>

#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByRow.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "template/Models/SkerrinItemTypes.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

struct SkerrinShopRecord {
    // The item id it sells.
    std::string Id;
    // How the item can be unlocked (flags; a cell may name several: "SoftCurrency, Ads").
    Models::SkerrinUnlockType UnlockType = Models::SkerrinUnlockType::None;
    // The currency paid with.
    std::string CurrencyID;
    // The amount of that currency or, when UnlockType holds Ads, the number of
    // rewarded ads to watch.
    std::int32_t Price = 0;

    TAPPEL_FIELDS(SkerrinShopRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(UnlockType), TAPPEL_FIELD(CurrencyID),
                  TAPPEL_FIELD(Price))
};

class SkerrinShopBlueprint
    : public ::Blueprints::GenericBlueprintReaderByRow<std::string, SkerrinShopRecord> {};

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
