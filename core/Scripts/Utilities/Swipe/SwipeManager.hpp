#pragma once
// Turns a press, drag and release, by touch or by mouse, into one of four or
// eight swipe directions. It reports through a static event or answers polling
// queries; its state is static, so one component serves the whole application
// and its settings are those of the component created last.
//
//   gameObject->AddComponent<SwipeManager>()->useEightDirections = true;
//   SwipeManager::AddOnSwipeDetected([](Swipe direction, Engine::Vector2 velocity) { ... });
//
// It reads the frame's input snapshot: the first touch, else the primary mouse
// button. Lengths are measured in centimetres at the display's density, read
// when the component is created (72 dots per inch when the display does not
// tell). Main thread only.
#include <functional>
#include <memory>

#include "core/Scripts/Utilities/Swipe/Swipe.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Rx/Subject.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Scene/Ref.hpp"

namespace Tarnwell::Scripts::Utilities {

class SwipeManager : public Engine::Component {
public:
    using SwipeHandler = std::function<void(Swipe, Engine::Vector2)>;
    using HandlerToken = Engine::Rx::Subject<Swipe, Engine::Vector2>::Token;

    // Shortest swipe that counts, in centimetres on the screen.
    float minSwipeLength = 0.5f;
    // True: a held press counts the moment it is long enough; false: only its release.
    bool triggerSwipeAtMinLength = false;
    bool useEightDirections = false;

    static constexpr float eightDirAngle = 0.906f;
    static constexpr float fourDirAngle = 0.5f;
    static constexpr float defaultDPI = 72.0f;
    static constexpr float dpcmFactor = 2.54f;

    // Adding a handler also turns on detection every frame; removing one does
    // not turn it off.
    static HandlerToken AddOnSwipeDetected(SwipeHandler handler);
    static bool RemoveOnSwipeDetected(HandlerToken token);

    // Whether a direction was detected in this step; runs no detection.
    static bool IsSwiping();
    // Runs one detection step, then tells whether it found that direction.
    static bool IsSwipingDirection(Swipe direction);
    static bool IsSwipingUp() { return IsSwipingDirection(Swipe::Up); }
    static bool IsSwipingDown() { return IsSwipingDirection(Swipe::Down); }
    static bool IsSwipingLeft() { return IsSwipingDirection(Swipe::Left); }
    static bool IsSwipingRight() { return IsSwipingDirection(Swipe::Right); }
    static bool IsSwipingUpLeft() { return IsSwipingDirection(Swipe::UpLeft); }
    static bool IsSwipingUpRight() { return IsSwipingDirection(Swipe::UpRight); }
    static bool IsSwipingDownLeft() { return IsSwipingDirection(Swipe::DownLeft); }
    static bool IsSwipingDownRight() { return IsSwipingDirection(Swipe::DownRight); }

    // One detection step.
    static void DetectSwipe();

    // The direction of a vector: the first cardinal direction (in the order Up,
    // Down, Right, Left, UpRight, UpLeft, DownRight, DownLeft) whose dot product
    // with the normalised vector passes the threshold; None for a zero vector.
    static Swipe DirectionOf(Engine::Vector2 vector, bool eightDirections);

    // The last swipe's velocity: the swipe vector in pixels divided by its
    // duration in game seconds (zero when the press took no time).
    static Engine::Vector2 swipeVelocity;
    static Swipe CurrentDirection() { return swipeDirection_; }
    static float DotsPerCentimetre() { return dpcm_; }
    static bool AutoDetectSwipes() { return autoDetectSwipes_; }
    static SwipeManager* Instance() { return instance_.Get(); }

    // Back to the start state: no handlers, nothing pressed.
    static void ResetForTests();

protected:
    void Awake() override;
    void Update() override;

private:
    static const Engine::OrderedMap<Swipe, Engine::Vector2>& CardinalDirections();
    static bool ReadTouch();
    static bool ReadMouse();
    static void BeginPress(Engine::Vector2 position);
    static float MinSwipeLength();
    static bool TriggerSwipeAtMinLength();
    static bool UseEightDirections();
    static Engine::Rx::Subject<Swipe, Engine::Vector2>& SwipeDetected();

    static float dpcm_;
    static float swipeStartTime_;
    static float swipeEndTime_;
    static bool autoDetectSwipes_;
    static bool swipeEnded_;
    static Swipe swipeDirection_;
    static Engine::Vector2 firstPressPos_;
    static Engine::Vector2 secondPressPos_;
    static Engine::Ref<SwipeManager> instance_;
};

}  // namespace Tarnwell::Scripts::Utilities
