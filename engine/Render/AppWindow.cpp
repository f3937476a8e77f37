/*
 * Chooses an off-screen or a windowed backend, clears it to the render system's background and
 * attaches it there. The render system gets a raw pointer, while the AppWindow keeps ownership.
 * Finish must be called before destruction, as the destructor writes no screenshot.
 */
#include "engine/Render/AppWindow.hpp"

#include "engine/Render/HeadlessBackend.hpp"
#include "engine/Render/RenderSystem.hpp"
#include "engine/Render/WindowBackend.hpp"

namespace Engine::Render {

std::unique_ptr<AppWindow> AppWindow::Open(const AppWindowOptions& options, std::string* error) {
    std::unique_ptr<RenderBackend> backend;
    if (options.Headless) {
        backend = std::make_unique<HeadlessBackend>(options.HeadlessWidth, options.HeadlessHeight);
    } else {
        WindowOptions window;
        window.Width = options.WindowWidth;
        window.Height = options.WindowHeight;
        std::string reason;
        backend = WindowBackend::Open(window, &reason);
        if (!backend) {
            if (error) *error = std::string(NoDisplayMessage) + "\n(" + reason + ")";
            return nullptr;
        }
    }
    backend->GetRenderer().Clear(RenderSystem::Main().Background());
    return std::unique_ptr<AppWindow>(new AppWindow(std::move(backend), options.Screenshot));
}

AppWindow::AppWindow(std::unique_ptr<RenderBackend> backend, std::string screenshot)
    : backend_(std::move(backend)), screenshot_(std::move(screenshot)) {
    // The parameter has been moved from by now, so the pointer must come from the member.
    RenderSystem::Main().SetBackend(backend_.get());
}

AppWindow::~AppWindow() {
    // Runs before backend_ is freed, so the render system keeps no dangling pointer; a different
    // backend attached since then stays.
    if (RenderSystem::Main().Backend() == backend_.get()) RenderSystem::Main().SetBackend(nullptr);
}

bool AppWindow::Finish() {
    if (screenshot_.empty()) return true;
    return backend_->SaveScreenshot(screenshot_);
}

}  // namespace Engine::Render
