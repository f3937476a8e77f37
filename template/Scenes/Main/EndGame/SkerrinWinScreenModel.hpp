#pragma once
// What the win screen shows: the item whose unlock progress moves from
// ItemUnlockLastValue to ItemUnlockNewValue (0 to 1; 1 or more unlocks it)
// and the stars to reveal.
#include <cstdint>
#include <string>

namespace Velmora::Skerrin::Skerrin::Scenes::Main {

class SkerrinWinScreenModel {
public:
    SkerrinWinScreenModel(std::string itemId, float itemUnlockLastValue, float itemUnlockNewValue,
                          std::int32_t starRate)
        : ItemId(std::move(itemId)),
          ItemUnlockLastValue(itemUnlockLastValue),
          ItemUnlockNewValue(itemUnlockNewValue),
          StarRate(starRate) {}

    std::string ItemId;
    float ItemUnlockLastValue = 0.0f;
    float ItemUnlockNewValue = 0.0f;
    std::int32_t StarRate = 0;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main
