#pragma once
// The item presenter base of the older collection screen's cells: a cell
// presenter names the category its cells list.
#include <string>

#include "core/Scripts/UIModule/Adapter/BaseUIItemPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection {

template <class TView, class TModel>
class BaseItemCollectionPresenter : public Tarnwell::Scripts::UIModule::BaseUIItemPresenter<TView, TModel> {
public:
    explicit BaseItemCollectionPresenter(Tarnwell::Scripts::AssetLibrary::IGameAssets& gameAssets)
        : Tarnwell::Scripts::UIModule::BaseUIItemPresenter<TView, TModel>(gameAssets) {}

    virtual std::string CategoryType() const = 0;
};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection
