#include "engine/Timeline/DirectorSystem.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/Console/Console.hpp"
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
        if (std::any_of(entries_.begin(), entries_.end(),
                        [director](const auto& e) { return !e->Removed && e->Handle && e->Raw == director; }))
            return;
        entries_.push_back(std::make_shared<Entry>(Entry{Ref<PlayableDirector>(director), director}));
    }

    void Remove(PlayableDirector* director) {
        for (auto& entry : entries_)
            if (entry->Raw == director) entry->Removed = true;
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
        Ref<PlayableDirector> Handle;
        PlayableDirector* Raw;
        bool Removed = false;
    };

    Registry() {
        PlayerLoop::Main().AddSystem(FramePhase::Timelines, "Timeline.Directors", [this] { Tick(); });
    }

    void Tick() {
        const double delta = static_cast<double>(Time::DeltaTime());
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Entry> entry = entries_[i];
            if (entry->Removed || !entry->Handle) continue;
            try {
                Advance(*entry->Raw, delta);
            } catch (...) {
                Console::LogUnhandled(std::current_exception(), entry->Raw->Name());
            }
        }
        if (--depth_ == 0) Compact();
    }

    void Compact() {
        std::erase_if(entries_, [](const auto& e) { return e->Removed || !e->Handle; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int depth_ = 0;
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
