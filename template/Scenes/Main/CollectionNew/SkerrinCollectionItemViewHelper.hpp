#pragma once
// Binds a shop cell and decides which of its buttons and looks show. One
// shared instance in the project container; a game changes the look rules of
// every cell by binding a subclass that overrides these steps.
//
// A binding drops the cell's previous callbacks at once and, when a newer
// binding of the same view has begun while it waited for the picture, stops
// there: a recycled cell never keeps (or gets back) another item's buttons.
#include <memory>

#include "core/Scripts/AssetLibrary/IGameAssets.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Scenes/Main/CollectionNew/ItemCollectionItemModel.hpp"
#include "template/Scenes/Main/CollectionNew/ItemCollectionItemView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

class SkerrinCollectionItemViewHelper {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::AssetLibrary::IGameAssets&,
                                    Models::Controllers::SkerrinInventoryDataController&>;
    SkerrinCollectionItemViewHelper(Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
                                    Models::Controllers::SkerrinInventoryDataController& inventory)
        : gameAssets_(gameAssets), inventoryDataController_(inventory) {}
    virtual ~SkerrinCollectionItemViewHelper() = default;

    // The picture (awaited), the price, then SetViewItem.
    virtual Engine::Async::Task<> BindDataItem(ItemCollectionItemModelPtr model, ItemCollectionItemView* view);
    // Nothing in the template.
    virtual void DisposeItem(ItemCollectionItemView* view) { (void)view; }

protected:
    // The view's callbacks for this model, then the looks.
    virtual void SetViewItem(const ItemCollectionItemModelPtr& model, ItemCollectionItemView& view);
    virtual void SetButtonStatusAndBorderStatus(const ItemCollectionItemModelPtr& model,
                                                ItemCollectionItemView& view);
    // No currency, or enough of it for the price.
    virtual bool IsItemBuyCoinAble(const ItemCollectionItemModelPtr& model);

    Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets_;
    Models::Controllers::SkerrinInventoryDataController& inventoryDataController_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew
