/*
 * Gives event types readable names and searches the events gathered in one shared queue. A caller
 * reaches that queue through Main and asks Contains whether a given type has arrived, at the cost
 * of a walk over the stored events.
 */
#include "engine/Render/PlatformEvents.hpp"

#include <algorithm>

namespace Engine::Render {

std::string_view PlatformEventTypeName(PlatformEventType type) {
    switch (type) {
        case PlatformEventType::Quit:
            return "Quit";
        case PlatformEventType::WindowMinimized:
            return "WindowMinimized";
        case PlatformEventType::WindowRestored:
            return "WindowRestored";
        case PlatformEventType::WindowResized:
            return "WindowResized";
        case PlatformEventType::FocusGained:
            return "FocusGained";
        case PlatformEventType::FocusLost:
            return "FocusLost";
        case PlatformEventType::MouseDown:
            return "MouseDown";
        case PlatformEventType::MouseUp:
            return "MouseUp";
        case PlatformEventType::MouseMove:
            return "MouseMove";
        case PlatformEventType::TouchDown:
            return "TouchDown";
        case PlatformEventType::TouchUp:
            return "TouchUp";
        case PlatformEventType::TouchMove:
            return "TouchMove";
        case PlatformEventType::KeyDown:
            return "KeyDown";
        case PlatformEventType::KeyUp:
            return "KeyUp";
    }
    // Reached only by a value outside the listed enumerators, such as a cast integer, since each
    // case above returns.
    return "Unknown";
}

EventQueue& EventQueue::Main() {
    // Built on the first call and shared by later callers; C++ guards the construction against
    // races, but pushes and reads take no lock.
    static EventQueue queue;
    return queue;
}

bool EventQueue::Contains(PlatformEventType type) const {
    // Stops at the first match; an empty queue gives false.
    return std::any_of(events_.begin(), events_.end(),
                       [type](const PlatformEvent& e) { return e.Type == type; });
}

}  // namespace Engine::Render
