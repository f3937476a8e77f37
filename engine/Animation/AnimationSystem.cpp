/*
 * Keeps a process-wide list of enabled animated components and advances them from one player loop
 * system. The static AnimationSystem functions all forward to a single Registry, whose constructor
 * hooks Tick into the frame loop. Whichever of these calls comes first therefore does the
 * registration, even a mere ActiveCount. Tick hands every live entry the same delta.
 */
#include "engine/Animation/AnimationSystem.hpp"

#include <exception>

#include "engine/Console/Console.hpp"
#include "engine/Core/WalkSafeList.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Scene/Component.hpp"
#include "engine/Timeline/DirectorSystem.hpp"

namespace Engine {
namespace {

class Registry {
public:
    static Registry& Instance() {
        // Never destroyed: components may be disabled while the process exits.
        static Registry* registry = new Registry();
        return *registry;
    }

    void Add(Component& component, IFrameAnimated& animated) {
        // The interface pointer identifies an entry, so adding a component twice doesn't advance
        // it twice per frame.
        if (entries_.AnyOf([&animated](const Entry& e) { return e.Animated == &animated; })) return;
        entries_.Add(Entry{Ref<Component>(&component), &animated});
    }

    void Remove(IFrameAnimated& animated) {
        entries_.RemoveIf([&animated](const Entry& e) { return e.Animated == &animated; });
    }

    void Reset() { entries_.Clear(); }

    std::size_t Count() const { return entries_.Count(); }

private:
    struct Entry {
        // Tells whether the component still exists. Animated is a plain pointer into that same
        // object and must not be used once Owner is empty.
        Ref<Component> Owner;
        IFrameAnimated* Animated;
    };
    // A component destroyed without being disabled is skipped and dropped.
    struct OwnerGone {
        bool operator()(const Entry& e) const { return !e.Owner; }
    };

    Registry() {
        // Directors first: the phase runs its systems in registration order.
        Timeline::DirectorSystem::EnsureRegistered();
        // The callback can hold this for good because the registry is never destroyed.
        PlayerLoop::Main().AddSystem(FramePhase::Timelines, "Animation.Components", [this] { Tick(); });
    }

    void Tick() {
        const float delta = Time::DeltaTime();
        entries_.Walk([delta](Entry& entry) {
            // Catching inside the walk keeps one component's exception from ending the tick for
            // the rest.
            try {
                entry.Animated->AdvanceFrame(delta);
            } catch (...) {
                Console::LogUnhandled(std::current_exception(), entry.Owner->Name());
            }
        });
    }

    WalkSafeList<Entry, OwnerGone> entries_;
};

}  // namespace

void AnimationSystem::EnsureRegistered() {
    Registry::Instance();
}

void AnimationSystem::ResetForTests() {
    // Empties the list but keeps the registry, so the loop system isn't added a second time.
    Registry::Instance().Reset();
}

std::size_t AnimationSystem::ActiveCount() {
    return Registry::Instance().Count();
}

void AnimationSystem::Add(Component& component, IFrameAnimated& animated) {
    Registry::Instance().Add(component, animated);
}

void AnimationSystem::Remove(IFrameAnimated& animated) {
    Registry::Instance().Remove(animated);
}

}  // namespace Engine
