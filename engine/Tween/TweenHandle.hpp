#pragma once
// Handles to tweens. A handle is a plain value: copies refer to the same tween,
// and it tests false ("absent") once the tween has been killed, which every
// tween is when it completes. Settings chain and are meant right after
// creation:
//
//     auto fade = Tween::To(getter, setter, 0.0f, 0.3f)
//                     .SetEase(Tween::Ease::OutCubic)
//                     .SetDelay(0.1f)
//                     .OnComplete([] { ... });
//
// Every call on an absent handle does nothing (AsTask answers a cancelled
// task). Each On... setting replaces that callback. A tween inside a sequence
// is played by its sequence: its timing settings (delay, loops, speed) and its
// controls (pause, play, restart, kill) are ignored with a warning; its ease
// and callbacks work as usual.
//
// Callbacks, in the order they can come:
// - OnPlay: the tween begins playing (its first frame, delay included) and
//   each time Play() resumes it from a pause.
// - OnStart: once per run, when the delay is over and before the start values
//   are read, so it may set them; Restart() begins a new run.
// - OnUpdate: after every change of the value, the final one included.
// - OnComplete: the last loop has ended (or Kill(true)); endless loops never
//   complete on their own.
// - OnKill: the tween ends, for any reason: after OnComplete when it
//   completes, alone when it is killed without completing or when its target
//   has been destroyed (the target is gone by then: reach it through a Ref).
// - OnPause: Pause() stops a playing tween.
// A callback that throws is written to the console as unhandled and the tween
// goes on; a getter or setter that throws ends the tween (OnKill runs).
#include <memory>
#include <utility>

#include "engine/Async/Task.hpp"
#include "engine/Scene/Object.hpp"
#include "engine/Tween/Ease.hpp"
#include "engine/Tween/TweenCore.hpp"

namespace Engine::Tween {

// The settings and controls shared by TweenHandle and SequenceHandle; each
// setting returns the handle, so they chain.
template <class Self>
class BasicTweenHandle {
public:
    BasicTweenHandle() = default;
    // Engine-internal: the factories make handles.
    explicit BasicTweenHandle(std::shared_ptr<Detail::TweenCore> core) : core_(std::move(core)) {}

    // True while the tween lives.
    explicit operator bool() const { return IsActive(); }
    bool IsActive() const { return core_ && core_->IsActive(); }
    // Alive, not paused and not inside a sequence.
    bool IsPlaying() const { return core_ && core_->IsPlaying(); }
    // One loop's length in seconds (a speed-based tween knows it once it has started).
    float Duration() const { return core_ ? core_->Duration() : 0.0f; }

    // Default out-quad (sequences: linear, applied to the sequence's own time).
    Self SetEase(Ease ease) const {
        return With([&](Detail::TweenCore& c) { c.SetEase(ease); });
    }
    // A custom curve from normalised time to progress.
    Self SetEase(EaseFunction curve) const {
        return With([&](Detail::TweenCore& c) { c.SetEase(std::move(curve)); });
    }
    // Seconds to wait before the first loop; Restart() waits again.
    Self SetDelay(float seconds) const {
        return With([&](Detail::TweenCore& c) { c.SetDelay(seconds); });
    }
    // count -1 loops forever; 0 and 1 play once.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const {
        return With([&](Detail::TweenCore& c) { c.SetLoops(count, type); });
    }
    // Plays in unscaled time, unaffected by Time's time scale (default: scaled).
    Self SetUnscaledTime(bool unscaled = true) const {
        return With([&](Detail::TweenCore& c) { c.SetUnscaledTime(unscaled); });
    }
    // Reads the duration given at creation as a speed, in units (degrees for
    // rotations) per second; the duration follows from the distance once the
    // start value is read. Not for sequences or punches and shakes.
    Self SetSpeedBased(bool speedBased = true) const {
        return With([&](Detail::TweenCore& c) { c.SetSpeedBased(speedBased); });
    }
    // Binds the tween to an object: Tween::Kill(target) reaches it, and once
    // the object is destroyed the tween is killed without completing (its
    // getter and setter are not called again). The transform and target-bound
    // factories set it themselves.
    Self SetTarget(const Object* target) const {
        return With([&](Detail::TweenCore& c) { c.SetTarget(target); });
    }

    Self OnStart(TweenCallback callback) const {
        return On(Detail::CallbackKind::Start, std::move(callback));
    }
    Self OnPlay(TweenCallback callback) const { return On(Detail::CallbackKind::Play, std::move(callback)); }
    Self OnPause(TweenCallback callback) const {
        return On(Detail::CallbackKind::Pause, std::move(callback));
    }
    Self OnUpdate(TweenCallback callback) const {
        return On(Detail::CallbackKind::Update, std::move(callback));
    }
    Self OnComplete(TweenCallback callback) const {
        return On(Detail::CallbackKind::Complete, std::move(callback));
    }
    Self OnKill(TweenCallback callback) const { return On(Detail::CallbackKind::Kill, std::move(callback)); }

    // Stops where it is (also right after creation, before its first frame).
    void Pause() const {
        Run([](Detail::TweenCore& c) { c.Pause(); });
    }
    // Resumes a paused tween.
    void Play() const {
        Run([](Detail::TweenCore& c) { c.Play(); });
    }
    // Back to the start values at once, then plays again from the beginning
    // (delay included), as a new run. Inside OnComplete it keeps the tween alive.
    void Restart() const {
        Run([](Detail::TweenCore& c) { c.Restart(); });
    }
    // Ends the tween. With complete, it first jumps to its end (endless loops:
    // the end of the current loop) and runs OnUpdate and OnComplete; OnKill
    // runs either way.
    void Kill(bool complete = false) const {
        Run([complete](Detail::TweenCore& c) { c.Kill(complete); });
    }

    // Succeeds when the tween completes; ends cancelled (awaiters stop quietly)
    // when it is killed without completing, its target destroyed included.
    Async::Task<> AsTask() const { return core_ ? core_->CompletionTask() : Async::FromCanceled<void>(); }

    template <class Other>
    bool operator==(const BasicTweenHandle<Other>& other) const {
        return core_ == other.Core();
    }

    // Engine-internal.
    const std::shared_ptr<Detail::TweenCore>& Core() const { return core_; }

protected:
    template <class F>
    Self With(F&& change) const {
        if (core_) change(*core_);
        return static_cast<const Self&>(*this);
    }
    Self On(Detail::CallbackKind kind, TweenCallback callback) const {
        return With([&](Detail::TweenCore& c) { c.SetCallback(kind, std::move(callback)); });
    }
    // Keeps the tween alive through the call: a callback may drop the handle it was called on.
    template <class F>
    void Run(F&& action) const {
        if (const std::shared_ptr<Detail::TweenCore> keep = core_) action(*keep);
    }

    std::shared_ptr<Detail::TweenCore> core_;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;
};

namespace Detail {
// Puts a new tween on the live list and hands out its handle.
TweenHandle Launch(std::shared_ptr<TweenCore> tween);
}  // namespace Detail

}  // namespace Engine::Tween
