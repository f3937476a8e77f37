/*
 * Hooks event pumping and drawing into the player loop and drives one back end through each frame.
 * Events refill the main queue early in the frame; the render phase then matches the frame size to
 * the display, clears, runs the sorted passes and presents. With no back end attached, both steps
 * do no platform work.
 */
#include "engine/Render/RenderSystem.hpp"

#include <algorithm>
#include <exception>

#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Render/Display.hpp"

namespace Engine::Render {

RenderSystem& RenderSystem::Main() {
    static RenderSystem system;
    return system;
}

RenderSystem::RenderSystem() {
    // The display registers first, so staged screen changes apply before this
    // frame's events are read.
    (void)Display::Width();
    PlayerLoop& loop = PlayerLoop::Main();
    loop.AddSystem(FramePhase::PlatformEvents, "Render.Events", [this] { PumpEvents(); });
    loop.AddSystem(FramePhase::Render, "Render.Frame", [this] { RenderFrame(); });
}

void RenderSystem::SetBackend(RenderBackend* backend) {
    backend_ = backend;
    if (!backend) return;
    Display::SetSize(backend->Width(), backend->Height());
    if (!PlayerLoop::Main().InFrame()) Display::ApplyPending();
}

RenderSystem::PassId RenderSystem::AddPass(int order, std::string name, DrawPass draw) {
    const PassId id = nextId_++;
    // The upper bound places a new pass behind those of equal order: adding 10 to orders 0, 10, 20
    // puts it third.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                               [](int o, const Pass& p) { return o < p.Order; });
    passes_.insert(at, Pass{id, order, std::move(name), std::move(draw)});
    return id;
}

void RenderSystem::RemovePass(PassId id) {
    std::erase_if(passes_, [id](const Pass& p) { return p.Id == id; });
}

bool RenderSystem::HasPass(PassId id) const {
    return std::any_of(passes_.begin(), passes_.end(), [id](const Pass& p) { return p.Id == id; });
}

void RenderSystem::PumpEvents() {
    const std::int64_t frame = Time::FrameCount();
    if (frame == pumpedFrame_) return;
    pumpedFrame_ = frame;
    EventQueue& queue = EventQueue::Main();
    // Cleared even when detached, so events of an earlier frame are not read again.
    queue.Clear();
    if (!backend_) return;
    backend_->PumpEvents(queue);
    if (queue.Contains(PlatformEventType::Quit)) PlayerLoop::Main().RequestQuit();
}

void RenderSystem::RenderFrame() {
    if (!backend_) return;
    // Must come before Clear, because a resize discards the renderer's queued commands.
    if (backend_->Width() != Display::Width() || backend_->Height() != Display::Height())
        backend_->Resize(Display::Width(), Display::Height());
    Renderer& renderer = backend_->GetRenderer();
    renderer.Clear(background_);
    // A copy: a pass may add or remove passes.
    const std::vector<Pass> passes = passes_;
    for (const Pass& pass : passes) {
        try {
            pass.Draw(renderer);
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), pass.Name);
        }
        // A pass that left clips pushed does not cut the next one.
        renderer.ResetClip();
    }
    renderer.Flush();
    backend_->Present();
    // Follows Present because it also ends the frame for the renderer's text and image caches.
    renderer.EndFrame();
    ++framesRendered_;
}

void RenderSystem::ResetForTests() {
    backend_ = nullptr;
    background_ = DefaultBackground;
    passes_.clear();
    framesRendered_ = 0;
    // No frame counts as pumped after this, while nextId_ runs on so that an old id cannot match a
    // new pass.
    pumpedFrame_ = -1;
}

}  // namespace Engine::Render
