#pragma once
// The older collection screen's grid of item cells: one presenter per index,
// made by the scene's container and bound again whenever a cell shows it.
#include "core/Scripts/UIModule/Adapter/BasicGridAdapter.hpp"
#include "template/Scenes/Main/Collection/Elements/ItemCollectionItemPresenter.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection::Elements {

class ItemCollectionAdapter
    : public Tarnwell::Scripts::UIModule::BasicGridAdapter<ItemCollectionItemModelPtr, ItemCollectionItemView,
                                                           ItemCollectionItemPresenter> {};

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Main::Collection::Elements
