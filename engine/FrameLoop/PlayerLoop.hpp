#pragma once
// The frame loop. Each engine module registers its systems in a fixed phase;
// one frame runs the phases in this order, and the systems of one phase in
// registration order:
//   platform events and the input snapshot (focus, pause, quit notifications);
//   dispatcher pump; start calls due; update (components, then tickables, then
//   frame awaiters, routines, timers, asset-system completions, tweens,
//   timeline players); late update; layout rebuild; destruction; render with
//   the immediate-mode draw pass; end-of-frame awaiters and routines.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class FramePhase : int {
    PlatformEvents,
    DispatcherPump,
    StartCalls,
    UpdateComponents,
    Tickables,
    FrameAwaiters,
    Routines,
    Timers,
    AssetCompletions,
    Tweens,
    Timelines,
    LateUpdate,
    LayoutRebuild,
    Destruction,
    Render,
    EndOfFrame,
    Count
};

// What happens when the application quits, in this order, after the last frame.
enum class ShutdownStage : int { QuitNotifications, SceneContainers, ProjectContainer, Final, Count };

class PlayerLoop {
public:
    using SystemId = std::uint64_t;

    // The one loop of the application.
    static PlayerLoop& Main();

    SystemId AddSystem(FramePhase phase, std::string name, std::function<void()> system);
    void RemoveSystem(SystemId id);
    bool HasSystem(std::string_view name) const;

    SystemId AddShutdownStep(ShutdownStage stage, std::string name, std::function<void()> step);

    // Runs one frame that lasted the given real seconds.
    void RunFrame(double realDeltaSeconds);
    // Manual clock: runs the given number of frames of dt seconds each.
    void Step(int frames = 1, double deltaSeconds = 1.0 / 60.0);
    // Real clock: runs at the target frame rate until quit is requested (also
    // by SIGINT or SIGTERM meanwhile, see QuitSignals) or maxFrames (when
    // positive) have run, then shuts down. Returns frames run.
    std::int64_t Run(std::int64_t maxFrames = 0);

    // The loop ends after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Runs the shutdown steps once: quit notifications, scene containers, the
    // project container, then the final steps.
    void Shutdown();

    bool IsPlaying() const { return playing_; }
    FramePhase CurrentPhase() const { return currentPhase_; }
    bool InFrame() const { return inFrame_; }

    // Back to a fresh run: quit and shutdown flags cleared, time reset. The
    // registered systems stay: each module registers its systems once, when its
    // singleton is first created, and resets its own state.
    void Reset();

private:
    struct Entry {
        SystemId Id;
        std::string Name;
        std::function<void()> Run;
        bool Removed = false;
    };

    std::vector<Entry> phases_[static_cast<int>(FramePhase::Count)];
    std::vector<Entry> shutdown_[static_cast<int>(ShutdownStage::Count)];
    SystemId nextId_ = 1;
    bool quitRequested_ = false;
    bool playing_ = true;
    bool shutDown_ = false;
    bool inFrame_ = false;
    FramePhase currentPhase_ = FramePhase::PlatformEvents;
};

}  // namespace Engine
