/*
 * Plays one tween along a span made of its delay and its loops. Update adds the frame's delta and
 * calls AdvanceTo, which waits out the delay, has EnsureStarted read the start values, splits the
 * time into a loop and a time within it through MapTime, and passes both to the subclass's Render.
 * Reaching the end completes and kills a top-level tween, while a nested one only notes the end
 * and runs OnComplete. Since callbacks may kill or restart the tween in the middle of a step,
 * killed_ and generation_ are checked again after them.
 */
#include "engine/Tween/TweenCore.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "engine/Console/Console.hpp"

namespace Engine::Tween::Detail {
namespace {

// Frame deltas add up in double precision from single-precision steps; a
// tween of exactly n frames' worth must not slip to the next frame.
constexpr double EndTolerance = 1e-6;

void WarnNested(const char* what) {
    Console::LogWarning(
        std::string("A tween inside a sequence is played by its sequence: ") + what + " is ignored.",
        ConsoleContext);
}

}  // namespace

// NaN, infinite and negative durations become 0; such a tween is at its end as soon as its delay
// is over, unless it loops endlessly.
TweenCore::TweenCore(float duration)
    : duration_(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f) {}

TweenCore::~TweenCore() = default;

// ---- settings ---------------------------------------------------------------

void TweenCore::SetEase(Ease ease) {
    ease_ = ease;
    // EaseAt prefers a custom curve, so one left in place would hide the ease just set.
    customEase_ = nullptr;
}

// An empty function brings back the last named ease, which is kept in ease_.
void TweenCore::SetEase(EaseFunction ease) {
    customEase_ = std::move(ease);
}

void TweenCore::SetDelay(float seconds) {
    if (parent_) return WarnNested("SetDelay");
    // position_ leaves -1 on the first step, so this also refuses a change while the delay is
    // still running. A new delay would shift the loops under a position already counted from the
    // old one.
    if (started_ || position_ >= 0.0) {
        Console::LogWarning("SetDelay after a tween has begun playing is ignored.", ConsoleContext);
        return;
    }
    delay_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

void TweenCore::SetLoops(int count, LoopType type) {
    if (parent_) return WarnNested("SetLoops");
    // -3 becomes -1 (endless) and 0 becomes 1, so loops_ is never 0 and Finite can test for a
    // positive count.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
}

void TweenCore::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
}

void TweenCore::SetSpeedBased(bool speedBased) {
    if (parent_) return WarnNested("SetSpeedBased");
    if (started_) {
        Console::LogWarning("SetSpeedBased after a tween has started is ignored.", ConsoleContext);
        return;
    }
    speedBased_ = speedBased;
}

void TweenCore::SetTarget(const Object* target) {
    // Holds the object's anchor, not the object: OwnTargetAlive sees the anchor's Target turn
    // null. With no target the tween counts as alive.
    target_ = target ? target->Anchor() : nullptr;
}

void TweenCore::SetCallback(CallbackKind kind, TweenCallback callback) {
    // An empty callback is stored as a null slot, which removes the earlier one.
    CallbackSlot slot = callback ? std::make_shared<const TweenCallback>(std::move(callback)) : nullptr;
    switch (kind) {
        case CallbackKind::Start:
            onStart_ = std::move(slot);
            break;
        case CallbackKind::Play:
            onPlay_ = std::move(slot);
            break;
        case CallbackKind::Pause:
            onPause_ = std::move(slot);
            break;
        case CallbackKind::Update:
            onUpdate_ = std::move(slot);
            break;
        case CallbackKind::Complete:
            onComplete_ = std::move(slot);
            break;
        case CallbackKind::Kill:
            onKill_ = std::move(slot);
            break;
    }
}

// ---- control ----------------------------------------------------------------

void TweenCore::Pause() {
    if (killed_) return;
    if (parent_) return WarnNested("Pause");
    if (paused_) return;
    paused_ = true;
    Invoke(onPause_);
}

void TweenCore::Play() {
    if (killed_) return;
    if (parent_) return WarnNested("Play");
    if (!paused_) return;
    paused_ = false;
    // A tween paused before its first frame gets its OnPlay here; the flag stops Update from
    // firing it a second time.
    playFired_ = true;
    Invoke(onPlay_);
}

void TweenCore::Restart() {
    if (killed_) return;
    if (parent_) return WarnNested("Restart");
    Guarded([this] { Rewind(true); });
    // The rewind renders the start values, so a throwing setter or a lost target may have ended
    // the tween.
    if (killed_) return;
    elapsed_ = 0.0;
    reachedEnd_ = false;
    // Complete looks at this flag after OnComplete; clearing it is what lets a restart from that
    // callback keep the tween alive.
    completed_ = false;
    Play();
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (parent_) return WarnNested("Kill");
    if (complete) {
        Guarded([this] { Finish(); });
        if (killed_) return;
    }
    KillInternal();
}

Async::Task<> TweenCore::CompletionTask() {
    if (killed_) {
        // The same test as in KillInternal, so a task asked for after the end agrees with one
        // handed out before it.
        const bool success = completed_ || (parent_ && reachedEnd_);
        return success ? Async::CompletedTask() : Async::FromCanceled<void>();
    }
    if (!completion_) completion_.emplace();
    return completion_->GetTask();
}

// ---- playback ---------------------------------------------------------------

bool TweenCore::TargetsAlive() const {
    return OwnTargetAlive();
}

// A delay of 0.5 with three loops of 2 seconds gives 6.5.
double TweenCore::Span() const {
    if (!Finite()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

void TweenCore::Update(float deltaSeconds) {
    if (killed_ || paused_ || parent_) return;
    if (!playFired_) {
        playFired_ = true;
        Invoke(onPlay_);
        if (killed_ || paused_) return;
    }
    elapsed_ += deltaSeconds;
    double time = elapsed_;
    const double span = Span();
    // With a span of 1, an elapsed time of 0.9999995 is taken as 1, so the tween ends in this
    // frame.
    if (time < span && time + EndTolerance >= span) time = span;
    Guarded([this, time] { AdvanceTo(time); });
}

void TweenCore::AdvanceTo(double time) {
    if (killed_) return;
    const std::uint64_t generation = generation_;
    const auto interrupted = [this, generation] { return killed_ || generation_ != generation; };
    const double previous = position_;
    // A negative time leaves a tween that was never reached alone, but pulls one that has played
    // back to 0, so that its start is shown again.
    if (time < 0.0) {
        if (previous < 0.0) return;  // not reached yet
        time = 0.0;
    }
    if (time >= delay_) {
        if (!OwnTargetAlive()) return LoseTarget();
        // OnStart comes before the start values are read, so it may set them.
        if (!startFired_) {
            startFired_ = true;
            Invoke(onStart_);
            if (interrupted()) return;
        }
        if (!EnsureStarted()) return;
    }
    // Read only after EnsureStarted, which may have turned a speed into the real duration.
    const double span = Span();
    time = std::min(time, span);
    // Asking for the same position twice renders nothing and fires no OnUpdate. The first step
    // gets through even at time 0, because position_ is still -1.
    if (previous >= 0.0 && time == previous) return;
    position_ = time;

    if (time < delay_) {
        // Back inside the delay (a sequence playing backwards): show the start.
        if (started_ && previous >= delay_) {
            if (!OwnTargetAlive()) return LoseTarget();
            Render(0, 0.0);
        }
        return;
    }

    std::int64_t loop = 0;
    double loopTime = 0.0;
    MapTime(time, loop, loopTime);
    if (!OwnTargetAlive()) return LoseTarget();
    Render(loop, loopTime);
    if (interrupted()) return;
    Invoke(onUpdate_);
    if (interrupted()) return;
    // Only crossing the end counts, not resting on it. The initial -1 makes a span of 0 count as
    // crossed, and a nested tween moved back and forward again reports its end again.
    if (time >= span && previous < span) {
        reachedEnd_ = true;
        if (parent_) {
            Invoke(onComplete_);
        } else {
            Complete();
        }
    }
}

bool TweenCore::EnsureStarted() {
    if (started_) return true;
    started_ = true;
    Startup();
    if (killed_) return false;
    // Until here duration_ held the speed: a distance of 10 at speed 4 becomes 2.5 seconds. A
    // speed of 0 gives a duration of 0.
    if (speedBased_ && !parent_) {
        const float speed = duration_;
        const float seconds = speed > 0.0f ? SpeedDistance() / speed : 0.0f;
        duration_ = std::isfinite(seconds) ? seconds : 0.0f;
    }
    return true;
}

// With delay 1, duration 2 and three loops, time 4.5 is 3.5 past the delay: loop 1 at 1.5. Time 3
// falls on a boundary and belongs to the start of loop 1, but the end of the span, 7, stays in
// loop 2 at its full duration.
void TweenCore::MapTime(double time, std::int64_t& loop, double& loopTime) const {
    if (Finite() && time >= Span()) {
        loop = loops_ - 1;
        loopTime = duration_;
        return;
    }
    if (duration_ <= 0.0f) {
        loop = 0;
        loopTime = 0.0;
        return;
    }
    const double local = std::max(0.0, time - delay_);
    double whole = std::floor(local / duration_);
    if (Finite()) whole = std::min(whole, static_cast<double>(loops_ - 1));
    // Keeps the count within what the integer can hold and a double can represent exactly.
    whole = std::min(whole, 1e15);
    loop = static_cast<std::int64_t>(whole);
    loopTime = std::clamp(local - whole * duration_, 0.0, static_cast<double>(duration_));
}

void TweenCore::Finish() {
    if (completed_ || killed_) return;
    if (Finite()) {
        AdvanceTo(Span());  // completes, then kills
        return;
    }
    // Endless loops: the end of the loop playing now.
    if (!OwnTargetAlive()) return LoseTarget();
    if (!startFired_) {
        startFired_ = true;
        Invoke(onStart_);
        if (killed_) return;
    }
    if (!EnsureStarted()) return;
    std::int64_t loop = 0;
    // Negative before the first step or inside the delay, which leaves loop at 0.
    const double local = position_ - delay_;
    if (duration_ > 0.0f && local > 0.0)
        loop = static_cast<std::int64_t>(std::min(std::floor(local / duration_), 1e15));
    // With delay 1, duration 2 and position 4, loop 1 is playing and the position jumps to its
    // end, 5.
    position_ = delay_ + static_cast<double>(loop + 1) * duration_;
    const std::uint64_t generation = generation_;
    Render(loop, duration_);
    if (killed_ || generation_ != generation) return;
    Invoke(onUpdate_);
    if (killed_ || generation_ != generation) return;
    reachedEnd_ = true;
    Complete();
}

void TweenCore::Complete() {
    // Set before the callback, so a Kill made inside OnComplete still ends the task as a success.
    completed_ = true;
    Invoke(onComplete_);
    // OnComplete may have killed it already, or restarted it (then it plays on).
    if (completed_) KillInternal();
}

void TweenCore::Rewind(bool newRun) {
    // A tween that has shown nothing since its last reset has nothing to put back.
    if (started_ && position_ >= 0.0) {
        if (!OwnTargetAlive()) return LoseTarget();
        Render(0, 0.0);
    }
    ResetPosition(newRun);
}

// started_ stays set, so EnsureStarted does not read the start values again on the next run.
void TweenCore::ResetPosition(bool newRun) {
    position_ = -1.0;
    ++generation_;
    if (newRun) startFired_ = false;
}

float TweenCore::EasedTime(std::int64_t loop, double loopTime) const {
    double normalized = duration_ > 0.0f ? loopTime / duration_ : 1.0;
    normalized = std::clamp(normalized, 0.0, 1.0);
    // Mirrored before easing, so the way back retraces the same curve: a quarter into an odd yoyo
    // loop is eased as 0.75.
    if (IsBackwards(loop)) normalized = 1.0 - normalized;
    return EaseAt(static_cast<float>(normalized));
}

// Halfway in eased terms through incremental loop 2 gives 2.5.
float TweenCore::Progress(std::int64_t loop, double loopTime) const {
    const float eased = EasedTime(loop, loopTime);
    if (loopType_ == LoopType::Incremental) return static_cast<float>(loop) + eased;
    return eased;
}

float TweenCore::EaseAt(float normalizedTime) const {
    if (customEase_) return customEase_(normalizedTime);
    return Evaluate(ease_, normalizedTime);
}

// ---- ending -----------------------------------------------------------------

bool TweenCore::CanNest() const {
    const char* reason = nullptr;
    if (killed_) {
        reason = "it has been killed";
    } else if (parent_) {
        reason = "it is inside a sequence already";
    } else if (started_ || position_ >= 0.0) {
        reason = "it has begun playing";
    }
    if (!reason) return true;
    Console::LogError(std::string("A tween cannot go into a sequence: ") + reason + ".", ConsoleContext);
    return false;
}

void TweenCore::AttachTo(TweenCore* parent) {
    parent_ = parent;
    // Play is refused once nested, so an earlier pause could not be lifted.
    paused_ = false;
    if (loops_ < 0) {
        Console::LogWarning("Endless loops inside a sequence play once.", ConsoleContext);
        loops_ = 1;
    }
    if (speedBased_) {
        Console::LogWarning("A speed-based tween inside a sequence uses its value as a duration.",
                            ConsoleContext);
        speedBased_ = false;
    }
}

void TweenCore::KillInternal() {
    if (killed_) return;
    // Set first, so a kill made from a nested tween's callback or from OnKill returns at once.
    killed_ = true;
    KillNested();
    const bool success = completed_ || (parent_ && reachedEnd_);
    // Taken out before OnKill runs, and settled only after it. The reset is needed because a
    // moved-from optional still holds a value.
    std::optional<Async::CompletionSource<>> completion = std::move(completion_);
    completion_.reset();
    Invoke(onKill_);
    if (completion) {
        if (success) {
            completion->TrySetResult();
        } else {
            completion->TrySetCanceled();
        }
    }
}

void TweenCore::Abort() {
    KillInternal();
}

void TweenCore::LoseTarget() {
    Root()->KillInternal();
}

TweenCore* TweenCore::Root() {
    TweenCore* tween = this;
    while (tween->parent_) tween = tween->parent_;
    return tween;
}

// The callback slots are shared, but customEase_ is held directly: releasing it during a call
// would destroy the running function.
void TweenCore::Release() {
    onStart_ = onPlay_ = onPause_ = onUpdate_ = onComplete_ = onKill_ = nullptr;
    customEase_ = nullptr;
    target_.reset();
    completion_.reset();  // still pending only when discarded: its waiters end without further steps
}

void TweenCore::Discard() {
    // Bypasses KillInternal, so neither OnKill nor KillNested runs.
    killed_ = true;
    Release();
}

// Throws from callbacks do not arrive here, since Invoke catches them; those from getters, setters
// and custom curves do.
template <class F>
void TweenCore::Guarded(F&& action) {
    try {
        action();
    } catch (...) {
        Console::LogUnhandled(std::current_exception(), ConsoleContext);
        Root()->KillInternal();
    }
}

void TweenCore::Invoke(const CallbackSlot& callback) {
    if (!callback || !*callback) return;
    // The parameter refers to the tween's own slot, which the callback may replace; the copy keeps
    // the function alive until it returns.
    const CallbackSlot keep = callback;
    try {
        (*keep)();
    } catch (...) {
        Console::LogUnhandled(std::current_exception(), ConsoleContext);
    }
}

}  // namespace Engine::Tween::Detail
