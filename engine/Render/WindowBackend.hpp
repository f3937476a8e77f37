#pragma once
// Frames shown in an SDL window. The frame buffer matches the window's size
// in pixels; each Present uploads it to a streaming texture and shows it with
// SDL's renderer (hardware when there is one, software otherwise). Window,
// pointer, touch and key events go to the event queue in frame pixels.
#include <memory>
#include <string>

#include "engine/Render/RenderBackend.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Engine::Render {

struct WindowOptions {
    std::string Title = "Tappel";
    // Portrait 9:16.
    int Width = 540;
    int Height = 960;
    bool Resizable = true;
    // Show frames through SDL's software renderer even when a GPU is there.
    bool SoftwarePresent = false;
};

class WindowBackend : public RenderBackend {
public:
    // Null, with SDL's reason in error, when no window can be opened (no
    // display, no video driver).
    static std::unique_ptr<WindowBackend> Open(const WindowOptions& options, std::string* error = nullptr);
    ~WindowBackend() override;

    std::string_view Name() const override { return "window"; }
    void PumpEvents(EventQueue& queue) override;
    void Present() override;

    std::string Title() const;
    bool IsResizable() const;
    // The SDL renderer showing the frames ("opengl", "software", ...).
    std::string PresenterName() const;
    // What the window would show now: the frame copied to the window's back
    // buffer and read back (tests).
    std::shared_ptr<Texture> ReadWindow();

private:
    WindowBackend(SDL_Window* window, SDL_Renderer* renderer, int width, int height);
    bool EnsureTexture();
    void SyncDisplay();
    void FrameSize(int& width, int& height) const;

    SDL_Window* window_;
    SDL_Renderer* presenter_;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    bool minimized_ = false;
};

}  // namespace Engine::Render
