#pragma once
// The older collection screen's item cell presenter: shows the look of the
// item's status, its picture and price, and wires Select and Buy to the
// screen's handlers. Binding is started and not awaited; a binding that a
// newer one (or the cell's disposal) overtook while its picture loaded stops
// there, so a recycled cell only ever answers for the item it shows.
#include <cstdint>
#include <string>

#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/SkerrinInventoryDataController.hpp"
#include "template/Scenes/Main/Collection/BaseItemCollectionPresenter.hpp"
#include "template/Scenes/Main/Collection/Elements/ItemCollectionItemModel.hpp"
#include "template/Scenes/Main/Collection/Elements/ItemCollectionItemView.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection::Elements {

class ItemCollectionItemPresenter
    : public BaseItemCollectionPresenter<ItemCollectionItemView, ItemCollectionItemModelPtr> {
public:
    // The inventory record itself is injected into its controller only; the
    // cell reaches the inventory through that controller.
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::AssetLibrary::IGameAssets&,
                                    Models::Controllers::SkerrinInventoryDataController&>;
    ItemCollectionItemPresenter(Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
                                Models::Controllers::SkerrinInventoryDataController& inventoryDataController)
        : BaseItemCollectionPresenter(gameAssets), inventoryDataController_(inventoryDataController) {}

    std::string CategoryType() const override { return "Item"; }

    void BindData(ItemCollectionItemModelPtr param) override;
    void Dispose() override;

    const ItemCollectionItemModelPtr& Model() const { return model_; }

private:
    Engine::Async::Task<> Bind(ItemCollectionItemModelPtr bound, std::uint64_t version);

    Models::Controllers::SkerrinInventoryDataController& inventoryDataController_;
    ItemCollectionItemModelPtr model_;
    std::uint64_t bindingVersion_ = 0;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection::Elements
