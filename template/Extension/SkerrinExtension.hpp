#pragma once
// Small random and geometric helpers for games built on the template, and a
// timed random pick for gacha-style reveals.
//
//     auto point = SkerrinExtension::RandomPointInBounds(area);
//     SkerrinExtension::GachaItemWithTimer<std::string>(items, nullptr, onPicked, onFlash);
//
// Every draw comes from the engine's random source. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Core/Random.hpp"
#include "engine/Math/Bounds.hpp"
#include "engine/Math/Vector2.hpp"
#include "engine/Math/Vector3.hpp"
#include "engine/Render/Camera.hpp"
#include "engine/Rx/Disposable.hpp"
#include "engine/Rx/Timer.hpp"
#include "engine/Scene/RectTransform.hpp"
#include "engine/Scene/Transform.hpp"

namespace Velmora::Skerrin::Skerrin::Extension::SkerrinExtension {

// True for none or the empty text.
inline bool IsNullOrEmpty(std::nullptr_t) { return true; }
inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
inline bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
inline bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
inline bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
inline bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// A point with each coordinate uniform in [centre - extent, centre + extent].
Engine::Vector3 RandomPointInBounds(const Engine::Bounds& bounds);
// The same for x and y only.
Engine::Vector2 Random2DPointInBounds(const Engine::Bounds& bounds);

// A uniformly random point of the rectangle, in its local coordinates. The
// template's canvases draw over the screen, so a rectangle's world corners are
// screen points; uiCamera (may be null) is taken for the callers' form only.
// A null rectangle answers (0, 0) and logs an error.
Engine::Vector2 GetRandomPointInRect(const Engine::RectTransform* rect, const Engine::Camera* uiCamera);

// The position in rootUIShow's space matching a world position seen by the
// main camera, for user-interface marks that follow world objects. Sets
// uiCamera's orthographic size to the main camera's. The canvas reference
// resolution is read once (from the first call that finds a canvas scaler on
// rootUIShow or a parent) and kept for the run. Without a main camera, a UI
// camera, a root or a canvas scaler it logs an error and answers (0, 0, 0).
Engine::Vector3 GetUIPositionFromWorldPosition(const Engine::RectTransform* rootUIShow, Engine::Camera* uiCamera,
                                               Engine::Vector3 worldPosition);
// The cached reference resolution ((0, 0) until the first successful call).
Engine::Vector2 CanvasSize();
void ResetCanvasSizeForTests();

// The object's Euler angles in the signed form an editor shows (x in
// [-90, 90] for an upright object, y and z in (-180, 180]).
Engine::Vector3 GetRealRotationFromInSpector(const Engine::Transform& transform);
// The same rule on given angles (degrees, 0 to 360) and the dot product of the
// object's up direction with the world's up direction.
Engine::Vector3 RealRotationFromAngles(Engine::Vector3 eulerAngles, float up);

// One element, chosen with probability proportional to its weight; when no
// element is chosen (all weights 0, rounding at the end of the walk) the
// element at defaultElementIndex. Mismatched or empty lists raise the argument
// error "Invalid input"; a default index outside the list raises the
// out-of-range error.
template <class T>
const T& RandomGachaWithWeight(const std::vector<T>& elements, const std::vector<float>& weights,
                               int defaultElementIndex = 0) {
    if (elements.empty() || elements.size() != weights.size()) throw Engine::ArgumentException("Invalid input");
    if (defaultElementIndex < 0 || static_cast<std::size_t>(defaultElementIndex) >= elements.size())
        throw Engine::ArgumentOutOfRangeException("defaultElementIndex");
    float sum = 0.0f;
    for (float weight : weights) sum += weight;
    int chosen = defaultElementIndex;
    if (sum > 0.0f) {
        float r = Engine::Random::Value01();
        for (std::size_t i = 0; i < weights.size(); ++i) {
            const float normalised = weights[i] / sum;
            if (r < normalised) {
                chosen = static_cast<int>(i);
                break;
            }
            r -= normalised;
        }
    }
    return elements[static_cast<std::size_t>(chosen)];
}

// A timed random pick: a timer ticks at once and then every currentCycle
// seconds (scaled game time). Each tick shows a uniformly drawn item through
// everyCycle; while the cooldown is above 0 it is lowered by the cycle (single
// precision); on the first tick at or below 0 onComplete receives
// items[finalItemIndex] (a uniformly drawn item for -1) and the timer stops.
// The timer's subscription is kept by the operation; randomTimerDispose is
// taken by value and never written back. An empty item list, a final index
// that is neither -1 nor an index of the list, or a cycle that is not above 0
// while there is a cooldown to run down (the timer would never end) raise an
// argument error before any timer starts.
template <class T>
void GachaItemWithTimer(std::vector<T> items, Engine::Rx::DisposablePtr randomTimerDispose,
                        std::function<void(const T&)> onComplete, std::function<void(const T&)> everyCycle,
                        float currentCooldownTime = 1.0f, float currentCycle = 0.5f, int finalItemIndex = -1) {
    if (items.empty()) throw Engine::ArgumentException("items must hold at least one item");
    if (finalItemIndex < -1 || (finalItemIndex >= 0 && static_cast<std::size_t>(finalItemIndex) >= items.size()))
        throw Engine::ArgumentOutOfRangeException("finalItemIndex");
    if (currentCooldownTime > 0.0f && !(currentCycle > 0.0f))
        throw Engine::ArgumentOutOfRangeException("currentCycle");

    struct State {
        std::vector<T> Items;
        std::function<void(const T&)> OnComplete;
        std::function<void(const T&)> EveryCycle;
        float Cooldown = 0.0f;
        float Cycle = 0.0f;
        int FinalIndex = -1;
        Engine::Rx::DisposablePtr Subscription;
        bool Done = false;
    };
    auto state = std::make_shared<State>();
    state->Items = std::move(items);
    state->OnComplete = std::move(onComplete);
    state->EveryCycle = std::move(everyCycle);
    state->Cooldown = currentCooldownTime;
    state->Cycle = currentCycle;
    state->FinalIndex = finalItemIndex;
    auto pick = [](const State& s) -> const T& {
        return s.Items[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(s.Items.size())))];
    };
    // The timer holds the tick and the tick the state; the subscription only
    // points back weakly, so a finished or reset timer frees everything.
    auto tick = [state, pick](std::int64_t) {
        if (state->Done) return;
        if (state->EveryCycle) state->EveryCycle(pick(*state));
        if (state->Cooldown > 0.0f) {
            state->Cooldown = state->Cooldown - state->Cycle;
            return;
        }
        state->Done = true;
        const T& final = state->FinalIndex == -1 ? pick(*state)
                                                 : state->Items[static_cast<std::size_t>(state->FinalIndex)];
        if (state->OnComplete) state->OnComplete(final);
        if (auto subscription = std::move(state->Subscription)) subscription->Dispose();
    };
    randomTimerDispose = Engine::Rx::Timer(0.0, static_cast<double>(currentCycle > 0.0f ? currentCycle : 0.0f))
                             ->Subscribe(std::move(tick));
    // The first tick runs inside Subscribe: a pick that completed there stops
    // the timer now.
    if (state->Done)
        randomTimerDispose->Dispose();
    else
        state->Subscription = randomTimerDispose;
}

}  // namespace Velmora::Skerrin::Skerrin::Extension::SkerrinExtension
