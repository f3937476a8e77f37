#pragma once
// A canvas: the root of a tree of UI objects drawn over the world, in screen
// space (overlay). A root canvas (one with no enabled canvas above it) owns
// the screen: its rect transform is kept at the display's size divided by the
// scale factor, centred on the screen and scaled by the factor, so the world
// positions under it are screen pixels (origin lower-left, y up) and a child
// anchored to the corners follows the screen. The factor comes from a canvas
// scaler on the same object, else from SetScaleFactor.
//
// Canvases draw in ascending sorting order, equal orders in hierarchy order;
// inside a canvas every graphic draws in hierarchy order, so later siblings
// are on top. A nested canvas draws as part of its parent unless it overrides
// sorting; then it is drawn (and hit) as a canvas of its own, at its sorting
// order. The draw pass and the raycasts follow the same order.
//
// The canvas is fitted to the screen when it is enabled and in every frame's
// layout-rebuild phase (a display change is seen from the next frame on);
// ForceUpdateCanvases fits every canvas and runs the pending layout at once.
#include "engine/UI/UIBehaviour.hpp"

namespace Engine::UI {

class Canvas : public UIBehaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay };

    static void AddRequiredComponents(GameObject& gameObject) {
        gameObject.GetOrAddComponent<RectTransform>();
    }

    RenderMode GetRenderMode() const { return RenderMode::ScreenSpaceOverlay; }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Nested canvases only: draw at the own sorting order instead of inside the parent.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // Screen pixels per canvas unit, as last applied to a root canvas.
    float ScaleFactor() const { return scaleFactor_; }
    // The factor a root canvas uses without an enabled canvas scaler; at least 0.0001.
    void SetScaleFactor(float factor);

    // No enabled canvas on the objects above.
    bool IsRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    Canvas* RootCanvas() const;

    // Fits a root canvas to the display (nothing for a nested one).
    void UpdateRootRect();

    // Fits every enabled canvas to the screen and runs the pending layout
    // rebuilds now.
    static void ForceUpdateCanvases();

    ~Canvas() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float manualScaleFactor_ = 1.0f;
};

}  // namespace Engine::UI
