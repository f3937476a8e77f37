/*
 * Registers a new tween with the manager, then moves it into a handle.
 */
#include "engine/Tween/TweenHandle.hpp"

#include "engine/Tween/TweenManager.hpp"

namespace Engine::Tween::Detail {

TweenHandle Launch(std::shared_ptr<TweenCore> tween) {
    TweenManager::Instance().Add(tween);
    return TweenHandle(std::move(tween));
}

}  // namespace Engine::Tween::Detail
