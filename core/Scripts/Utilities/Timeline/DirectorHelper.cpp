/*
 * Moves a timeline player that is in manual update once per frame, then hands its time to the
 * registered callbacks. Awake looks up the player the other methods use; while there is none,
 * Update returns before any callback runs. A token ties a callback to its entries in both lists.
 */
#include "core/Scripts/Utilities/Timeline/DirectorHelper.hpp"

#include <algorithm>
#include <cmath>

#include "engine/FrameLoop/Time.hpp"

namespace Tarnwell::Scripts::Utilities {

using Engine::Timeline::DirectorUpdateMode;

DirectorHelper::CallbackToken DirectorHelper::AddOnUpdate(UpdateCallback callback) {
    const CallbackToken token = nextToken_++;
    onUpdate_.push_back({token, std::make_shared<UpdateCallback>(std::move(callback))});
    registeredActions_.push_back(token);
    return token;
}

void DirectorHelper::RemoveOnUpdate(CallbackToken token) {
    std::erase_if(onUpdate_, [token](const Entry& entry) { return entry.Token == token; });
    std::erase(registeredActions_, token);
}

void DirectorHelper::SetTimeScale(float value) {
    timeScale_ = value;
    // A scale of 1.0005 leaves the update mode alone, while 0.5 makes Update the one that moves
    // the player.
    if (std::abs(value - 1.0f) > 0.001f)
        if (auto* director = director_.Get()) director->SetTimeUpdateMode(DirectorUpdateMode::Manual);
}

void DirectorHelper::VisitReferences(Engine::ReferenceVisitor& visit) {
    Component::VisitReferences(visit);
    visit(director_);
}

void DirectorHelper::Awake() {
    director_ = GetComponent<Engine::Timeline::PlayableDirector>();
}

void DirectorHelper::Update() {
    auto* director = director_.Get();
    if (director == nullptr) return;
    if (director->TimeUpdateMode() == DirectorUpdateMode::Manual) {
        director->SetTime(director->Time() + static_cast<double>(Engine::Time::DeltaTime()) * timeScale_);
        director->Evaluate();
    }
    const double time = director->Time();
    // Callbacks may add or remove entries while they run, so the loop walks a copy. Its shared
    // pointers keep a removed callback alive until the loop ends, and one added meanwhile first
    // runs next frame.
    const auto snapshot = onUpdate_;
    for (const Entry& entry : snapshot) {
        // One removed meanwhile (an end watch removing itself or another) is skipped.
        const bool listed = std::any_of(onUpdate_.begin(), onUpdate_.end(),
                                        [&entry](const Entry& e) { return e.Token == entry.Token; });
        if (listed && *entry.Callback) (*entry.Callback)(time);
    }
}

}  // namespace Tarnwell::Scripts::Utilities
