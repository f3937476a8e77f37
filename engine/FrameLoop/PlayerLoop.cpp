/*
 * Keeps two tables of named callbacks, one list per frame phase and one per shutdown stage, and
 * runs each table in enum order. Run drives RunFrame from a steady clock and ends with Shutdown,
 * while Step drives it with a given delta and leaves the shutdown to its caller. Removal only
 * marks an entry, so callbacks can add or remove others while a list is being walked. An exception
 * from a callback is logged under the entry's name and the rest still run.
 */
#include "engine/FrameLoop/PlayerLoop.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/QuitSignals.hpp"
#include "engine/FrameLoop/Time.hpp"

namespace Engine {

PlayerLoop& PlayerLoop::Main() {
    static PlayerLoop loop;
    return loop;
}

PlayerLoop::SystemId PlayerLoop::AddSystem(FramePhase phase, std::string name, std::function<void()> system) {
    const SystemId id = nextId_++;
    phases_[static_cast<int>(phase)].push_back({id, std::move(name), std::move(system)});
    return id;
}

PlayerLoop::SystemId PlayerLoop::AddShutdownStep(ShutdownStage stage, std::string name, std::function<void()> step) {
    const SystemId id = nextId_++;
    shutdown_[static_cast<int>(stage)].push_back({id, std::move(name), std::move(step)});
    return id;
}

// Systems and shutdown steps draw their ids from one counter, so an id names at most one entry and
// both tables are searched. An unknown id changes nothing.
void PlayerLoop::RemoveSystem(SystemId id) {
    auto mark = [id](std::vector<Entry>& entries) {
        for (auto& entry : entries)
            if (entry.Id == id) entry.Removed = true;
    };
    for (auto& phase : phases_) mark(phase);
    for (auto& stage : shutdown_) mark(stage);
}

bool PlayerLoop::HasSystem(std::string_view name) const {
    for (const auto& phase : phases_)
        for (const auto& entry : phase)
            if (!entry.Removed && entry.Name == name) return true;
    return false;
}

void PlayerLoop::RunFrame(double realDeltaSeconds) {
    // Time moves on before the first phase, so the systems read this frame's delta and not the
    // last one's.
    Time::BeginFrame(realDeltaSeconds);
    inFrame_ = true;
    for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p) {
        currentPhase_ = static_cast<FramePhase>(p);
        // By index: systems added meanwhile run from the next frame on, removed
        // ones are skipped, and a failing system is reported while the frame
        // goes on.
        auto& entries = phases_[p];
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries[i].Removed) continue;
            auto run = entries[i].Run;  // a copy: the system may add systems
            try {
                run();
            } catch (...) {
                Console::LogUnhandled(std::current_exception(), entries[i].Name);
            }
        }
        // Marked entries are erased after the phase's loop, because erasing inside it would shift
        // the indices still to come.
        std::erase_if(entries, [](const Entry& e) { return e.Removed; });
    }
    inFrame_ = false;
}

void PlayerLoop::Step(int frames, double deltaSeconds) {
    for (int i = 0; i < frames && !shutDown_; ++i) RunFrame(deltaSeconds);
}

std::int64_t PlayerLoop::Run(std::int64_t maxFrames) {
    using Clock = std::chrono::steady_clock;
    const QuitSignals signals;  // Ctrl+C and kill end the run like a window's close
    std::int64_t frames = 0;
    auto last = Clock::now();
    while (!quitRequested_ && (maxFrames <= 0 || frames < maxFrames)) {
        const auto frameStart = Clock::now();
        const double dt = frames == 0 ? 0.0 : std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        RunFrame(dt);
        ++frames;
        const int rate = Time::TargetFrameRate();
        if (rate > 0) {
            const auto budget = std::chrono::duration<double>(1.0 / rate);
            // The deadline counts from the start of the frame, so the work is part of the budget:
            // at 60 frames per second a 5 ms frame sleeps about 11.7 ms, and one longer than 16.7
            // ms does not wait.
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(budget));
        }
        if (QuitSignals::Received()) RequestQuit();
    }
    Shutdown();
    return frames;
}

void PlayerLoop::Shutdown() {
    if (shutDown_) return;
    // Set before the steps run, so a step that calls Shutdown again returns at once.
    shutDown_ = true;
    playing_ = false;
    for (auto& stage : shutdown_) {
        // The size is read on each pass, so a step added to this stage by a running step still
        // runs.
        for (std::size_t i = 0; i < stage.size(); ++i) {
            if (stage[i].Removed) continue;
            auto run = stage[i].Run;
            try {
                run();
            } catch (...) {
                Console::LogUnhandled(std::current_exception(), stage[i].Name);
            }
        }
    }
}

void PlayerLoop::Reset() {
    quitRequested_ = false;
    playing_ = true;
    shutDown_ = false;
    inFrame_ = false;
    currentPhase_ = FramePhase::PlatformEvents;
    Time::Reset();
}

}  // namespace Engine
