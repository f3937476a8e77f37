#include "engine/Animation/AnimationSystem.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/Console/Console.hpp"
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
        if (std::any_of(entries_.begin(), entries_.end(), [&animated](const auto& e) {
                return !e->Removed && e->Owner && e->Animated == &animated;
            }))
            return;
        entries_.push_back(std::make_shared<Entry>(Entry{Ref<Component>(&component), &animated}));
    }

    void Remove(IFrameAnimated& animated) {
        for (auto& entry : entries_)
            if (entry->Animated == &animated) entry->Removed = true;
        if (depth_ == 0) Compact();
    }

    void Reset() {
        for (auto& entry : entries_) entry->Removed = true;
        if (depth_ == 0) Compact();
    }

    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->Removed; }));
    }

private:
    struct Entry {
        Ref<Component> Owner;
        IFrameAnimated* Animated;
        bool Removed = false;
    };

    Registry() {
        // Directors first: the phase runs its systems in registration order.
        Timeline::DirectorSystem::EnsureRegistered();
        PlayerLoop::Main().AddSystem(FramePhase::Timelines, "Animation.Components", [this] { Tick(); });
    }

    void Tick() {
        const float delta = Time::DeltaTime();
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Entry> entry = entries_[i];
            if (entry->Removed || !entry->Owner) continue;
            try {
                entry->Animated->AdvanceFrame(delta);
            } catch (...) {
                Console::LogUnhandled(std::current_exception(), entry->Owner->Name());
            }
        }
        if (--depth_ == 0) Compact();
    }

    void Compact() {
        std::erase_if(entries_, [](const auto& e) { return e->Removed || !e->Owner; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int depth_ = 0;
};

}  // namespace

void AnimationSystem::EnsureRegistered() {
    Registry::Instance();
}

void AnimationSystem::ResetForTests() {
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
