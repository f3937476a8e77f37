#pragma once
// The parameter records of the recycling views: what to clone, where to put
// the clones, and how the items are laid out. Set them before the view's
// Start; the view reads them there (InitIfNeeded) and on every layout.
#include "engine/Math/Vector2.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/UI/Layout/LayoutGroup.hpp"

namespace Engine::UI {

class RecyclingViewBase;

enum class ScrollOrientation { Vertical, Horizontal };

class RecyclingViewParams {
public:
    virtual ~RecyclingViewParams() = default;

    // The item template (a template object or a scene object, which is then
    // switched off). Views with several templates leave it empty.
    Ref<RectTransform> ItemTemplate;
    // Where the item roots go; empty: the scroll rect's content.
    Ref<RectTransform> Content;
    // The size of an item along the scroll axis until it is changed.
    float DefaultItemSize = 100.0f;
    // Between two items (and, in grids, between two cells of a line).
    float Spacing = 0.0f;
    RectOffset Padding;
    ScrollOrientation Orientation = ScrollOrientation::Vertical;
    // Recycled holders kept hidden between passes for later reuse; the rest
    // are destroyed.
    int RecycleBinCapacity = 2;

    // Once, in the view's Start: fills Content from the view, checks and
    // switches off the item template.
    virtual void InitIfNeeded(RecyclingViewBase& view);

    // A template must have a positive width and height.
    static void AssertValidWidthHeight(const RectTransform* itemTemplate);

    bool IsVertical() const { return Orientation == ScrollOrientation::Vertical; }

protected:
    // Switches off a template that lives in a scene, so that only its clones show.
    static void HideTemplate(RectTransform* itemTemplate);

private:
    bool initialized_ = false;
};

// Grids: ItemTemplate is the cell template; the lines along the scroll axis
// hold CellsPerLine cells each (the columns of a vertical grid, the rows of a
// horizontal one).
class GridParams : public RecyclingViewParams {
public:
    int CellsPerLine = 1;
    // Zero (either axis): the cell template's size.
    Vector2 CellSize;

    void InitIfNeeded(RecyclingViewBase& view) override;
};

}  // namespace Engine::UI
