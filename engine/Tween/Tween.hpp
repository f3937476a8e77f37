#pragma once
// The tween library: values animated over time on the frame loop.
//
//     using namespace Engine;
//     Tween::DOLocalMoveY(toast, 100.0f, 1.0f);
//     Tween::DOScale(icon, 1.2f, 0.375f).SetLoops(4, Tween::LoopType::Yoyo);
//     auto count = Tween::To<int>([&] { return from; }, [&](int v) { ShowNumber(v); }, to, 1.5f)
//                      .OnComplete([&] { ShowNumber(to); });
//     co_await Tween::DOMove(item, target, 0.4f).SetEase(Tween::Ease::InBack).AsTask();
//
// Pieces:
// - TweenHandle.hpp: handles, settings (ease, delay, loops, time, speed,
//   target), callbacks, pause / play / restart / kill, AsTask.
// - ValueTween.hpp: To (getter and setter, free or bound to an object), ToAlpha.
// - TransformTweens.hpp: moves, rotations, scales.  PunchShake.hpp: punches, shakes.
// - Sequence.hpp: sequences.  TweenControl.hpp: kill by target, kill all, TweenList.
// - Ease.hpp: the curves.
//
// Playback. Live tweens advance once per frame in FramePhase::Tweens of
// PlayerLoop::Main(), in creation order, by Time::DeltaTime() (scaled: a time
// scale of 0 stops them) or Time::UnscaledDeltaTime() (SetUnscaledTime). A
// tween made during a frame first advances in that frame's tween phase (or the
// next frame's, when made inside it), by the whole frame's delta. A tween of
// n frames' worth of seconds ends exactly on its n-th frame: its last update
// writes the end value, then OnUpdate, OnComplete and OnKill run, and its task
// completes. Main thread only.

// Ease: the easing curves
#include "engine/Tween/Ease.hpp"
// punches and shakes of a transform
#include "engine/Tween/PunchShake.hpp"
// Sequence: tweens, intervals and callbacks on one timeline
#include "engine/Tween/Sequence.hpp"
// moves, rotations and scales of transforms
#include "engine/Tween/TransformTweens.hpp"
// control over many tweens at once
#include "engine/Tween/TweenControl.hpp"
// TweenHandle: a handle to one tween
#include "engine/Tween/TweenHandle.hpp"
// fades and fills of UI controls
#include "engine/Tween/UITweens.hpp"
// value tweens of numbers, vectors and colours
#include "engine/Tween/ValueTween.hpp"
