#pragma once
// Where frames go. Every back end owns a frame buffer and a Renderer drawing
// into it; the window back end shows the frame, the headless one keeps it
// off-screen. Screenshots read the frame buffer, so they hold exactly the last
// frame drawn, on either back end.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Render/FrameBuffer.hpp"
#include "engine/Render/PlatformEvents.hpp"
#include "engine/Render/Renderer.hpp"

namespace Engine::Render {

class RenderBackend {
public:
    RenderBackend(int width, int height);
    virtual ~RenderBackend() = default;
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    virtual std::string_view Name() const = 0;

    Renderer& GetRenderer() { return renderer_; }
    // The frame, with everything drawn so far flushed into it.
    FrameBuffer& Frame() {
        renderer_.Flush();
        return frame_;
    }
    int Width() const { return frame_.Width(); }
    int Height() const { return frame_.Height(); }
    // A new frame size; the picture is dropped.
    void Resize(int width, int height);

    // Moves the platform's pending events into the queue.
    virtual void PumpEvents(EventQueue& queue) { (void)queue; }
    // Shows the frame.
    virtual void Present() {}

    Color32 ReadPixel(int x, int y) { return Frame().ReadPixel(x, y); }
    std::shared_ptr<Texture> Capture() { return Frame().ToTexture(); }
    // Writes the frame as PNG; false, with an error on the console, when the
    // file cannot be written.
    bool SaveScreenshot(const std::string& path);

protected:
    FrameBuffer frame_;
    Renderer renderer_;
};

}  // namespace Engine::Render
