#pragma once
// Runs drawing on the frame loop. At the start of every frame it moves the
// platform's events into EventQueue::Main() (a quit request ends the loop after
// the frame); in the render phase it clears the frame to the background,
// runs the draw passes in order and presents. Cameras and canvases add their
// passes here. The back end is not owned.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Render/Color32.hpp"
#include "engine/Render/RenderBackend.hpp"

namespace Engine::Render {

class RenderSystem {
public:
    using PassId = std::uint64_t;
    using DrawPass = std::function<void(Renderer&)>;

    static constexpr Color32 DefaultBackground{36, 42, 56, 255};

    // Registers "Render.Events" (platform events) and "Render.Frame" (render
    // phase) on the main player loop when first used.
    static RenderSystem& Main();

    // The screen takes the back end's size (at once between frames, else
    // from the next frame on). Null detaches.
    void SetBackend(RenderBackend* backend);
    RenderBackend* Backend() const { return backend_; }

    Color32 Background() const { return background_; }
    void SetBackground(Color32 color) { background_ = color; }

    // Passes draw in ascending order, equal orders in the order added. A pass
    // that throws is reported to the console and the frame goes on.
    PassId AddPass(int order, std::string name, DrawPass draw);
    void RemovePass(PassId id);
    // The pass is registered (ResetForTests drops every pass).
    bool HasPass(PassId id) const;

    // Platform events into the main queue, at most once per frame; a quit
    // event requests the player loop to quit.
    void PumpEvents();
    // One frame: the frame buffer follows the display size, then clear,
    // passes, present.
    void RenderFrame();
    std::int64_t FramesRendered() const { return framesRendered_; }

    // Detached, no passes, default background.
    void ResetForTests();

private:
    RenderSystem();

    struct Pass {
        PassId Id;
        int Order;
        std::string Name;
        DrawPass Draw;
    };

    RenderBackend* backend_ = nullptr;
    Color32 background_ = DefaultBackground;
    std::vector<Pass> passes_;
    PassId nextId_ = 1;
    std::int64_t framesRendered_ = 0;
    std::int64_t pumpedFrame_ = -1;
};

}  // namespace Engine::Render
