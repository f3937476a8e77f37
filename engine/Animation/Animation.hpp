#pragma once
// The animation module in one include: keyframed clips and curves, the
// animation component that plays them, the skeletal stand-in, effect bursts,
// and the frame system that advances them all.

// AnimationClip, AnimatedProperty, AnimationWrapMode: keyframed curves on transform properties
#include "engine/Animation/AnimationClip.hpp"
// Animation: the component playing named clips, one at a time or cross-faded
#include "engine/Animation/AnimationComponent.hpp"
// AnimationCurve, Keyframe: values between keys read linearly
#include "engine/Animation/AnimationCurve.hpp"
// AnimationState: one clip of an Animation and how it plays
#include "engine/Animation/AnimationState.hpp"
// AnimationSystem, IFrameAnimated: advancing the animated components each frame
#include "engine/Animation/AnimationSystem.hpp"
// EffectBurst, EffectParticle: a burst of shapes played each time it is enabled
#include "engine/Animation/EffectBurst.hpp"
// SkeletonAnimation: named procedural animations on the object's own transform
#include "engine/Animation/SkeletonAnimation.hpp"
