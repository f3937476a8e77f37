#pragma once
// Puts a vertical recycling grid of cards on the grid area a screen template
// holds (viewport, content, card template), when the screen's view wakes: the
// grid cannot be copied with the template. Cards stand a little apart, with a
// margin along the area's edges.
//
//     grid = AttachCardGrid<ItemCollectionGridAdapter>(*gridViewport, *gridContent, cellTemplate, 3, {300, 380});
#include "engine/Math/Vector2.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/UI/Recycling/RecyclingViewParams.hpp"
#include "template/Scenes/Common/SkerrinViewKit.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes {

template <class TGrid>
TGrid* AttachCardGrid(Engine::RectTransform& viewport, Engine::RectTransform& content,
                      const Engine::Ref<Engine::RectTransform>& cardTemplate, int cardsPerLine,
                      Engine::Vector2 cardSize) {
    auto* grid = ViewKit::AttachList<TGrid>(&viewport, &content);
    grid->Parameters().ItemTemplate = cardTemplate;
    grid->Parameters().CellsPerLine = cardsPerLine;
    grid->Parameters().CellSize = {cardSize.X + 26, cardSize.Y + 20};
    grid->Parameters().DefaultItemSize = cardSize.Y + 20;
    grid->Parameters().Padding = Engine::UI::RectOffset{10, 10, 20, 20};
    return grid;
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes
