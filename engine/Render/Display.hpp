#pragma once
// The screen as the game reads it: size in pixels, density, safe area and
// orientation. The back ends set it and tests may too; every change is staged
// and becomes visible at the start of the next frame, so all readers in one
// frame see the same screen. ApplyPending() makes staged values current at once
// (start-up, tests between frames).
#include <string_view>

#include "engine/Render/RenderGeometry.hpp"

namespace Engine::Render {

// Stable names and values, as stored and logged.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

std::string_view ScreenOrientationName(ScreenOrientation orientation);

struct Resolution {
    int Width = 0;
    int Height = 0;
    int RefreshRate = 0;  // Hz; 0 when unknown
    bool operator==(const Resolution&) const = default;
};

class Display {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr float FallbackDpi = 72.0f;

    static int Width();
    static int Height();
    // Dots per inch; 0 when the device does not tell.
    static float Dpi();
    // Dpi(), or 72 when it is unknown.
    static float DpiOrDefault();
    static Resolution CurrentResolution();
    // In pixels, measured from the lower-left corner of the screen (y up), as
    // anchors read it. The whole screen unless a safe area was set.
    static RectF SafeArea();
    static ScreenOrientation Orientation();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetRefreshRate(int hertz);
    static void SetSafeArea(const RectF& area);
    // The safe area follows the whole screen again.
    static void ClearSafeArea();
    static void SetOrientation(ScreenOrientation orientation);

    static void ApplyPending();
    // Back to 1080 x 1920, unknown density, 60 Hz, full safe area, portrait.
    static void ResetForTests();
};

}  // namespace Engine::Render
