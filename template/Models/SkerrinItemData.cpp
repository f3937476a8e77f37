/*
 * Builds an item entry from its shop and item table rows, and orders entries by status, ads
 * progress and id.
 */
#include "template/Models/SkerrinItemData.hpp"

#include <utility>

#include "engine/Text/Utf16.hpp"

namespace Velmora::Skerrin::Skerrin::Models {

SkerrinItemData::SkerrinItemData(std::string id,
                                 std::shared_ptr<Blueprints::SkerrinShopRecord> shopBlueprintRecord,
                                 std::shared_ptr<Blueprints::SkerrinItemRecord> itemBlueprintRecord,
                                 Status currentStatus)
    : Id(std::move(id)),
      CurrentStatus(currentStatus),
      ShopBlueprintRecord(std::move(shopBlueprintRecord)),
      ItemBlueprintRecord(std::move(itemBlueprintRecord)) {
    // Tests the member because the parameter was moved from and is null by now. An item without a
    // shop row, or without the Ads flag, skips this step.
    if (ShopBlueprintRecord != nullptr && HasFlag(ShopBlueprintRecord->UnlockType, UnlockType::Ads))
        RemainingAdsProgress = ShopBlueprintRecord->Price;
}

int SkerrinItemData::DefaultComparer::Compare(const SkerrinItemData* x, const SkerrinItemData* y) const {
    // Covers two nulls as well, so below this at most one side is null; null sorts first.
    if (x == y) return 0;
    if (y == nullptr) return 1;
    if (x == nullptr) return -1;
    if (x->CurrentStatus != y->CurrentStatus) return x->CurrentStatus < y->CurrentStatus ? -1 : 1;
    if (x->RemainingAdsProgress != y->RemainingAdsProgress)
        return x->RemainingAdsProgress < y->RemainingAdsProgress ? -1 : 1;
    return Engine::CompareOrdinalUtf16(x->Id, y->Id);
}

}  // namespace Velmora::Skerrin::Skerrin::Models
