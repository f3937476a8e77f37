#pragma once
// Layout rebuilds. Marking a rect transform finds its layout root (the
// topmost of the unbroken chain of parents carrying an enabled layout group)
// and queues it; the queued roots are rebuilt once per frame in the
// layout-rebuild phase, after late update (UISystem), shallowest first. A
// rect that is neither under a layout group nor a layout controller itself is
// not queued.
//
// A rebuild runs the four passes of LayoutInterfaces.hpp over the root and
// the descendants reached through objects carrying layout elements or
// controllers (active objects and enabled components only). Marks made while
// layouts are being rebuilt (IsRebuildingLayout) are kept for the next pass,
// the next frame's. A callback that throws is written to the console and the
// rebuild goes on.
#include "engine/Scene/GameObject.hpp"

namespace Engine::UI {

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds the layout under rect now (rect itself as the root).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // A rebuild is running.
    static bool IsRebuildingLayout();
    // Roots waiting for the next pass.
    static int PendingCount();
    // The frame's pass: rebuilds the roots marked so far.
    static void RebuildPending();
    static void ResetForTests();
};

}  // namespace Engine::UI
