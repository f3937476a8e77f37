#pragma once
// The contract between pointer input and what it hits.
//
// The event system (engine/Input/EventSystem) turns this frame's pointer input
// into events. For each pointer it asks every registered raycaster for hits
// under the pointer, picks the topmost (highest Priority, then lowest
// SortingOrder rank as each module orders them, then nearest), and sends the
// events to the hit object: each event goes to the first object, from the hit
// object up through its parents, that has a component implementing the
// handler interface; every such component on that object receives it.
//
// Raycasters: the UI canvases (screen space, drawn over the world) answer
// first; the 2-D collider raycaster (world space, through the main camera)
// answers below them, so a UI hit stops the world hit.
#include <cstdint>
#include <vector>

#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"


namespace Engine::Input {

enum class PointerButton : std::uint8_t { Left, Right, Middle };

// One pointer's state as handlers see it. Positions are screen pixels with the
// origin at the lower-left corner (y up), like the display's safe area.
struct PointerEventData {
    int PointerId = 0;  // -1 mouse, 0.. touches
    PointerButton Button = PointerButton::Left;
    Vector2 Position;
    Vector2 PressPosition;
    Vector2 Delta;
    Ref<GameObject> PointerEnter;   // object under the pointer
    Ref<GameObject> PointerPress;   // object that received the press
    Ref<GameObject> PointerDrag;    // object being dragged
    bool Dragging = false;
    bool EligibleForClick = false;
    int ClickCount = 0;
    bool Used = false;  // a handler may mark the event used
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IRaycaster;

struct RaycastResult {
    GameObject* Target = nullptr;
    IRaycaster* Module = nullptr;
    int SortingRank = 0;    // within one module: lower is on top
    float Distance = 0;     // within one rank: nearer is on top
    Vector3 WorldPosition;  // where the ray met the target (world hits)
};

// A source of hits: a canvas's graphic raycaster, the 2-D collider raycaster.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // Higher answers first: screen-space UI is above the world.
    virtual int Priority() const = 0;
    // Appends the hits under the pointer, topmost first.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
};

// Priorities of the engine's own raycasters.
inline constexpr int UiRaycasterPriority = 1000;
inline constexpr int WorldRaycasterPriority = 0;

// The raycasters that take part; a raycaster adds itself while enabled.
class RaycasterRegistry {
public:
    static void Add(IRaycaster* raycaster);
    static void Remove(IRaycaster* raycaster);
    // In registration order; the event system sorts by priority.
    static const std::vector<IRaycaster*>& All();
};

}  // namespace Engine::Input
