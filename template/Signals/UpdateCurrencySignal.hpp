#pragma once
// A currency amount changed (fired by the inventory controller on every
// change). FinalValue is the requested amount, before the currency's cap.
#include <cstdint>
#include <string>

#include "engine/Reflection/FieldList.hpp"

namespace Velmora::Skerrin::Skerrin::Signals {

class UpdateCurrencySignal {
public:
    // The currency id.
    std::string Id;
    // The change.
    std::int32_t Amount = 0;
    // The amount before the change plus the change, uncapped.
    std::int32_t FinalValue = 0;

    TAPPEL_FIELDS(UpdateCurrencySignal, TAPPEL_FIELD(Id), TAPPEL_FIELD(Amount), TAPPEL_FIELD(FinalValue))
};

}  // namespace Velmora::Skerrin::Skerrin::Signals
