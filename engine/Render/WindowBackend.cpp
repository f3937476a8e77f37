/*
 * Shows the engine's frames in an SDL window and turns SDL events into the engine's own. Open
 * brings up the video subsystem, window and renderer in that order, undoing the earlier steps if a
 * later one fails, and the destructor releases them in reverse. PumpEvents translates input into
 * drawable pixels and reports size changes to Display. Present and ReadWindow both upload the
 * frame to a streaming texture that EnsureTexture keeps at the frame's size.
 */
#include "engine/Render/WindowBackend.hpp"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/Console/Console.hpp"
#include "engine/Render/Display.hpp"
#include "engine/Render/Texture.hpp"

namespace Engine::Render {

namespace {

void SetOpenError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

const char* Env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return value && *value ? value : nullptr;
}

// SDL falls back to drivers that show nothing ("offscreen", "dummy") when no
// display answers; a window there is only wanted when asked for by name.
bool InvisibleDriver(const char* driver) {
    // No driver name, or one that is neither of these two, is not treated as invisible.
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
    const char* requested = Env("SDL_VIDEODRIVER");
    // A substring test, because the variable may list several drivers: "x11,dummy" counts as
    // asking for "dummy".
    return !requested || std::strstr(requested, driver) == nullptr;
}

ScreenOrientation OrientationOf(int width, int height) {
    // A square window counts as portrait.
    return width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Open(const WindowOptions& options, std::string* error) {
    // Tested before SDL is started, so there is nothing to undo on this path.
    if (options.Width <= 0 || options.Height <= 0) {
        SetOpenError(error, "window size must be positive");
        return nullptr;
    }
#if defined(__linux__)
    // With no display named and no driver requested, opening stops before SDL is initialised and
    // can pick an invisible driver.
    if (!Env("DISPLAY") && !Env("WAYLAND_DISPLAY") && !Env("SDL_VIDEODRIVER")) {
        SetOpenError(error, "neither DISPLAY nor WAYLAND_DISPLAY is set");
        return nullptr;
    }
#endif
    // The frame loop answers SIGINT and SIGTERM itself (QuitSignals), in a
    // window as headless; SDL's handlers would turn them into an event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SetOpenError(error, SDL_GetError());
        return nullptr;
    }
    if (InvisibleDriver(SDL_GetCurrentVideoDriver())) {
        // The message is put together before the subsystem is quit, while the current driver can
        // still be asked for its name.
        SetOpenError(error, std::string("no video device (SDL chose the '") + SDL_GetCurrentVideoDriver() +
                                "' driver)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // With high DPI allowed, the drawable area can have more pixels than the window has units,
    // which is why sizes are asked of the renderer below.
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.Width, options.Height, flags);
    if (!window) {
        SetOpenError(error, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before EnsureTexture
    // makes the first one. It smooths a frame that is stretched to the window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* presenter =
        options.SoftwarePresent ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Reached when software presenting was asked for, and also as the fallback when no accelerated
    // renderer can be created.
    if (!presenter) presenter = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!presenter) {
        SetOpenError(error, SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The backend's frame starts at the drawable size in pixels; the requested window size is used
    // only if that query fails or gives nothing usable.
    int width = options.Width, height = options.Height;
    if (SDL_GetRendererOutputSize(presenter, &width, &height) != 0 || width <= 0 || height <= 0) {
        width = options.Width;
        height = options.Height;
    }
    // From here the backend owns window and renderer, and its destructor does the cleaning up.
    std::unique_ptr<WindowBackend> backend(new WindowBackend(window, presenter, width, height));
    // Gives Display real values before the first resize event arrives.
    backend->SyncDisplay();
    return backend;
}

WindowBackend::WindowBackend(SDL_Window* window, SDL_Renderer* renderer, int width, int height)
    : RenderBackend(width, height), window_(window), presenter_(renderer) {}

WindowBackend::~WindowBackend() {
    // Created on demand, so it may still be null. It goes before the renderer it belongs to, and
    // the renderer before its window.
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(presenter_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowBackend::FrameSize(int& width, int& height) const {
    // The fallback is in window units, which equal pixels only where the display is not scaled.
    if (SDL_GetRendererOutputSize(presenter_, &width, &height) != 0 || width <= 0 || height <= 0)
        SDL_GetWindowSize(window_, &width, &height);
}

// The screen the game sees is the window: its size in pixels, its density and
// refresh rate, portrait while it is taller than wide.
void WindowBackend::SyncDisplay() {
    // If no positive size can be read, Display keeps the size and orientation it had.
    int width = 0, height = 0;
    FrameSize(width, height);
    if (width > 0 && height > 0) {
        Display::SetSize(width, height);
        Display::SetOrientation(OrientationOf(width, height));
    }
    const int index = SDL_GetWindowDisplayIndex(window_);
    float dpi = 0.0f;
    // 0 is passed on when the display or its density cannot be determined; the refresh rate below
    // follows the same pattern.
    Display::SetDpi(index >= 0 && SDL_GetDisplayDPI(index, &dpi, nullptr, nullptr) == 0 ? dpi : 0.0f);
    SDL_DisplayMode mode{};
    Display::SetRefreshRate(index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 ? mode.refresh_rate
                                                                                       : 0);
}

void WindowBackend::PumpEvents(EventQueue& queue) {
    // Positions in the pixels of the window's drawable area, which the frame
    // takes from the next frame on.
    int windowW = 1, windowH = 1, pixelsW = 1, pixelsH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    FrameSize(pixelsW, pixelsH);
    // Mouse positions arrive in window units. A window 800 wide with 1600 pixels across has a
    // scale of 2, so a click at x = 100 becomes 200.
    const float scaleX = windowW > 0 ? static_cast<float>(pixelsW) / static_cast<float>(windowW) : 1.0f;
    const float scaleY = windowH > 0 ? static_cast<float>(pixelsH) / static_cast<float>(windowH) : 1.0f;
    // For events that carry nothing but their type.
    auto push = [&queue](PlatformEventType type) {
        PlatformEvent e;
        e.Type = type;
        queue.Push(e);
    };
    auto minimise = [&](bool minimised) {
        // Only a change of state is queued. The application and the window can both report the
        // same minimising, and the second report ends here.
        if (minimised == minimized_) return;
        minimized_ = minimised;
        push(minimised ? PlatformEventType::WindowMinimized : PlatformEventType::WindowRestored);
    };
    SDL_Event event;
    // Runs until SDL's queue is empty; event types not listed below are dropped.
    while (SDL_PollEvent(&event)) {
        PlatformEvent e;
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                push(PlatformEventType::Quit);
                break;
            case SDL_APP_DIDENTERBACKGROUND:
                minimise(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                minimise(false);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimise(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        minimise(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        push(PlatformEventType::FocusGained);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        push(PlatformEventType::FocusLost);
                        break;
                    // SDL sends this for size changes made by the program as well as by the user.
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        e.Type = PlatformEventType::WindowResized;
                        // The event carries the drawable size in pixels, not the window units SDL
                        // puts in its own event.
                        FrameSize(e.Width, e.Height);
                        queue.Push(e);
                        SyncDisplay();
                        break;
                    }
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                e.Type = event.type == SDL_MOUSEBUTTONDOWN ? PlatformEventType::MouseDown
                                                           : PlatformEventType::MouseUp;
                e.X = static_cast<float>(event.button.x) * scaleX;
                e.Y = static_cast<float>(event.button.y) * scaleY;
                e.Button = event.button.button;
                // SDL can derive mouse events from touches. The flag lets a receiver tell them
                // from a real mouse and avoid handling one touch twice, as the finger events are
                // queued as well.
                e.FromTouch = event.button.which == SDL_TOUCH_MOUSEID;
                queue.Push(e);
                break;
            case SDL_MOUSEMOTION:
                e.Type = PlatformEventType::MouseMove;
                e.X = static_cast<float>(event.motion.x) * scaleX;
                e.Y = static_cast<float>(event.motion.y) * scaleY;
                e.FromTouch = event.motion.which == SDL_TOUCH_MOUSEID;
                queue.Push(e);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                e.Type = event.type == SDL_FINGERDOWN ? PlatformEventType::TouchDown
                         : event.type == SDL_FINGERUP ? PlatformEventType::TouchUp
                                                      : PlatformEventType::TouchMove;
                // Finger positions are fractions of the window from 0 to 1, so they are multiplied
                // by the pixel size, not by the scale: 0.5 of 1600 is 800.
                e.X = event.tfinger.x * static_cast<float>(pixelsW);
                e.Y = event.tfinger.y * static_cast<float>(pixelsH);
                e.Finger = static_cast<std::int64_t>(event.tfinger.fingerId);
                queue.Push(e);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                e.Type = event.type == SDL_KEYDOWN ? PlatformEventType::KeyDown : PlatformEventType::KeyUp;
                // The back button of Android devices is delivered as Escape, so both keys look the
                // same to the receiver.
                e.Key = event.key.keysym.sym == SDLK_AC_BACK ? static_cast<int>(SDLK_ESCAPE)
                                                             : event.key.keysym.sym;
                e.Repeat = event.key.repeat != 0;
                queue.Push(e);
                break;
            default:
                break;
        }
    }
}

bool WindowBackend::EnsureTexture() {
    // The texture is reused until the frame's size changes.
    if (texture_ && textureWidth_ == Width() && textureHeight_ == Height()) return true;
    if (texture_) SDL_DestroyTexture(texture_);
    // On failure texture_ becomes null, so the next call tries again and the destructor has
    // nothing stale to destroy.
    texture_ = SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Width(),
                                 Height());
    if (!texture_) {
        Console::LogError(std::string("Cannot show the frame: ") + SDL_GetError());
        return false;
    }
    // The frame replaces what is under it; with blending on, its alpha would let the black clear
    // colour show through.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureWidth_ = Width();
    textureHeight_ = Height();
    return true;
}

void WindowBackend::Present() {
    // Nothing is drawn while minimised; the texture is then left as it is.
    if (minimized_ || !EnsureTexture()) return;
    // The last argument is the length of a row in bytes, 4 for each ARGB8888 pixel.
    SDL_UpdateTexture(texture_, nullptr, Frame().Data(), Width() * 4);
    SDL_SetRenderDrawColor(presenter_, 0, 0, 0, 255);
    SDL_RenderClear(presenter_);
    // Null rectangles stretch the whole frame over the whole output, so a frame still at the old
    // size fills a window that was just resized.
    SDL_RenderCopy(presenter_, texture_, nullptr, nullptr);
    SDL_RenderPresent(presenter_);
}

// Returns the picture as the window would show it, scaling included. The frame is drawn afresh
// because SDL does not keep the back buffer's contents after a present, and it is read back
// without being presented.
std::shared_ptr<Texture> WindowBackend::ReadWindow() {
    if (!EnsureTexture()) return nullptr;
    SDL_UpdateTexture(texture_, nullptr, Frame().Data(), Width() * 4);
    SDL_SetRenderDrawColor(presenter_, 0, 0, 0, 255);
    SDL_RenderClear(presenter_);
    SDL_RenderCopy(presenter_, texture_, nullptr, nullptr);
    int w = 0, h = 0;
    FrameSize(w, h);
    if (w <= 0 || h <= 0) return nullptr;
    // Sized by the renderer's output, which can differ from the frame's Width() and Height().
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(presenter_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0)
        return nullptr;
    return std::make_shared<Texture>(w, h, std::move(pixels));
}

std::string WindowBackend::Title() const {
    return SDL_GetWindowTitle(window_);
}

bool WindowBackend::IsResizable() const {
    // Asks the live window, so a change made after opening is seen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_RESIZABLE) != 0;
}

std::string WindowBackend::PresenterName() const {
    SDL_RendererInfo info{};
    // An empty string means the renderer could not be queried or has no name.
    return SDL_GetRendererInfo(presenter_, &info) == 0 && info.name ? info.name : "";
}

}  // namespace Engine::Render
