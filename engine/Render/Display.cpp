/*
 * Holds two copies of the screen's state: setters write the pending one, getters read the current
 * one, and ApplyPending copies the first over the second. The first access to either creates both
 * and registers a player-loop system that applies them in the PlatformEvents phase. Applying does
 * not clear the pending copy, so a staged value holds until it is set again.
 */
#include "engine/Render/Display.hpp"

#include <optional>

#include "engine/Core/Errors.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"

namespace Engine::Render {

std::string_view ScreenOrientationName(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Unknown:
            return "Unknown";
        case ScreenOrientation::Portrait:
            return "Portrait";
        case ScreenOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight:
            return "LandscapeRight";
        case ScreenOrientation::AutoRotation:
            return "AutoRotation";
    }
    // Reached by values outside the enum, such as a number cast to it.
    return "Unknown";
}

namespace {

struct ScreenState {
    int Width = Display::DefaultWidth;
    int Height = Display::DefaultHeight;
    float Dpi = 0.0f;
    int RefreshRate = 60;
    std::optional<RectF> SafeArea;  // none: the whole screen
    ScreenOrientation Orientation = ScreenOrientation::Portrait;
};

class DisplayState {
public:
    static DisplayState& Get() {
        static DisplayState state;
        return state;
    }

    ScreenState Current;
    ScreenState Pending;

private:
    DisplayState() {
        // The constructor runs once, on the first use of Get, so the system is added a single
        // time.
        PlayerLoop::Main().AddSystem(FramePhase::PlatformEvents, "Display", [] { Display::ApplyPending(); });
    }
};

ScreenState& Current() {
    return DisplayState::Get().Current;
}
ScreenState& Pending() {
    return DisplayState::Get().Pending;
}

}  // namespace

int Display::Width() {
    return Current().Width;
}
int Display::Height() {
    return Current().Height;
}
float Display::Dpi() {
    return Current().Dpi;
}
float Display::DpiOrDefault() {
    return Current().Dpi > 0.0f ? Current().Dpi : FallbackDpi;
}
Resolution Display::CurrentResolution() {
    return {Current().Width, Current().Height, Current().RefreshRate};
}
ScreenOrientation Display::Orientation() {
    return Current().Orientation;
}

RectF Display::SafeArea() {
    const ScreenState& s = Current();
    // A set area stays as given when the size changes; without one the rectangle is worked out
    // from the current size.
    if (s.SafeArea) return *s.SafeArea;
    return {0.0f, 0.0f, static_cast<float>(s.Width), static_cast<float>(s.Height)};
}

void Display::SetSize(int width, int height) {
    // Thrown before anything is staged, so width and height change together or not at all.
    // Camera::Aspect divides by the height and relies on it being positive.
    if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("Screen size must be positive.");
    Pending().Width = width;
    Pending().Height = height;
}

void Display::SetDpi(float dpi) {
    // NaN fails the comparison as well and becomes 0, which DpiOrDefault replaces with
    // FallbackDpi.
    Pending().Dpi = dpi > 0.0f ? dpi : 0.0f;
}
void Display::SetRefreshRate(int hertz) {
    Pending().RefreshRate = hertz > 0 ? hertz : 0;
}
void Display::SetSafeArea(const RectF& area) {
    Pending().SafeArea = area;
}
void Display::ClearSafeArea() {
    Pending().SafeArea.reset();
}
void Display::SetOrientation(ScreenOrientation orientation) {
    Pending().Orientation = orientation;
}

void Display::ApplyPending() {
    Current() = Pending();
}

void Display::ResetForTests() {
    // The pending copy has to be reset too, or the next apply would bring its old values back.
    Pending() = ScreenState{};
    ApplyPending();
}

}  // namespace Engine::Render
