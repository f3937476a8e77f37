#pragma once
// Engine-internal: the live list of top-level tweens and the frame-loop system
// that advances them (FramePhase::Tweens of PlayerLoop::Main(), registered when
// the manager is first used).
#include <memory>
#include <vector>

#include "engine/Scene/Object.hpp"
#include "engine/Tween/TweenCore.hpp"

namespace Engine::Tween::Detail {

class TweenManager {
public:
    static TweenManager& Instance();

    void Add(std::shared_ptr<TweenCore> tween);
    // Top-level tweens bound to target; returns how many were killed.
    int KillTarget(const Object* target, bool complete);
    int KillAll(bool complete);
    int ActiveCount() const;
    // Drops every tween without callbacks; waiting tasks end cancelled.
    void Reset();

private:
    TweenManager();
    void Update();
    // Forgets killed and nested tweens, releasing the killed ones.
    void Prune();
    // The top-level tweens alive now, in creation order (a walk's snapshot).
    std::vector<std::shared_ptr<TweenCore>> Snapshot() const;

    std::vector<std::shared_ptr<TweenCore>> live_;
    std::vector<std::shared_ptr<TweenCore>> walk_;
    bool updating_ = false;
};

}  // namespace Engine::Tween::Detail
