#pragma once
// Control over many tweens at once: by target, all of them, or a list kept by
// the caller. Kills go over a snapshot of the live tweens: tweens made by the
// callbacks that run meanwhile are not reached.
#include <cstddef>
#include <vector>

#include "engine/Scene/Object.hpp"
#include "engine/Scene/Ref.hpp"
#include "engine/Tween/TweenHandle.hpp"

namespace Engine::Tween {

// Kills the top-level tweens bound to target (SetTarget, or the transform of
// a transform tween); with complete, each one completes first. Returns how
// many were killed. Tweens inside sequences are reached through their sequence.
int Kill(const Object* target, bool complete = false);
template <class T>
int Kill(const Ref<T>& target, bool complete = false) {
    return Kill(target.GetObject(), complete);
}

// Kills every live tween.
int KillAll(bool complete = false);

// Live top-level tweens and sequences.
int ActiveCount();

// Drops every tween without running callbacks (their tasks end cancelled).
void ResetForTests();

// Tweens started together and ended together:
//
//     tweens_.KillAll();                       // the previous call's tweens
//     tweens_.Add(Tween::DOScale(button, 0.0f, 0.5f).SetEase(Tween::Ease::InBack));
class TweenList {
public:
    // Keeps the handle (absent ones are skipped) and answers it.
    TweenHandle Add(const TweenHandle& tween);
    // Kills every tween still alive, in the order added, and empties the list.
    void KillAll(bool complete = false);
    // Forgets the tweens without killing them.
    void Clear() { tweens_.clear(); }
    // The tweens still alive.
    std::size_t LiveCount() const;

private:
    std::vector<TweenHandle> tweens_;
};

}  // namespace Engine::Tween
