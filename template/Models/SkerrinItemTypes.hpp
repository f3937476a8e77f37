#pragma once
// The two enums of an inventory item, spelled SkerrinItemData::Status and
// SkerrinItemData::UnlockType. They live at namespace level so that the shop
// table's rows (which SkerrinItemData links to) can use them before the item
// class is complete.
#include <cstdint>

#include "engine/Core/EnumInfo.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

// Ownership state of an item; stored as its number.
enum class SkerrinItemStatus : std::int32_t { Owned = 0, Unlocked = 1, InProgress = 2, Locked = 3 };
TAPPEL_ENUM(SkerrinItemStatus, Owned, Unlocked, InProgress, Locked)

// How an item can be unlocked: a set of flags, stored as the combined value.
// Default is IAP | SoftCurrency | Ads | Progression | Gift | StartedPack;
// no kind has the value 1.
enum class SkerrinUnlockType : std::int32_t {
    None = 0,
    IAP = 2,
    SoftCurrency = 4,
    Ads = 8,
    Progression = 16,
    Gift = 32,
    DailyReward = 64,
    LuckySpin = 128,
    StartedPack = 256,
    All = -1,
    Default = 318,
};
inline auto TappelDescribeEnum(SkerrinUnlockType*) {
    return TAPPEL_ENUM_VALUES(SkerrinUnlockType, None, IAP, SoftCurrency, Ads, Progression, Gift, DailyReward,
                              LuckySpin, StartedPack, All, Default)
        .Flags();
}

constexpr SkerrinUnlockType operator|(SkerrinUnlockType a, SkerrinUnlockType b) {
    return static_cast<SkerrinUnlockType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr SkerrinUnlockType operator&(SkerrinUnlockType a, SkerrinUnlockType b) {
    return static_cast<SkerrinUnlockType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Every flag of `flag` is set in `set` (None is in every set).
constexpr bool HasFlag(SkerrinUnlockType set, SkerrinUnlockType flag) {
    return (set & flag) == flag;
}

static_assert(SkerrinUnlockType::Default ==
              (SkerrinUnlockType::IAP | SkerrinUnlockType::SoftCurrency | SkerrinUnlockType::Ads |
               SkerrinUnlockType::Progression | SkerrinUnlockType::Gift | SkerrinUnlockType::StartedPack));

}  // namespace Velmora::Skerrin::Skerrin::Models
