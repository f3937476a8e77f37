/*
 * Builds sequences through chainable handles. Sequence() makes a core, puts it on the manager's
 * live list and hands out a handle to it; each building call then goes through Build, which passes
 * the handle's core to one SequenceCore method and returns the same handle for the next call.
 * Timing, checks and refusals are left to the core, so a refused item still leaves the chain
 * usable.
 */
#include "engine/Tween/Sequence.hpp"

#include <utility>

#include "engine/Tween/SequenceCore.hpp"
#include "engine/Tween/TweenManager.hpp"

namespace Engine::Tween {
namespace {

template <class F>
SequenceHandle Build(const SequenceHandle& sequence, F&& change) {
    // An absent handle has a null core: the change is skipped and the handle comes back as it was.
    // The static cast relies on a SequenceHandle holding nothing but a SequenceCore.
    if (auto* core = static_cast<Detail::SequenceCore*>(sequence.Core().get())) change(*core);
    return sequence;
}

}  // namespace

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    return Build(*this, [&](Detail::SequenceCore& s) { s.Append(tween.Core()); });
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    return Build(*this, [&](Detail::SequenceCore& s) { s.Join(tween.Core()); });
}

SequenceHandle SequenceHandle::Insert(float time, const TweenHandle& tween) const {
    return Build(*this, [&](Detail::SequenceCore& s) { s.Insert(time, tween.Core()); });
}

SequenceHandle SequenceHandle::Prepend(const TweenHandle& tween) const {
    return Build(*this, [&](Detail::SequenceCore& s) { s.Prepend(tween.Core()); });
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    return Build(*this, [&](Detail::SequenceCore& s) { s.AppendInterval(seconds); });
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    return Build(*this, [&](Detail::SequenceCore& s) { s.PrependInterval(seconds); });
}

SequenceHandle SequenceHandle::AppendCallback(TweenCallback callback) const {
    return Build(*this, [&](Detail::SequenceCore& s) { s.AppendCallback(std::move(callback)); });
}

SequenceHandle SequenceHandle::InsertCallback(float time, TweenCallback callback) const {
    return Build(*this, [&](Detail::SequenceCore& s) { s.InsertCallback(time, std::move(callback)); });
}

SequenceHandle Sequence() {
    auto core = std::make_shared<Detail::SequenceCore>();
    // Registered before the handle is returned, so the sequence is on the live list even if the
    // caller drops the handle.
    Detail::TweenManager::Instance().Add(core);
    return SequenceHandle(std::move(core));
}

}  // namespace Engine::Tween
