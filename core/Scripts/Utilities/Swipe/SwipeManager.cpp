/*
 * Turns a press and its release, by touch or mouse, into a swipe direction and a velocity.
 * Detection runs from Update once a handler has been added, and from IsSwipingDirection on demand.
 * Both go through DetectSwipe, which reads the input, measures the distance, picks a direction and
 * notifies the handlers. The press and result state is static and so shared by all callers, while
 * the settings come from the instance that last ran Awake.
 */
#include "core/Scripts/Utilities/Swipe/SwipeManager.hpp"

#include "engine/FrameLoop/Time.hpp"
#include "engine/Input/InputSnapshot.hpp"
#include "engine/Render/Display.hpp"

namespace Tarnwell::Scripts::Utilities {

Engine::Vector2 SwipeManager::swipeVelocity;
float SwipeManager::dpcm_ = SwipeManager::defaultDPI / SwipeManager::dpcmFactor;
float SwipeManager::swipeStartTime_ = 0.0f;
float SwipeManager::swipeEndTime_ = 0.0f;
bool SwipeManager::autoDetectSwipes_ = false;
bool SwipeManager::swipeEnded_ = false;
Swipe SwipeManager::swipeDirection_ = Swipe::None;
Engine::Vector2 SwipeManager::firstPressPos_;
Engine::Vector2 SwipeManager::secondPressPos_;
Engine::Ref<SwipeManager> SwipeManager::instance_;

const Engine::OrderedMap<Swipe, Engine::Vector2>& SwipeManager::CardinalDirections() {
    static const Engine::OrderedMap<Swipe, Engine::Vector2> directions{
        {Swipe::Up, CardinalDirection::Up},
        {Swipe::Down, CardinalDirection::Down},
        {Swipe::Right, CardinalDirection::Right},
        {Swipe::Left, CardinalDirection::Left},
        {Swipe::UpRight, CardinalDirection::UpRight},
        {Swipe::UpLeft, CardinalDirection::UpLeft},
        {Swipe::DownRight, CardinalDirection::DownRight},
        {Swipe::DownLeft, CardinalDirection::DownLeft},
    };
    return directions;
}

Engine::Rx::Subject<Swipe, Engine::Vector2>& SwipeManager::SwipeDetected() {
    static Engine::Rx::Subject<Swipe, Engine::Vector2> subject;
    return subject;
}

SwipeManager::HandlerToken SwipeManager::AddOnSwipeDetected(SwipeHandler handler) {
    // Turns on detection in Update; removing a handler later does not turn it off again.
    autoDetectSwipes_ = true;
    return SwipeDetected().Add(std::move(handler));
}

bool SwipeManager::RemoveOnSwipeDetected(HandlerToken token) {
    return SwipeDetected().Remove(token);
}

void SwipeManager::Awake() {
    instance_ = this;
    const float dpi = Engine::Render::Display::Dpi();
    // A reported density of zero falls back to the default, which also keeps the later division by
    // dpcm_ from being one by zero.
    dpcm_ = (dpi == 0.0f ? defaultDPI : dpi) / dpcmFactor;
}

void SwipeManager::Update() {
    if (autoDetectSwipes_) DetectSwipe();
}

// Reports the last result without reading input, unlike IsSwipingDirection, which runs a detection
// first.
bool SwipeManager::IsSwiping() {
    return swipeDirection_ != Swipe::None;
}

bool SwipeManager::IsSwipingDirection(Swipe direction) {
    DetectSwipe();
    return swipeDirection_ == direction;
}

// The setting falls back to a fixed value while no instance is set, so the static queries work
// without a component in the scene.
float SwipeManager::MinSwipeLength() {
    return instance_ ? instance_->minSwipeLength : 0.5f;
}

bool SwipeManager::TriggerSwipeAtMinLength() {
    return instance_ ? instance_->triggerSwipeAtMinLength : false;
}

bool SwipeManager::UseEightDirections() {
    return instance_ ? instance_->useEightDirections : false;
}

void SwipeManager::BeginPress(Engine::Vector2 position) {
    firstPressPos_ = position;
    swipeStartTime_ = Engine::Time::TimeSinceStart();
    // Rearms detection: until the next press begins, a completed swipe blocks another one.
    swipeEnded_ = false;
}

// True means that DetectSwipe should go on to measure the swipe; false means that this touch gives
// nothing to measure yet.
bool SwipeManager::ReadTouch() {
    if (Engine::Input::TouchCount() == 0) return false;
    const Engine::Input::Touch& touch = Engine::Input::GetTouch(0);
    switch (touch.Phase) {
        case Engine::Input::TouchPhase::Began:
            BeginPress(touch.Position);
            return false;
        case Engine::Input::TouchPhase::Ended:
            secondPressPos_ = touch.Position;
            return true;
        default:
            return TriggerSwipeAtMinLength();
    }
}

bool SwipeManager::ReadMouse() {
    if (Engine::Input::GetMouseButtonDown(0)) {
        BeginPress(Engine::Input::MousePosition());
        return false;
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        secondPressPos_ = Engine::Input::MousePosition();
        return true;
    }
    return TriggerSwipeAtMinLength();
}

void SwipeManager::DetectSwipe() {
    // The mouse is read whenever the touch gives false, not only when there are no touches. If
    // neither gives true, the previous direction is cleared, so a swipe reported on release lasts
    // until the next detection without one.
    if (!(ReadTouch() || ReadMouse())) {
        swipeDirection_ = Swipe::None;
        return;
    }
    // Returning without touching swipeDirection_ lets several queries in the release frame all see
    // the same swipe.
    if (swipeEnded_) return;  // one press gives at most one swipe
    const Engine::Vector2 swipe = secondPressPos_ - firstPressPos_;
    // Dividing pixels by pixels per centimetre makes the minimum independent of screen density.
    // With dpcm_ at 40, a swipe of (30, 40) pixels is 50 long, or 1.25 cm, which passes a minimum
    // of 0.5.
    const float lengthCm = swipe.Magnitude() / dpcm_;
    if (lengthCm < MinSwipeLength()) {
        if (!TriggerSwipeAtMinLength()) swipeDirection_ = Swipe::None;
        return;
    }
    swipeEndTime_ = Engine::Time::TimeSinceStart();
    const float duration = swipeEndTime_ - swipeStartTime_;
    // Pixels per second; a press that took no game time has no measurable speed.
    swipeVelocity = duration > 0.0f ? swipe / duration : Engine::Vector2::Zero();
    swipeDirection_ = DirectionOf(swipe, UseEightDirections());
    // Set before the dispatch, so a handler that calls IsSwipingDirection gets the stored
    // direction instead of starting a second dispatch.
    swipeEnded_ = true;
    auto& detected = SwipeDetected();
    if (detected.HasHandlers()) detected.Dispatch(swipeDirection_, swipeVelocity);
}

Swipe SwipeManager::DirectionOf(Engine::Vector2 vector, bool eightDirections) {
    const Engine::Vector2 normalized = vector.Normalized();
    const float threshold = eightDirections ? eightDirAngle : fourDirAngle;
    // The first direction above the threshold wins, not the closest, so the map's order matters.
    // The diagonal references are longer than 1 and score higher: (30, 40) normalises to (0.6,
    // 0.8), giving 0.8 for Up but 1.4 for UpRight.
    for (const auto& [direction, reference] : CardinalDirections())
        if (Engine::Vector2::Dot(reference, normalized) > threshold) return direction;
    return Swipe::None;
}

void SwipeManager::ResetForTests() {
    // The statics outlive any scene or component, so handlers and press state would otherwise
    // carry over from one test to the next.
    SwipeDetected().Clear();
    swipeVelocity = {};
    dpcm_ = defaultDPI / dpcmFactor;
    swipeStartTime_ = swipeEndTime_ = 0.0f;
    autoDetectSwipes_ = false;
    swipeEnded_ = false;
    swipeDirection_ = Swipe::None;
    firstPressPos_ = secondPressPos_ = {};
    instance_ = nullptr;
}

}  // namespace Tarnwell::Scripts::Utilities
