/*
 * Keeps a sequence's items with their start times and plays them as one tween. The building
 * methods run only while IsOpen allows it; they append to items_, stretch duration_ and move
 * lastInsert_, the point where Join places its tween. In playback, Render first finishes the loops
 * passed since the last frame, then turns the loop position into sequence time, and PositionAt
 * brings each nested tween there and fires the callbacks crossed. lastTime_ and lastLoop_ carry
 * the position between frames, with -1 meaning not yet rendered.
 */
#include "engine/Tween/SequenceCore.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Console/Console.hpp"

namespace Engine::Tween::Detail {
namespace {

// Negative, infinite and NaN times all become 0, so a bad argument cannot spoil duration_ or an
// item's start.
double NonNegative(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
}

}  // namespace

// Starts with no length; items stretch it. Linear ease lets the timeline run at an even pace
// unless an ease is set on the sequence itself.
SequenceCore::SequenceCore() : TweenCore(0.0f) {
    SetEase(Ease::Linear);
}

// ---- building ---------------------------------------------------------------

bool SequenceCore::IsOpen(const char* what) const {
    const char* reason = nullptr;
    if (IsKilled()) {
        reason = "it has been killed";
    } else if (IsNested()) {
        reason = "it is inside another sequence";
    } else if (HasBegun()) {
        reason = "it has begun playing";
    }
    if (!reason) return true;
    Console::LogError(std::string("Sequence ") + what + " is ignored: " + reason + ".", ConsoleContext);
    return false;
}

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& tween) const {
    if (!tween) {
        Console::LogError("A sequence cannot take an absent tween.", ConsoleContext);
        return false;
    }
    // Compares against this sequence and each one around it, since a cycle would make playback
    // recurse without end and the shared pointers keep each other alive.
    for (const TweenCore* outer = this; outer; outer = outer->Parent()) {
        if (outer == tween.get()) {
            Console::LogError("A sequence cannot contain itself.", ConsoleContext);
            return false;
        }
    }
    return tween->CanNest();
}

// The end only moves out: with duration_ 2, a tween of span 0.5 inserted at 1 leaves it at 2,
// while one appended at 2 makes it 2.5.
void SequenceCore::Add(double start, const std::shared_ptr<TweenCore>& tween) {
    tween->AttachTo(this);
    items_.push_back(Item{start, tween, nullptr});
    duration_ = static_cast<float>(std::max<double>(duration_, start + tween->Span()));
    lastInsert_ = start;
}

// Moves starts, end and Join point together, so the items keep their distances and a later Join
// still meets the same item.
void SequenceCore::Shift(double seconds) {
    for (Item& item : items_) item.Start += seconds;
    duration_ = static_cast<float>(duration_ + seconds);
    lastInsert_ += seconds;
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    if (!IsOpen("Append") || !Accepts(tween)) return;
    Add(duration_, tween);
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    if (!IsOpen("Join") || !Accepts(tween)) return;
    Add(lastInsert_, tween);
}

void SequenceCore::Insert(float time, const std::shared_ptr<TweenCore>& tween) {
    if (!IsOpen("Insert") || !Accepts(tween)) return;
    Add(NonNegative(time), tween);
}

void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (!IsOpen("Prepend") || !Accepts(tween)) return;
    tween->AttachTo(this);
    // Room is made before the new item goes in, otherwise it would be shifted too. Placing it at
    // the front of items_ also makes it advance first and rewind last.
    Shift(tween->Span());
    items_.insert(items_.begin(), Item{0.0, tween, nullptr});
    lastInsert_ = 0.0;
}

void SequenceCore::AppendInterval(float seconds) {
    if (!IsOpen("AppendInterval")) return;
    // lastInsert_ stays put, so a Join after an interval still starts with the last item, not
    // after the gap.
    duration_ = static_cast<float>(duration_ + NonNegative(seconds));
}

void SequenceCore::PrependInterval(float seconds) {
    if (!IsOpen("PrependInterval")) return;
    Shift(NonNegative(seconds));
}

void SequenceCore::AppendCallback(TweenCallback callback) {
    InsertCallback(duration_, std::move(callback));
}

void SequenceCore::InsertCallback(float time, TweenCallback callback) {
    if (!IsOpen("InsertCallback")) return;
    const double start = NonNegative(time);
    // An empty callback is stored as a null slot, yet still stretches the sequence and becomes the
    // Join point.
    CallbackSlot slot = callback ? std::make_shared<const TweenCallback>(std::move(callback)) : nullptr;
    items_.push_back(Item{start, nullptr, std::move(slot)});
    duration_ = static_cast<float>(std::max<double>(duration_, start));
    lastInsert_ = start;
}

// ---- playback ---------------------------------------------------------------

bool SequenceCore::TargetsAlive() const {
    if (!OwnTargetAlive()) return false;
    return std::all_of(items_.begin(), items_.end(),
                       [](const Item& item) { return !item.Tween || item.Tween->TargetsAlive(); });
}

double SequenceCore::SequenceTime(std::int64_t loop, double loopTime) const {
    // The time is mirrored before the ease is applied, so a backward loop retraces the forward
    // curve. With duration_ 2, loopTime 0.5 becomes 1.5 going backwards.
    double time = IsBackwards(loop) ? duration_ - loopTime : loopTime;
    if (duration_ > 0.0f && !IsEaseLinear()) {
        time = static_cast<double>(EaseAt(static_cast<float>(time / duration_))) * duration_;
    }
    // Some eases overshoot 0 or 1; the timeline has nothing beyond its ends, so the time is held
    // there.
    return std::clamp(time, 0.0, static_cast<double>(duration_));
}

void SequenceCore::Render(std::int64_t loop, double loopTime) {
    // Callbacks run inside PositionAt and may kill or restart the sequence. Once that shows, this
    // call must stop, or it would write old positions over the new state.
    const std::uint64_t generation = Generation();
    const auto interrupted = [this, generation] { return IsKilled() || Generation() != generation; };
    if (lastLoop_ >= 0 && loop > lastLoop_) {
        // Play out each loop passed since the last frame.
        for (std::int64_t passed = lastLoop_; passed < loop; ++passed) {
            // Each passed loop is driven to its own end so that none of its callbacks are lost.
            // Going from loop 0 to 2 with restart plays to duration_ and rewinds, twice; with yoyo
            // it goes to duration_, then back to 0, with no rewind.
            PositionAt(IsBackwards(passed) ? 0.0 : duration_);
            if (interrupted()) return;
            if (Loops() != LoopType::Yoyo) {
                RewindItems();
                if (interrupted()) return;
            }
        }
    } else if (lastLoop_ >= 0 && loop < lastLoop_) {
        // Played backwards by an outer sequence: back to each loop's start.
        for (std::int64_t passed = lastLoop_; passed > loop; --passed) {
            PositionAt(IsBackwards(passed) ? duration_ : 0.0);
            if (interrupted()) return;
            if (Loops() != LoopType::Yoyo) {
                // With last equal to the new time, PositionAt takes its forward branch but finds
                // no callback in between. Left at 0, lastTime_ would make it fire those after 0
                // while playing backwards.
                lastTime_ = duration_;  // the loop before ended with everything at its end
                PositionAt(duration_);
                if (interrupted()) return;
            }
        }
    }
    // Stored before the final PositionAt, because a callback there may rewind the sequence and its
    // reset to -1 must stand.
    lastLoop_ = loop;
    PositionAt(SequenceTime(loop, loopTime));
}

void SequenceCore::PositionAt(double time) {
    const std::uint64_t generation = Generation();
    const double last = lastTime_;
    // Updated before any item runs, so a rewind from inside a callback is not overwritten
    // afterwards.
    lastTime_ = time;
    if (time >= last) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (item.Tween) {
                // The copy keeps the tween alive through the call even if its callbacks lead to
                // Release, which clears items_.
                const std::shared_ptr<TweenCore> tween = item.Tween;
                // The item's own time is negative until its start is reached: at time 0.25, an
                // item starting at 1 gets -0.75.
                tween->AdvanceTo(time - item.Start);
            } else if (last < item.Start && item.Start <= time) {
                Invoke(item.Callback);
            }
            if (IsKilled() || Generation() != generation) return;
        }
    } else {
        // Going back, later items move first, so when several tweens drive the same value the
        // earliest one writes last.
        for (std::size_t i = items_.size(); i-- > 0;) {
            if (!items_[i].Tween) continue;  // callbacks fire going forward only
            const std::shared_ptr<TweenCore> tween = items_[i].Tween;
            tween->AdvanceTo(time - items_[i].Start);
            if (IsKilled() || Generation() != generation) return;
        }
    }
}

// Prepares the next loop within the same run: lastLoop_ is kept, unlike in Rewind. The reverse
// order restores the oldest start value last, and lastTime_ at -1 lets a callback at time 0 fire
// again.
void SequenceCore::RewindItems() {
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (!items_[i].Tween) continue;
        const std::shared_ptr<TweenCore> tween = items_[i].Tween;
        tween->Rewind(false);
        if (IsKilled()) return;
    }
    lastTime_ = -1.0;
}

// Rewinds the whole sequence, not just one loop. Clearing lastLoop_ keeps the next Render from
// playing out loops between the old position and the new one.
void SequenceCore::Rewind(bool newRun) {
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (!items_[i].Tween) continue;
        const std::shared_ptr<TweenCore> tween = items_[i].Tween;
        tween->Rewind(newRun);
        if (IsKilled()) return;
    }
    lastTime_ = -1.0;
    lastLoop_ = -1;
    ResetPosition(newRun);
}

void SequenceCore::KillNested() {
    for (const Item& item : items_) {
        if (item.Tween) item.Tween->KillInternal();
    }
}

// Clearing the items also drops the sequence's references to its tweens and callbacks, along with
// whatever those callbacks captured once nothing else holds them.
void SequenceCore::Release() {
    for (const Item& item : items_) {
        if (item.Tween) item.Tween->Discard();
    }
    items_.clear();
    TweenCore::Release();
}

}  // namespace Engine::Tween::Detail
