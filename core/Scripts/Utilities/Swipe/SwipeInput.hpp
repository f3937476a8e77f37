#pragma once
// What the swipe detector reads of the device: the first touch and the primary
// mouse button and pointer. The application hands the detector the engine's
// input through this; tests script it with ManualSwipeInput.
#include <vector>

#include "engine/Math/Vector2.hpp"

namespace Tarnwell::Scripts::Utilities {

enum class SwipeTouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct SwipeTouch {
    Engine::Vector2 Position;  // screen pixels
    SwipeTouchPhase Phase = SwipeTouchPhase::Began;
};

class ISwipeInput {
public:
    virtual ~ISwipeInput() = default;
    // The touches of this frame, the first one first.
    virtual std::vector<SwipeTouch> Touches() const = 0;
    // The primary mouse button went down, or up, this frame.
    virtual bool MouseButtonDown() const = 0;
    virtual bool MouseButtonUp() const = 0;
    virtual Engine::Vector2 MousePosition() const = 0;
};

// Input set by hand: what the fields hold is what the detector reads.
class ManualSwipeInput : public ISwipeInput {
public:
    std::vector<SwipeTouch> TouchList;
    bool ButtonDown = false;
    bool ButtonUp = false;
    Engine::Vector2 Pointer;

    std::vector<SwipeTouch> Touches() const override { return TouchList; }
    bool MouseButtonDown() const override { return ButtonDown; }
    bool MouseButtonUp() const override { return ButtonUp; }
    Engine::Vector2 MousePosition() const override { return Pointer; }
};

}  // namespace Tarnwell::Scripts::Utilities
