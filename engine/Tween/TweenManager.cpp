/*
 * Holds the live tweens and steps them once per frame as a system of the main player loop. Update
 * walks a copy of the list, aborts tweens whose target is gone and advances the others, then Prune
 * takes killed and nested ones off. A killed tween stays listed until that Prune, so the kills and
 * the count test IsActive themselves.
 */
#include "engine/Tween/TweenManager.hpp"

#include <algorithm>
#include <utility>

#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"

namespace Engine::Tween::Detail {

TweenManager& TweenManager::Instance() {
    // Never destroyed: tasks may still wait on tweens while the process exits.
    static TweenManager* manager = new TweenManager();
    return *manager;
}

TweenManager::TweenManager() {
    PlayerLoop::Main().AddSystem(FramePhase::Tweens, "Tween.Update", [this] { Update(); });
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    live_.push_back(std::move(tween));
}

std::vector<std::shared_ptr<TweenCore>> TweenManager::Snapshot() const {
    return live_;
}

void TweenManager::Update() {
    // walk_ is one shared buffer: a call from inside a callback would reassign it under the
    // running loop.
    if (updating_) return;
    updating_ = true;
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Over a snapshot: tweens made during the walk start next frame; ones
    // killed meanwhile are skipped. The buffer is kept to spare an allocation.
    walk_.assign(live_.begin(), live_.end());
    for (const std::shared_ptr<TweenCore>& tween : walk_) {
        if (!tween->IsActive() || tween->IsNested()) continue;
        if (!tween->TargetsAlive()) {
            tween->Abort();
            continue;
        }
        tween->Update(tween->UsesUnscaledTime() ? unscaled : scaled);
    }
    walk_.clear();
    updating_ = false;
    Prune();
}

void TweenManager::Prune() {
    // Releasing destroys callables, and what they captured may reach back into live_, so it waits
    // until erase_if is done. Nested tweens leave the list unreleased, as they are still to be
    // played.
    std::vector<std::shared_ptr<TweenCore>> released;
    std::erase_if(live_, [&released](const std::shared_ptr<TweenCore>& tween) {
        if (!tween->IsActive()) {
            released.push_back(tween);
            return true;
        }
        return tween->IsNested();
    });
    for (const std::shared_ptr<TweenCore>& tween : released) tween->Release();
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    const Engine::Detail::ObjectAnchor* anchor = target->Anchor().get();
    int killed = 0;
    // The copy stays valid when a callback adds tweens to live_.
    for (const std::shared_ptr<TweenCore>& tween : Snapshot()) {
        if (!tween->IsActive() || tween->IsNested() || !tween->HasTarget(anchor)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    for (const std::shared_ptr<TweenCore>& tween : Snapshot()) {
        if (!tween->IsActive() || tween->IsNested()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(live_.begin(), live_.end(),
                      [](const std::shared_ptr<TweenCore>& t) { return t->IsActive() && !t->IsNested(); }));
}

void TweenManager::Reset() {
    // Emptied first, so a tween added while callables are destroyed does not disturb this loop.
    std::vector<std::shared_ptr<TweenCore>> all = std::move(live_);
    live_.clear();
    for (const std::shared_ptr<TweenCore>& tween : all) tween->Discard();
}

}  // namespace Engine::Tween::Detail
