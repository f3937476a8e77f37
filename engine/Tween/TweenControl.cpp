/*
 * Controls many tweens at once, in two ways. The free functions forward to the single TweenManager
 * and so reach tweens by target or all together, while a TweenList holds handles its user has
 * added and ends only those.
 */
#include "engine/Tween/TweenControl.hpp"

#include <algorithm>
#include <utility>

#include "engine/Tween/TweenManager.hpp"

namespace Engine::Tween {

int Kill(const Object* target, bool complete) {
    return Detail::TweenManager::Instance().KillTarget(target, complete);
}

int KillAll(bool complete) {
    return Detail::TweenManager::Instance().KillAll(complete);
}

int ActiveCount() {
    return Detail::TweenManager::Instance().ActiveCount();
}

void ResetForTests() {
    Detail::TweenManager::Instance().Reset();
}

TweenHandle TweenList::Add(const TweenHandle& tween) {
    // Ended tweens are dropped at each Add, so a long-lived list does not keep growing.
    std::erase_if(tweens_, [](const TweenHandle& t) { return !t; });
    if (tween) tweens_.push_back(tween);
    return tween;
}

void TweenList::KillAll(bool complete) {
    // Taken out first: a callback may add to the list while the old tweens end.
    std::vector<TweenHandle> ending = std::move(tweens_);
    // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared explicitly.
    tweens_.clear();
    for (const TweenHandle& tween : ending) tween.Kill(complete);
}

// Tests each handle, because tweens that ended since the last Add are still stored.
std::size_t TweenList::LiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const TweenHandle& t) { return static_cast<bool>(t); }));
}

}  // namespace Engine::Tween
