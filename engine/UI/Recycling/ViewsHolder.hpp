#pragma once
// A views holder: one recycled item view of a recycling list or grid. It owns
// nothing: its root object lives under the view's content container and the
// holder remembers which item it shows. The view hands it from item to item
// as items scroll out and in.
#include "engine/Scene/GameObject.hpp"

namespace Engine::UI {

class ViewsHolder {
public:
    ViewsHolder() = default;
    ViewsHolder(const ViewsHolder&) = delete;
    ViewsHolder& operator=(const ViewsHolder&) = delete;
    virtual ~ViewsHolder() = default;

    // The root of the item's views, or null before Init (or once destroyed).
    RectTransform* Root() const { return root_.Get(); }
    GameObject* RootObject() const;
    // The index of the item shown, -1 before Init.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int itemIndex) { itemIndex_ = itemIndex; }

    // Clones itemTemplate's object under container as this holder's root,
    // for itemIndex; activates the root when asked, then collects the views.
    void Init(const RectTransform* itemTemplate, RectTransform* container, int itemIndex,
              bool activateRoot = true, bool callCollectViews = true);

    // Finds the views under the root (after Init); nothing by default.
    virtual void CollectViews() {}

private:
    Ref<RectTransform> root_;
    int itemIndex_ = -1;
};

// The holder of one grid cell.
class CellViewsHolder : public ViewsHolder {};

}  // namespace Engine::UI
