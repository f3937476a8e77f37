#pragma once
// The pointer raycaster of a canvas: while enabled it takes part in the event
// system's raycasts (Input::RaycasterRegistry) at the UI priority, above the
// world. It reports the raycast-target graphics under the pointer in the
// canvas (and in nested canvases without a raycaster of their own), topmost
// first: the reverse of the drawing order, canvas sorting included. Graphics
// under a canvas group that does not block raycasts are skipped, as are the
// parts of graphics that a RectMask2D clips away.
//
// SortingRank in the results is the negated drawing position over all
// canvases, so hits of different canvases compare as they are drawn.
#include <vector>

#include "engine/Input/PointerEvents.hpp"
#include "engine/UI/UIBehaviour.hpp"

namespace Engine::UI {

class Graphic;

class GraphicRaycaster : public UIBehaviour, public Input::IRaycaster {
public:
    static void AddRequiredComponents(GameObject& gameObject);

    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster& other) : UIBehaviour(other), Input::IRaycaster() {}
    ~GraphicRaycaster() override;

    int Priority() const override { return Input::UiRaycasterPriority; }
    void Raycast(const Input::PointerEventData& eventData,
                 std::vector<Input::RaycastResult>& results) override;

    // The graphics hit at a screen point (pixels, y up), topmost first.
    std::vector<Graphic*> RaycastGraphics(Vector2 screenPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::UI
