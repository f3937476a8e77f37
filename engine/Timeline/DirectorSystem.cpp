/*
 * Keeps the list of enabled directors and advances them once per Timelines phase. The static
 * functions forward to a single Registry, whose construction on first use also hooks its Tick into
 * the main loop. Tick walks the entries and calls back through Advance, containing exceptions per
 * director.
 */
#include "engine/Timeline/DirectorSystem.hpp"

#include <exception>

#include "engine/Console/Console.hpp"
#include "engine/Core/WalkSafeList.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Timeline/PlayableDirector.hpp"

namespace Engine::Timeline {

class DirectorSystem::Registry {
public:
    static Registry& Instance() {
        // Never destroyed: directors may be disabled while the process exits.
        static Registry* registry = new Registry();
        return *registry;
    }

    void Add(PlayableDirector* director) {
        // A second Add changes nothing, so a director is advanced once per frame and keeps its
        // place.
        if (entries_.AnyOf([director](const Entry& e) { return e.Raw == director; })) return;
        entries_.Add(Entry{Ref<PlayableDirector>(director), director});
    }

    void Remove(PlayableDirector* director) {
        // Matches by address, which works without consulting the handle.
        entries_.RemoveIf([director](const Entry& e) { return e.Raw == director; });
    }

    void Reset() { entries_.Clear(); }

    std::size_t Count() const { return entries_.Count(); }

private:
    struct Entry {
        // The handle tells whether the director still exists; the raw pointer is its identity and
        // may be followed only while the handle is set.
        Ref<PlayableDirector> Handle;
        PlayableDirector* Raw;
    };
    // A director destroyed without being disabled is skipped and dropped.
    struct DirectorGone {
        bool operator()(const Entry& e) const { return !e.Handle; }
    };

    Registry() {
        // Runs once, as there is one Registry. The captured pointer stays valid because that
        // object is never destroyed.
        PlayerLoop::Main().AddSystem(FramePhase::Timelines, "Timeline.Directors", [this] { Tick(); });
    }

    void Tick() {
        // Read once before the walk, so all directors in this pass move by the same delta.
        const double delta = static_cast<double>(Time::DeltaTime());
        entries_.Walk([delta](Entry& entry) {
            try {
                Advance(*entry.Raw, delta);
            } catch (...) {
                Console::LogUnhandled(std::current_exception(), entry.Raw->Name());
            }
        });
    }

    WalkSafeList<Entry, DirectorGone> entries_;
};

void DirectorSystem::EnsureRegistered() {
    Registry::Instance();
}

void DirectorSystem::ResetForTests() {
    Registry::Instance().Reset();
}

std::size_t DirectorSystem::ActiveCount() {
    return Registry::Instance().Count();
}

void DirectorSystem::Add(PlayableDirector* director) {
    Registry::Instance().Add(director);
}

void DirectorSystem::Remove(PlayableDirector* director) {
    Registry::Instance().Remove(director);
}

void DirectorSystem::Advance(PlayableDirector& director, double deltaTime) {
    director.Tick(deltaTime);
}

}  // namespace Engine::Timeline
