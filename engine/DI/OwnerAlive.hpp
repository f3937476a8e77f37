#pragma once
// The is-alive test of an owner-bound signal subscription, made from a handle
// to the owner: true while the object lives.
//
//   bus.Subscribe<ProgressSignal>([this](const ProgressSignal& s) { Show(s); },
//                                 Engine::DI::WhileAlive(Engine::Ref<LoadingView>(this)));
//
// The handle's test reads an atomic anchor, so a signal fired from a worker
// thread may ask it.
#include <functional>

#include "engine/Scene/Ref.hpp"

namespace Engine::DI {

template <class T>
std::function<bool()> WhileAlive(Ref<T> owner) {
    return [owner = std::move(owner)] { return static_cast<bool>(owner); };
}

}  // namespace Engine::DI
