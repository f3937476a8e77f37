#pragma once
// One item of the inventory (an entry of SkerrinInventoryData, not a record of
// its own). Stored as {"Id":..,"CurrentStatus":..,"RemainingAdsProgress":..};
// the links to its table rows are set when the tables load and never stored.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Reflection/FieldList.hpp"
#include "template/Blueprints/SkerrinItemBlueprint.hpp"
#include "template/Blueprints/SkerrinShopBlueprint.hpp"
#include "template/Models/SkerrinItemTypes.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

class SkerrinItemData {
public:
    using Status = SkerrinItemStatus;
    using UnlockType = SkerrinUnlockType;

    // Orders entries: absent ones first, then by CurrentStatus (Owned,
    // Unlocked, InProgress, Locked), by RemainingAdsProgress, and by Id
    // (ordinal order of UTF-16 code units).
    class DefaultComparer {
    public:
        // Negative when x sorts before y, 0 when they are the same entry or tie, positive after.
        int Compare(const SkerrinItemData* x, const SkerrinItemData* y) const;
        int Compare(const std::shared_ptr<SkerrinItemData>& x,
                    const std::shared_ptr<SkerrinItemData>& y) const {
            return Compare(x.get(), y.get());
        }
        // As a strict ordering for std::sort.
        bool operator()(const std::shared_ptr<SkerrinItemData>& x,
                        const std::shared_ptr<SkerrinItemData>& y) const {
            return Compare(x.get(), y.get()) < 0;
        }
    };
    inline static const DefaultComparer DefaultComparerInstance{};

    // A shop row whose UnlockType holds Ads starts the ads progress at its
    // Price (the number of rewarded ads to watch); otherwise it starts at 0.
    SkerrinItemData(std::string id, std::shared_ptr<Blueprints::SkerrinShopRecord> shopBlueprintRecord,
                    std::shared_ptr<Blueprints::SkerrinItemRecord> itemBlueprintRecord,
                    Status currentStatus = Status::Locked);

    std::string Id;
    Status CurrentStatus = Status::Locked;
    // Rewarded ads still to be watched before the item unlocks.
    std::int32_t RemainingAdsProgress = 0;
    std::shared_ptr<Blueprints::SkerrinShopRecord> ShopBlueprintRecord;
    std::shared_ptr<Blueprints::SkerrinItemRecord> ItemBlueprintRecord;

private:
    // Stored entries are rebuilt as by the constructor: what the text lacks is zero.
    SkerrinItemData() = default;

    TAPPEL_FIELDS(SkerrinItemData, TAPPEL_FIELD(Id, Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(CurrentStatus, Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(RemainingAdsProgress, Engine::Reflection::ConstructorBound),
                  TAPPEL_FIELD(ShopBlueprintRecord, Engine::Reflection::NeverWritten),
                  TAPPEL_FIELD(ItemBlueprintRecord, Engine::Reflection::NeverWritten))
};

}  // namespace Velmora::Skerrin::Skerrin::Models
