/*
 * Prepares a view's layout settings at start: fills in the content container, checks the item
 * template's size and switches a scene template off. The grid variant runs this shared step first,
 * then settles its cell count and cell size.
 */
#include "engine/UI/Recycling/RecyclingViewParams.hpp"

#include <string>

#include "engine/UI/Recycling/RecyclingViewBase.hpp"
#include "engine/UI/Recycling/RecyclingViewException.hpp"

namespace Engine::UI {

void RecyclingViewParams::InitIfNeeded(RecyclingViewBase& view) {
    if (initialized_) return;
    initialized_ = true;
    if (!Content) Content = view.Content();
    if (RectTransform* itemTemplate = ItemTemplate.Get()) {
        AssertValidWidthHeight(itemTemplate);
        HideTemplate(itemTemplate);
    }
}

void RecyclingViewParams::AssertValidWidthHeight(const RectTransform* itemTemplate) {
    if (!itemTemplate) throw ArgumentNullException("The item template is not set.");
    const Vector2 size = itemTemplate->Size();
    if (size.X <= 0.0f || size.Y <= 0.0f)
        throw RecyclingViewException("The template '" + itemTemplate->Name() + "' has a width of " +
                                     std::to_string(size.X) + " and a height of " + std::to_string(size.Y) +
                                     "; both must be above 0.");
}

void RecyclingViewParams::HideTemplate(RectTransform* itemTemplate) {
    GameObject* go = itemTemplate ? itemTemplate->GetGameObject() : nullptr;
    // Template objects and scene objects that are already inactive are left as they are.
    if (go && !go->IsTemplate() && go->ActiveSelf()) go->SetActive(false);
}

void GridParams::InitIfNeeded(RecyclingViewBase& view) {
    RecyclingViewParams::InitIfNeeded(view);
    if (CellsPerLine < 1) CellsPerLine = 1;
    // One missing axis replaces both: (50, 0) with an 80 by 40 template becomes (80, 40).
    if ((CellSize.X <= 0.0f || CellSize.Y <= 0.0f) && ItemTemplate) CellSize = ItemTemplate->Size();
    // Without a template each axis falls back alone: (50, 0) becomes (50, 100) when
    // DefaultItemSize is 100.
    if (CellSize.X <= 0.0f) CellSize.X = DefaultItemSize;
    if (CellSize.Y <= 0.0f) CellSize.Y = DefaultItemSize;
}

}  // namespace Engine::UI
