#pragma once
// The application's screen: a window "Tappel" (540 x 960, portrait 9:16,
// resizable), or with --headless an off-screen frame of 1080 x 1920 (the
// portrait phone resolution the game is laid out for). Attached to the render
// system, so the frame loop draws into it; on Finish the last frame is
// written as PNG when a screenshot was asked for.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Render/RenderBackend.hpp"

namespace Engine::Render {

struct AppWindowOptions {
    bool Headless = false;
    int WindowWidth = 540;
    int WindowHeight = 960;
    int HeadlessWidth = 1080;
    int HeadlessHeight = 1920;
    // Empty: no screenshot.
    std::string Screenshot;
};

class AppWindow {
public:
    static constexpr std::string_view NoDisplayMessage =
        "No display found: run with --headless, e.g. scripts/play --headless --frames 600 --screenshot "
        "shot.png";

    // Null when no window can be opened; error then holds NoDisplayMessage and
    // SDL's reason on a second line.
    static std::unique_ptr<AppWindow> Open(const AppWindowOptions& options, std::string* error = nullptr);
    ~AppWindow();

    RenderBackend& Backend() { return *backend_; }

    // Writes the screenshot when one was asked for; false when it could not
    // be written (the reason is on the console).
    bool Finish();

private:
    AppWindow(std::unique_ptr<RenderBackend> backend, std::string screenshot);

    std::unique_ptr<RenderBackend> backend_;
    std::string screenshot_;
};

}  // namespace Engine::Render
