/*
 * Turns each frame's touches and mouse state into pointer events on scene objects. ProcessFrame
 * updates one PointerState per finger or mouse, finds the top hit through RaycastAll, and lets
 * ProcessPointer run hover, then press, then release or drag. An event goes to the nearest object,
 * from the hit upwards, that has an enabled handler for it. Handlers may destroy objects or
 * disable or replace this system, so pointer state holds objects in Ref and StillCurrent is asked
 * again between dispatches. Of several enabled systems, the one enabled last handles the input.
 */
#include "engine/Input/EventSystem.hpp"

#include <algorithm>
#include <exception>

#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Input/InputFeed.hpp"

namespace Engine::Input {
namespace {

// Enabled event systems in the order they were enabled; the last is current.
std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

template <class Handler>
bool HasHandler(const GameObject* object) {
    for (Handler* handler : object->GetComponents<Handler>()) {
        // The handler interface is cast to Component to read its enabled state; a handler that is
        // no component does not count.
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The first object from start up through its parents with an enabled handler.
template <class Handler>
GameObject* HandlerOwner(GameObject* start) {
    for (Transform* t = start ? start->GetTransform() : nullptr; t; t = t->Parent())
        if (HasHandler<Handler>(t->GetGameObject())) return t->GetGameObject();
    return nullptr;
}

// Calls every enabled handler on the object, over a snapshot of them.
template <class Handler, class Call>
void Execute(GameObject* target, PointerEventData& data, Call call) {
    if (!target) return;
    std::vector<Ref<Handler>> handlers;
    for (Handler* handler : target->GetComponents<Handler>()) handlers.emplace_back(handler);
    // Cleared once per dispatch, so a value set by one handler is still there for the next handler
    // on the same object.
    data.Used = false;
    for (const Ref<Handler>& handler : handlers) {
        // Checked just before each call, because an earlier handler in the snapshot may have
        // disabled this one.
        auto* component = dynamic_cast<Component*>(handler.Get());
        if (!component || !component->IsActiveAndEnabled()) continue;
        try {
            call(*handler.Get(), data);
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), component->Name());
        }
    }
}

bool Inside(const GameObject* object, const GameObject* container) {
    return object && container && object->GetTransform()->IsChildOf(container->GetTransform());
}

}  // namespace

// Beyond the base part, a copy takes over the drag threshold only; the other system's pointers
// stay with it.
EventSystem::EventSystem(const EventSystem& other) : Component(other), dragThreshold_(other.dragThreshold_) {}

EventSystem::~EventSystem() {
    std::erase(Registry(), this);
}

EventSystem* EventSystem::Current() {
    const auto& systems = Registry();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::SetDragThreshold(float pixels) {
    dragThreshold_ = pixels > 0.0f ? pixels : 0.0f;
}

void EventSystem::OnEnable() {
    InputSystem::EnsureRegistered();
    auto& systems = Registry();
    // Enabling a system again moves it to the end of the list, which makes it the current one.
    std::erase(systems, this);
    systems.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Registry(), this);
    if (processing_) {
        // The dispatch further up the stack still holds references into pointers_, so clearing the
        // map has to wait until ProcessFrame ends.
        forgetPending_ = true;  // after the dispatch that disabled it
    } else {
        ForgetPointers();
    }
}

void EventSystem::ForgetPointers() {
    forgetPending_ = false;
    std::map<int, PointerState> pointers;
    // The map is emptied before any exit handler runs, so a handler that asks PointerOver gets
    // null and the loop walks a list no handler can change.
    pointers.swap(pointers_);
    for (auto& [id, pointer] : pointers) {
        (void)id;
        // Only exit events are sent; a press or drag in progress ends without an up, click or
        // end-drag call.
        Hover(pointer, nullptr);
    }
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    struct Ranked {
        RaycastResult Hit;
        int Priority;
    };
    std::vector<Ranked> ranked;
    std::vector<RaycastResult> found;
    // A copy: a raycaster may register or leave while others answer.
    const std::vector<IRaycaster*> raycasters = RaycasterRegistry::All();
    for (IRaycaster* raycaster : raycasters) {
        found.clear();
        try {
            raycaster->Raycast(eventData, found);
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), "EventSystem.Raycast");
            // Hits the raycaster added before it threw are dropped with it.
            continue;
        }
        const int priority = raycaster->Priority();
        for (RaycastResult& hit : found) {
            if (!hit.Target) continue;
            if (!hit.Module) hit.Module = raycaster;
            ranked.push_back({hit, priority});
        }
    }
    // Higher priority comes first, then lower sorting rank, then shorter distance; full ties keep
    // the order in which the raycasters answered. A hit of priority 1 and rank 5 thus beats one of
    // priority 0 and rank 0.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.Priority != b.Priority) return a.Priority > b.Priority;
        if (a.Hit.SortingRank != b.Hit.SortingRank) return a.Hit.SortingRank < b.Hit.SortingRank;
        return a.Hit.Distance < b.Hit.Distance;
    });
    results.reserve(ranked.size());
    for (const Ranked& r : ranked) results.push_back(r.Hit);
}

GameObject* EventSystem::PointerOver(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.Data.PointerEnter.Get();
}

// forgetPending_ counts too: a system that a handler disabled and enabled again in the same frame
// stays out until its old pointers are forgotten.
bool EventSystem::StillCurrent() const {
    return !forgetPending_ && IsActiveAndEnabled() && Current() == this;
}

void EventSystem::ProcessFrame() {
    // A handler that calls ProcessFrame again returns here, so the pointer map is not walked twice
    // at once.
    if (!StillCurrent() || processing_) return;
    processing_ = true;
    // The snapshot's touches cannot change during the frame; a copy all the same.
    const std::vector<Touch> touches = Touches();
    for (const Touch& touch : touches) {
        if (!StillCurrent()) break;
        ProcessTouch(touch);
    }
    // Touch pointers whose touch went without a trace (an input reset) are dropped.
    std::erase_if(pointers_, [&touches](const auto& entry) {
        return entry.first >= 0 && std::none_of(touches.begin(), touches.end(), [&entry](const Touch& t) {
                   return t.FingerId == entry.first;
               });
    });
    // The mouse entry has the id -1, so the clean-up above, which looks at ids from 0 up, leaves
    // it in place.
    if (StillCurrent() && MousePresent() && !Detail::MouseFromTouch()) ProcessMouse();
    processing_ = false;
    if (forgetPending_) ForgetPointers();
}

void EventSystem::ProcessTouch(const Touch& touch) {
    const bool began = touch.Phase == TouchPhase::Began;
    auto it = pointers_.find(touch.FingerId);
    if (it == pointers_.end()) {
        if (!began) return;  // a touch this system never saw begin
        it = pointers_.emplace(touch.FingerId, PointerState{}).first;
        it->second.Data.PointerId = touch.FingerId;
    }
    // The reference stays valid through the dispatches: a std::map does not move its entries, and
    // OnDisable puts off clearing while processing_ is set.
    PointerState& pointer = it->second;
    pointer.Data.Position = touch.Position;
    pointer.Data.Delta = began ? Vector2::Zero() : touch.DeltaPosition;
    const bool cancelled = touch.Phase == TouchPhase::Cancelled;
    const bool released = cancelled || touch.Phase == TouchPhase::Ended;
    GameObject* hit = TopHit(pointer.Data);
    ProcessPointer(pointer, hit, began, released, cancelled, true);
    if (released) pointers_.erase(touch.FingerId);
}

void EventSystem::ProcessMouse() {
    auto it = pointers_.find(-1);
    if (it == pointers_.end()) {
        it = pointers_.emplace(-1, PointerState{}).first;
        it->second.Data.PointerId = -1;
        // Starting at the present position makes the first delta 0 instead of a jump from the
        // origin.
        it->second.Data.Position = MousePosition();
    }
    PointerState& pointer = it->second;
    const Vector2 position = MousePosition();
    pointer.Data.Delta = position - pointer.Data.Position;
    pointer.Data.Position = position;
    GameObject* hit = TopHit(pointer.Data);
    // The snapshot gives a button at most one change per frame.
    ProcessPointer(pointer, hit, GetMouseButtonDown(0), GetMouseButtonUp(0), false, false);
}

GameObject* EventSystem::TopHit(const PointerEventData& data) const {
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().Target;
}

void EventSystem::ProcessPointer(PointerState& pointer, GameObject* hit, bool pressed, bool released,
                                 bool cancelled, bool touch) {
    // The object may have been destroyed by an earlier handler this frame.
    Ref<GameObject> hitRef(hit);
    Hover(pointer, hitRef.Get());
    if (pressed && StillCurrent()) Press(pointer, hitRef.Get());
    if (!StillCurrent()) return;
    if (released) {
        // A release whose press this system did not handle sends no up or click.
        if (pointer.Pressed) Release(pointer, hitRef.Get(), cancelled);
        // A finger that lifts is over nothing any more.
        if (touch && StillCurrent()) Hover(pointer, nullptr);
    } else {
        Drag(pointer);
    }
}

void EventSystem::Hover(PointerState& pointer, GameObject* hit) {
    PointerEventData& data = pointer.Data;
    GameObject* old = data.PointerEnter.Get();
    if (old == hit) return;
    // The nearest exit handler and the nearest enter handler are looked up separately, as they may
    // sit on different parents.
    GameObject* exitTo = old ? HandlerOwner<IPointerExitHandler>(old) : nullptr;
    GameObject* enterTo = hit ? HandlerOwner<IPointerEnterHandler>(hit) : nullptr;
    // Moving within an object's children neither leaves nor enters it.
    if (exitTo && !Inside(hit, exitTo))
        Execute<IPointerExitHandler>(exitTo, data, [](auto& h, auto& d) { h.OnPointerExit(d); });
    // Changed between the two dispatches: exit handlers still see the old object in PointerEnter,
    // enter handlers see the new one. Enter also needs a current system, while exit does not, so
    // that ForgetPointers can send exits after a disable.
    data.PointerEnter = hit;
    if (enterTo && !Inside(old, enterTo) && !forgetPending_ && StillCurrent())
        Execute<IPointerEnterHandler>(enterTo, data, [](auto& h, auto& d) { h.OnPointerEnter(d); });
}

void EventSystem::Press(PointerState& pointer, GameObject* hit) {
    PointerEventData& data = pointer.Data;
    data.EligibleForClick = true;
    data.Delta = Vector2::Zero();
    data.Dragging = false;
    data.PressPosition = data.Position;
    pointer.Pressed = true;
    pointer.PressHit = hit;
    GameObject* clickTarget = HandlerOwner<IPointerClickHandler>(hit);
    pointer.ClickTarget = clickTarget;
    GameObject* drag = HandlerOwner<IDragHandler>(hit);

    GameObject* downTo = HandlerOwner<IPointerDownHandler>(hit);
    // An object that only handles clicks still counts as pressed, so PointerPress and the click
    // count work without a down handler.
    GameObject* pressed = downTo ? downTo : clickTarget;
    const double now = Time::UnscaledTimeAsDouble();
    // The window runs from the previous press, not the first: three quick presses on one object
    // count 1, 2, 3, even if the first and third are further apart than MultiClickSeconds. Another
    // object or a late press starts again at 1. Unscaled time keeps this independent of the time
    // scale.
    if (pressed && pointer.LastPress.Get() == pressed && pointer.LastPressTime >= 0.0 &&
        now - pointer.LastPressTime < MultiClickSeconds) {
        ++data.ClickCount;
    } else {
        data.ClickCount = 1;
    }
    pointer.LastPress = pressed;
    pointer.LastPressTime = now;
    data.PointerPress = pressed;
    data.PointerDrag = drag;
    // Sent last, so the down handler sees the complete press state, including the click count and
    // the drag target.
    Execute<IPointerDownHandler>(downTo, data, [](auto& h, auto& d) { h.OnPointerDown(d); });
}

void EventSystem::Release(PointerState& pointer, GameObject* hit, bool cancelled) {
    PointerEventData& data = pointer.Data;
    Ref<GameObject> clickTarget = pointer.ClickTarget;
    // Decided before the up handler runs, as that may change the hierarchy or the event data.
    // Press and release must lead to the same click handler: from a button's label to its icon is
    // a click, from the button to empty space is not.
    const bool clicks = !cancelled && data.EligibleForClick && clickTarget &&
                        HandlerOwner<IPointerClickHandler>(hit) == clickTarget.Get();
    if (GameObject* upTo = HandlerOwner<IPointerUpHandler>(pointer.PressHit.Get()))
        Execute<IPointerUpHandler>(upTo, data, [](auto& h, auto& d) { h.OnPointerUp(d); });
    if (clicks && clickTarget && StillCurrent())
        Execute<IPointerClickHandler>(clickTarget.Get(), data, [](auto& h, auto& d) { h.OnPointerClick(d); });
    // Kept aside because the press state is cleared before OnEndDrag; that handler therefore sees
    // Dragging false and no PointerDrag. A cancelled touch skips the click but still gets its up
    // and end-drag calls.
    Ref<GameObject> drag = data.PointerDrag;
    const bool dragging = data.Dragging;
    data.EligibleForClick = false;
    data.PointerPress.Reset();
    data.PointerDrag.Reset();
    data.Dragging = false;
    pointer.PressHit.Reset();
    pointer.ClickTarget.Reset();
    pointer.Pressed = false;
    if (dragging && drag && StillCurrent())
        Execute<IEndDragHandler>(drag.Get(), data, [](auto& h, auto& d) { h.OnEndDrag(d); });
}

void EventSystem::Drag(PointerState& pointer) {
    PointerEventData& data = pointer.Data;
    if (!pointer.Pressed || !data.PointerDrag) return;
    if (!data.Dragging) {
        const Vector2 moved = data.Position - data.PressPosition;
        // With a threshold of 10, a move of (6, 7) gives 85 < 100 and waits, while (6, 8) gives
        // 100 and starts the drag. With a threshold of 0 the drag begins in the frame of the
        // press.
        if (moved.SqrMagnitude() < dragThreshold_ * dragThreshold_) return;
        data.Dragging = true;
        Execute<IBeginDragHandler>(data.PointerDrag.Get(), data, [](auto& h, auto& d) { h.OnBeginDrag(d); });
        if (!StillCurrent()) return;
    }
    // The drag takes over: what is under the pointer but not dragged gets no
    // click, and a pressed object other than the dragged one is let go.
    if (pointer.ClickTarget && pointer.ClickTarget != data.PointerDrag) {
        // This applies only when the click target is another object; one that handles both click
        // and drag can still be clicked when the drag ends over it.
        data.EligibleForClick = false;
        pointer.ClickTarget.Reset();
    }
    if (data.PointerPress && data.PointerPress != data.PointerDrag) {
        data.PointerPress.Reset();
        GameObject* upTo = HandlerOwner<IPointerUpHandler>(pointer.PressHit.Get());
        // Cleared before the up call, so Release finds no press hit later and does not send a
        // second up.
        pointer.PressHit.Reset();
        if (upTo) Execute<IPointerUpHandler>(upTo, data, [](auto& h, auto& d) { h.OnPointerUp(d); });
        if (!StillCurrent()) return;
    }
    // A pointer held still sends no drag events, and the target is checked again because the
    // handlers above may have cleared or destroyed it.
    if (data.Delta.SqrMagnitude() > 0.0f && data.PointerDrag)
        Execute<IDragHandler>(data.PointerDrag.Get(), data, [](auto& h, auto& d) { h.OnDrag(d); });
}

}  // namespace Engine::Input
