#pragma once
// A cell of the older collection screen's item grid, with the screen's Select
// and Buy handlers.
#include <functional>
#include <memory>

#include "template/Scenes/Main/Collection/BaseItemCollectionModel.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection::Elements {

class ItemCollectionItemModel : public BaseItemCollectionModel {
public:
    using Callback = std::function<void(const std::shared_ptr<ItemCollectionItemModel>&)>;

    Callback OnSelected;
    Callback OnBuy;
};

using ItemCollectionItemModelPtr = std::shared_ptr<ItemCollectionItemModel>;

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection::Elements
