#pragma once
// The shop's grid of cells: one presenter per item index, made by the scene's
// container and bound again whenever a cell view shows that index.
#include "core/Scripts/UIModule/Adapter/BasicGridAdapter.hpp"
#include "template/Scenes/Main/CollectionNew/ItemCollectionItemPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew {

class ItemCollectionGridAdapter
    : public Tarnwell::Scripts::UIModule::BasicGridAdapter<ItemCollectionItemModelPtr, ItemCollectionItemView,
                                                           ItemCollectionItemPresenter> {};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::CollectionNew
