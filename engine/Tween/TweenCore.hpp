#pragma once
// Engine-internal: the state every tween and sequence shares. Game code uses
// the handles (TweenHandle.hpp) and the factories (Tween.hpp).
//
// Time model. A tween's span is its delay followed by its loops, each one
// `duration` long (infinite with loops -1). Its position on that span is all
// the state playback needs: a top-level tween moves it forward by the frame's
// delta; a sequence moves its nested tweens to wherever its own time says,
// forward or back. Rendering a position is a pure function of (loop, time in
// loop) for value tweens, so jumps in either direction land exactly.
//
// Re-entrancy. Callbacks run inside the playback step and may kill, complete,
// restart or create tweens. The state of a step is written before each
// callback, and after each callback the step stops if the tween was killed.
// Callables are released only when the manager drops a killed tween, never
// while one of them may be running.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Async/CompletionSource.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Scene/Object.hpp"
#include "engine/Tween/Ease.hpp"

namespace Engine::Tween {

// What a tween does after each loop but the last.
enum class LoopType : std::uint8_t {
    Restart,      // starts again from its start value
    Yoyo,         // plays back and forth
    Incremental,  // each loop goes on from where the last ended
};

using TweenCallback = std::function<void()>;

namespace Detail {

// The context tweens and sequences log their misuse under.
inline constexpr std::string_view ConsoleContext = "Tween";

enum class CallbackKind : std::uint8_t { Start, Play, Pause, Update, Complete, Kill };

class TweenCore {
public:
    explicit TweenCore(float duration);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    void SetEase(Ease ease);
    void SetEase(EaseFunction ease);
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetUnscaledTime(bool unscaled);
    void SetSpeedBased(bool speedBased);
    void SetTarget(const Object* target);
    void SetCallback(CallbackKind kind, TweenCallback callback);

    // Control.
    void Pause();
    void Play();
    void Restart();
    void Kill(bool complete);
    Async::Task<> CompletionTask();

    // State.
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && parent_ == nullptr; }
    bool IsNested() const { return parent_ != nullptr; }
    bool UsesUnscaledTime() const { return unscaled_; }
    float Duration() const { return duration_; }
    bool HasTarget(const Engine::Detail::ObjectAnchor* anchor) const { return target_.get() == anchor; }
    // False once its target (or a nested tween's target) has been destroyed.
    virtual bool TargetsAlive() const;

    // Frame loop, for top-level tweens.
    void Update(float deltaSeconds);
    // Kills without completing, for a reason outside the tween (its target is
    // gone, or one of its callables threw).
    void Abort();
    // Drops every callable and nested tween (the manager, once killed).
    virtual void Release();
    // Ends without any callback (tests' reset).
    void Discard();

    // For sequences.
    // The delay followed by every loop; infinite for endless loops.
    double Span() const;
    // Whether it may go into a sequence now (logs why not).
    bool CanNest() const;
    void AttachTo(TweenCore* parent);
    const TweenCore* Parent() const { return parent_; }
    // Moves playback to time on its span (negative: before it starts).
    void AdvanceTo(double time);
    // Back to before its start, rendered at its start values. A new run also
    // fires OnStart again.
    virtual void Rewind(bool newRun);
    // Ends with its OnKill (nested tweens first). Its task succeeds when it
    // completed (nested: reached its end), else it ends cancelled.
    void KillInternal();
    bool ReachedEnd() const { return reachedEnd_; }

protected:
    // Reads the start values (the delay is over).
    virtual void Startup() = 0;
    // Writes the value at loopTime (0 to duration) of the given loop.
    virtual void Render(std::int64_t loop, double loopTime) = 0;
    // The distance a speed-based tween covers in one loop (after Startup).
    virtual float SpeedDistance() const { return 0.0f; }
    virtual void KillNested() {}

    // The eased progress of a value tween: 0 to 1 (more while overshooting)
    // within a loop, plus the completed loops for incremental loops.
    float Progress(std::int64_t loop, double loopTime) const;
    // The eased progress within the loop alone (yoyo applied).
    float EasedTime(std::int64_t loop, double loopTime) const;
    bool IsBackwards(std::int64_t loop) const { return loopType_ == LoopType::Yoyo && loop % 2 != 0; }
    float EaseAt(float normalizedTime) const;
    LoopType Loops() const { return loopType_; }
    bool IsEaseLinear() const { return !customEase_ && ease_ == Ease::Linear; }
    bool OwnTargetAlive() const { return !target_ || target_->Target != nullptr; }
    bool IsKilled() const { return killed_; }
    // Its start values are read, or its delay is running.
    bool HasBegun() const { return started_ || position_ >= 0.0; }
    // Changes each time playback is rewound; a step that sees it change inside
    // a callback stops, for the tween has been restarted meanwhile.
    std::uint64_t Generation() const { return generation_; }
    // Back to before the start without rendering anything.
    void ResetPosition(bool newRun);
    // Kills the outermost tween without completing: its target is gone.
    void LoseTarget();
    using CallbackSlot = std::shared_ptr<const TweenCallback>;
    // Runs a callback; a throw is written to the console and playback goes on.
    static void Invoke(const CallbackSlot& callback);

    float duration_;

private:
    bool Finite() const { return loops_ > 0; }
    bool EnsureStarted();
    void MapTime(double time, std::int64_t& loop, double& loopTime) const;
    void Finish();
    void Complete();
    TweenCore* Root();
    // Runs an action that may reach getters and setters: a throw is written to
    // the console and ends the tween.
    template <class F>
    void Guarded(F&& action);

    Ease ease_ = DefaultEase;
    EaseFunction customEase_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool speedBased_ = false;
    std::shared_ptr<Engine::Detail::ObjectAnchor> target_;

    // Shared, so that a callback replaced or released while it runs stays alive.
    CallbackSlot onStart_, onPlay_, onPause_, onUpdate_, onComplete_, onKill_;
    std::optional<Async::CompletionSource<>> completion_;

    TweenCore* parent_ = nullptr;
    double elapsed_ = 0.0;    // top-level: time played since the (re)start
    double position_ = -1.0;  // last position rendered on the span; -1 before the first
    bool started_ = false;    // start values read
    bool startFired_ = false;
    bool playFired_ = false;
    bool paused_ = false;
    bool reachedEnd_ = false;
    bool completed_ = false;
    bool killed_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace Detail
}  // namespace Engine::Tween
