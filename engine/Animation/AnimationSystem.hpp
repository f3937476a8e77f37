#pragma once
// Advances the engine's animated components (Animation, SkeletonAnimation,
// EffectBurst) once a frame by the scaled frame delta, in the Timelines phase
// of PlayerLoop::Main(), after the timeline directors (so an animation a
// timeline track starts is sampled in the same frame). Registered when the
// first animated component is enabled (or by EnsureRegistered). Components are
// advanced in the order they were enabled, over a snapshot; one whose frame
// throws is written to the console as unhandled and the others go on.
#include <cstddef>

namespace Engine {

class Component;

// A component the animation system advances while it is enabled and active.
class IFrameAnimated {
public:
    virtual ~IFrameAnimated() = default;
    virtual void AdvanceFrame(float deltaTime) = 0;
};

class AnimationSystem {
public:
    static void EnsureRegistered();
    // Forgets every registered component; the system stays registered.
    static void ResetForTests();
    static std::size_t ActiveCount();

    // For the animated components: from OnEnable to OnDisable (component is the animated object itself).
    static void Add(Component& component, IFrameAnimated& animated);
    static void Remove(IFrameAnimated& animated);
};

}  // namespace Engine
