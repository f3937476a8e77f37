#include "core/Scripts/Utilities/Swipe/SwipeManager.hpp"

#include "engine/FrameLoop/Time.hpp"
#include "engine/Input/InputSnapshot.hpp"
#include "engine/Render/Display.hpp"

namespace Tarnwell::Scripts::Utilities {

Engine::Vector2 SwipeManager::swipeVelocity;
float SwipeManager::dpcm = SwipeManager::defaultDPI / SwipeManager::dpcmFactor;
float SwipeManager::swipeStartTime = 0.0f;
float SwipeManager::swipeEndTime = 0.0f;
bool SwipeManager::autoDetectSwipes = false;
bool SwipeManager::swipeEnded = false;
Swipe SwipeManager::swipeDirection = Swipe::None;
Engine::Vector2 SwipeManager::firstPressPos;
Engine::Vector2 SwipeManager::secondPressPos;
Engine::Ref<SwipeManager> SwipeManager::instance;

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
    autoDetectSwipes = true;
    return SwipeDetected().Add(std::move(handler));
}

bool SwipeManager::RemoveOnSwipeDetected(HandlerToken token) {
    return SwipeDetected().Remove(token);
}

void SwipeManager::Awake() {
    instance = this;
    const float dpi = Engine::Render::Display::Dpi();
    dpcm = (dpi == 0.0f ? defaultDPI : dpi) / dpcmFactor;
}

void SwipeManager::Update() {
    if (autoDetectSwipes) DetectSwipe();
}

bool SwipeManager::IsSwiping() {
    return swipeDirection != Swipe::None;
}

bool SwipeManager::IsSwipingDirection(Swipe direction) {
    DetectSwipe();
    return swipeDirection == direction;
}

float SwipeManager::MinSwipeLength() {
    return instance ? instance->minSwipeLength : 0.5f;
}

bool SwipeManager::TriggerSwipeAtMinLength() {
    return instance ? instance->triggerSwipeAtMinLength : false;
}

bool SwipeManager::UseEightDirections() {
    return instance ? instance->useEightDirections : false;
}

void SwipeManager::BeginPress(Engine::Vector2 position) {
    firstPressPos = position;
    swipeStartTime = Engine::Time::TimeSinceStart();
    swipeEnded = false;
}

bool SwipeManager::ReadTouch() {
    if (Engine::Input::TouchCount() == 0) return false;
    const Engine::Input::Touch& touch = Engine::Input::GetTouch(0);
    switch (touch.Phase) {
        case Engine::Input::TouchPhase::Began:
            BeginPress(touch.Position);
            return false;
        case Engine::Input::TouchPhase::Ended:
            secondPressPos = touch.Position;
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
        secondPressPos = Engine::Input::MousePosition();
        return true;
    }
    return TriggerSwipeAtMinLength();
}

void SwipeManager::DetectSwipe() {
    if (!(ReadTouch() || ReadMouse())) {
        swipeDirection = Swipe::None;
        return;
    }
    if (swipeEnded) return;  // one press gives at most one swipe
    const Engine::Vector2 swipe = secondPressPos - firstPressPos;
    const float lengthCm = swipe.Magnitude() / dpcm;
    if (lengthCm < MinSwipeLength()) {
        if (!TriggerSwipeAtMinLength()) swipeDirection = Swipe::None;
        return;
    }
    swipeEndTime = Engine::Time::TimeSinceStart();
    const float duration = swipeEndTime - swipeStartTime;
    // Pixels per second; a press that took no game time has no measurable speed.
    swipeVelocity = duration > 0.0f ? swipe / duration : Engine::Vector2::Zero();
    swipeDirection = DirectionOf(swipe, UseEightDirections());
    swipeEnded = true;
    auto& detected = SwipeDetected();
    if (detected.HasHandlers()) detected.Dispatch(swipeDirection, swipeVelocity);
}

Swipe SwipeManager::DirectionOf(Engine::Vector2 vector, bool eightDirections) {
    const Engine::Vector2 normalized = vector.Normalized();
    const float threshold = eightDirections ? eightDirAngle : fourDirAngle;
    for (const auto& [direction, reference] : CardinalDirections())
        if (Engine::Vector2::Dot(reference, normalized) > threshold) return direction;
    return Swipe::None;
}

void SwipeManager::ResetForTests() {
    SwipeDetected().Clear();
    swipeVelocity = {};
    dpcm = defaultDPI / dpcmFactor;
    swipeStartTime = swipeEndTime = 0.0f;
    autoDetectSwipes = false;
    swipeEnded = false;
    swipeDirection = Swipe::None;
    firstPressPos = secondPressPos = {};
    instance = nullptr;
}

}  // namespace Tarnwell::Scripts::Utilities
