#pragma once
// The currency table "SkerrinCurrency": one row per currency, keyed by Id.
#include <cstdint>
#include <string>

#include "core/Scripts/Blueprints/Reader/GenericBlueprintReaderByRow.hpp"
#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Blueprints {

struct SkerrinCurrencyRecord {
    // Currency id, such as "Coin".
    std::string Id;
    // Cap of the currency's amount; a new currency entry takes it as its MaxValue.
    std::int32_t Max = 0;

    TAPPEL_FIELDS(SkerrinCurrencyRecord, TAPPEL_FIELD(Id), TAPPEL_FIELD(Max))
};

class SkerrinCurrencyBlueprint
    : public ::Blueprints::GenericBlueprintReaderByRow<std::string, SkerrinCurrencyRecord> {};

}  // namespace Velmora::Skerrin::Skerrin::Blueprints
