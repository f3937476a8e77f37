#pragma once
// Sequences: tweens, intervals and callbacks laid out on one timeline and
// played as one tween.
//
//     auto seq = Tween::Sequence()
//                    .Append(Tween::DOMoveY(hand, 2.0f, 1.0f))       // 0 to 1 s
//                    .Join(Tween::DOScale(hand, 1.2f, 0.5f))         // 0 to 0.5 s
//                    .AppendInterval(0.25f)                          // to 1.25 s
//                    .AppendCallback([] { ... })                     // at 1.25 s
//                    .Append(Tween::DOMoveY(hand, 0.0f, 1.0f))       // 1.25 to 2.25 s
//                    .SetLoops(-1, Tween::LoopType::Restart);
//
// A tween put into a sequence leaves the live list: the sequence plays it,
// including its own delay and loops (endless loops play once there), with
// its own ease; its callbacks run as it plays. A nested tween reads its start
// values when the sequence first reaches it, so consecutive moves of one
// object chain. Items are added before the sequence first plays; later
// additions are ignored with a logged error, as are tweens that have begun
// playing, are killed or are in a sequence already.
//
// Timing: Append puts an item at the current end; Join at the start of the
// last tween or callback added; Insert at a given time; Prepend at the start,
// moving everything else later. The sequence lasts until its last item ends.
// An empty sequence completes on its first frame. Callbacks fire when the
// playhead passes them going forward (a yoyo's backward half fires none).
// Loops: restart rewinds every nested tween to its start (in reverse order),
// yoyo plays the timeline backwards; incremental acts as restart.
// Killing a sequence kills its nested tweens first (their OnKill runs before
// the sequence's). A nested tween whose target is destroyed kills the whole
// sequence without completing.
#include "engine/Tween/TweenHandle.hpp"

namespace Engine::Tween {

class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;

    operator TweenHandle() const { return TweenHandle(core_); }

    SequenceHandle Append(const TweenHandle& tween) const;
    SequenceHandle Join(const TweenHandle& tween) const;
    // At time seconds from the sequence's start.
    SequenceHandle Insert(float time, const TweenHandle& tween) const;
    SequenceHandle Prepend(const TweenHandle& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(TweenCallback callback) const;
    SequenceHandle InsertCallback(float time, TweenCallback callback) const;
};

// A new, empty sequence on the live list.
SequenceHandle Sequence();

}  // namespace Engine::Tween
