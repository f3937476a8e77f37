#pragma once
// The input event system: turns this frame's pointers into pointer events for
// the objects under them (see PointerEvents.hpp for the handler interfaces and
// the raycasters).
//
// One event system works at a time: Current(), the one most recently enabled
// that is still enabled and active. Disabled (SetEnabled(false)), it delivers
// no pointer event at all; polled input (GetKeyDown, touches, mouse) keeps
// working. Disabling sends exit to what the pointers were over and forgets
// presses and drags without up, click or end-drag.
//
// When: every frame in FramePhase::PlatformEvents, right after the input
// snapshot and the window notifications, before the dispatcher pump and the
// start calls; so handlers run before any Update of that frame.
//
// Pointers: each touch (PointerId = its FingerId) and the mouse's primary
// button (PointerId -1, once a mouse has reported anything; the mouse a touch
// screen makes up from a touch is left to that touch). Per pointer and frame:
// - raycast: every raycaster of RaycasterRegistry is asked; hits are sorted by
//   Priority (higher first), then SortingRank (lower first), then Distance
//   (nearer first); the first is the object under the pointer.
// - enter / exit when the object under the pointer changes (a touch enters on
//   press and exits on release). Exit goes to the old object's exit handler
//   unless the new object lies inside it; enter likewise.
// - down on press, to the hit object's down handler; the object that took it
//   (else the hit's click handler) becomes PointerPress.
// - up on release, to the pressed hit's up handler; click when the release is
//   over the same click handler the press was over (a cancelled touch never
//   clicks). ClickCount counts presses on one object less than 0.3 s apart.
// - drags: the hit's drag handler becomes PointerDrag at press; once the
//   pointer is DragThreshold pixels from where it was pressed, begin-drag, then
//   drag on every move, end-drag on release. Once a drag starts, only the
//   dragged object can still be clicked, and a pressed object other than the
//   dragged one gets its up at once.
// "The hit's X handler" is the first object, from the hit object up through
// its parents, with an enabled component implementing X; every such enabled
// component on that object receives the event. The handlers are collected
// before they are called, so one destroyed or disabled meanwhile is skipped;
// an exception a handler throws is written to the console as unhandled and
// the others still run.
#include <map>
#include <vector>

#include "engine/Input/InputSnapshot.hpp"
#include "engine/Input/PointerEvents.hpp"
#include "engine/Scene/GameObject.hpp"

namespace Engine::Input {

class EventSystem : public Component {
public:
    static constexpr float DefaultDragThreshold = 10.0f;  // screen pixels
    static constexpr double MultiClickSeconds = 0.3;

    EventSystem() = default;
    // Copies the settings; the copy starts without pointer state.
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    // The most recently enabled event system that is still enabled and active; null when none.
    static EventSystem* Current();

    float DragThreshold() const { return dragThreshold_; }
    // Negative values are stored as 0.
    void SetDragThreshold(float pixels);

    // Every hit under the pointer, topmost first (the order described above).
    static void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    // The object under the pointer as of this frame's dispatch (null when none
    // or the pointer is unknown); -1 is the mouse.
    GameObject* PointerOver(int pointerId = -1) const;

    // One frame of dispatch; the input system calls it on Current().
    void ProcessFrame();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        PointerEventData Data;
        Ref<GameObject> PressHit;     // the hit object at press
        Ref<GameObject> ClickTarget;  // the hit's click handler at press
        Ref<GameObject> LastPress;    // for ClickCount
        double LastPressTime = -1.0;
        bool Pressed = false;
    };

    bool StillCurrent() const;
    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    void ProcessPointer(PointerState& pointer, GameObject* hit, bool pressed, bool released, bool cancelled,
                        bool touch);
    GameObject* TopHit(const PointerEventData& data) const;
    void Hover(PointerState& pointer, GameObject* hit);
    void Press(PointerState& pointer, GameObject* hit);
    void Release(PointerState& pointer, GameObject* hit, bool cancelled);
    void Drag(PointerState& pointer);
    void ForgetPointers();

    float dragThreshold_ = DefaultDragThreshold;
    std::map<int, PointerState> pointers_;
    bool processing_ = false;
    bool forgetPending_ = false;
};

}  // namespace Engine::Input
