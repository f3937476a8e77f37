#pragma once
// One currency of the inventory (an entry of SkerrinInventoryData).
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

class SkerrinCurrencyData {
public:
    SkerrinCurrencyData(std::string id, std::int32_t value, std::int32_t maxValue,
                        std::int32_t totalEarned = 0)
        : Id(std::move(id)), Value(value), TotalEarned(totalEarned), MaxValue(maxValue) {}

    // A key of the currency table.
    std::string Id;
    // Current amount; the inventory controller keeps it at most MaxValue.
    std::int32_t Value = 0;
    // All the amount ever gained (the inventory controller adds each gain).
    std::int32_t TotalEarned = 0;
    // Cap, the currency table's Max when the entry was made.
    std::int32_t MaxValue = 0;

private:
    // Stored entries are rebuilt as by the constructor: what the text lacks is zero.
    SkerrinCurrencyData() = default;

    TAPPEL_FIELDS(SkerrinCurrencyData, TAPPEL_FIELD(Id, Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(Value, Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(TotalEarned, Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(MaxValue, Engine::Reflection::ConstructorBound))
};

}  // namespace Velmora::Skerrin::Skerrin::Models
