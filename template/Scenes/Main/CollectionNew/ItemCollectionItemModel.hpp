#pragma once
// One cell of the shop's item grid: the item's inventory entry, where the cell
// stands among its category's cells, which cell of the category is used and
// which is selected, and the shop's handlers. Cells share their models with
// the shop (the shop changes the indices, then refreshes the grid).
#include <cstdint>
#include <functional>
#include <memory>

#include "template/Blueprints/SkerrinItemBlueprint.hpp"
#include "template/Blueprints/SkerrinShopBlueprint.hpp"
#include "template/Models/SkerrinItemData.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

class ItemCollectionItemModel {
public:
    using Callback = std::function<void(const std::shared_ptr<ItemCollectionItemModel>&)>;

    std::int32_t ItemIndex = 0;
    std::int32_t IndexItemUsed = 0;
    // -1 while a random draw clears the selection.
    std::int32_t IndexItemSelected = 0;
    std::shared_ptr<Models::SkerrinItemData> ItemData;
    Callback OnSelectItem;
    Callback OnBuyItem;
    Callback OnUseItem;

    const std::shared_ptr<Blueprints::SkerrinItemRecord>& ItemBlueprintRecord() const {
        return ItemData->ItemBlueprintRecord;
    }
    const std::shared_ptr<Blueprints::SkerrinShopRecord>& ShopBlueprintRecord() const {
        return ItemData->ShopBlueprintRecord;
    }
};

using ItemCollectionItemModelPtr = std::shared_ptr<ItemCollectionItemModel>;

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew
