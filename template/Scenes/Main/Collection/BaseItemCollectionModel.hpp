#pragma once
// What every cell of the older collection screen knows: where its shop row
// stands in the shop table, the item's inventory entry, the category it lists
// and a handler for a purchase the balance cannot pay.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "template/Models/SkerrinItemData.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection {

class BaseItemCollectionModel {
public:
    virtual ~BaseItemCollectionModel() = default;

    // The shop row's position in the shop table (rows of other categories count too).
    std::int32_t Index = 0;
    std::shared_ptr<Models::SkerrinItemData> SkerrinItemInventoryData;
    std::string Category;
    std::function<void()> OnNotEnoughMoney;

protected:
    BaseItemCollectionModel() = default;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection
