/*
 * Ties one grid cell to the shared view helper: the model comes in through BindData, is kept for
 * later reading, and goes on to the helper together with the cell's view. The presenter holds no
 * look rules itself, so those are changed in the helper.
 */
#pragma once
// A shop cell's item presenter: binding hands the cell to the item view
// helper (not awaited); disposal lets the helper drop what it set.
#include "core/Scripts/UIModule/Adapter/BaseUIItemPresenter.hpp"
#include "template/Scenes/Main/CollectionNew/ItemCollectionItemModel.hpp"
#include "template/Scenes/Main/CollectionNew/ItemCollectionItemView.hpp"
#include "template/Scenes/Main/CollectionNew/SkerrinCollectionItemViewHelper.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

class ItemCollectionItemPresenter
    : public Tarnwell::Scripts::UIModule::BaseUIItemPresenter<ItemCollectionItemView, ItemCollectionItemModelPtr> {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::AssetLibrary::IGameAssets&, SkerrinCollectionItemViewHelper&>;
    ItemCollectionItemPresenter(Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets,
                                SkerrinCollectionItemViewHelper& helper)
        : BaseUIItemPresenter(gameAssets), collectionItemViewHelper_(helper) {}

    void BindData(ItemCollectionItemModelPtr param) override {
        // The pointer is copied into model_ before param is moved away; the other way round model_
        // would end up null.
        model_ = param;
        collectionItemViewHelper_.BindDataItem(std::move(param), View()).Forget();
    }
    void Dispose() override {
        // Comes before the base disposal, so the helper is handed the view before the base class
        // does its own clean-up.
        collectionItemViewHelper_.DisposeItem(View());
        BaseUIItemPresenter::Dispose();
    }
    const ItemCollectionItemModelPtr& Model() const { return model_; }

private:
    SkerrinCollectionItemViewHelper& collectionItemViewHelper_;
    ItemCollectionItemModelPtr model_;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew
