/*
 * Compares drawn pixels with expected colours, finds the area that drawing touched, and provides
 * throwaway folders for files. Near is the shared colour comparison: PixelIs uses it for single
 * pixels and InkBounds for a scan of the whole frame.
 */
#pragma once
// Small helpers for reading drawn pixels back in tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Render/Color32.hpp"
#include "engine/Render/FrameBuffer.hpp"
#include "engine/Render/RenderGeometry.hpp"

namespace RenderTest {

using Engine::Render::Color32;
using Engine::Render::FrameBuffer;
using Engine::Render::RectInt;

// Channels are widened to int before subtracting, so 3 - 5 gives -2 and does not wrap. With the
// default tolerance 254 matches 255, but 253 does not.
inline bool Near(Color32 a, Color32 b, int tolerance = 1) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance && std::abs(a.A - b.A) <= tolerance;
}

inline std::string Describe(Color32 c) {
    return "(" + std::to_string(c.R) + ", " + std::to_string(c.G) + ", " + std::to_string(c.B) + ", " +
           std::to_string(c.A) + ")";
}

// Accepts any type with a matching ReadPixel, so tests can pass a back end or its frame buffer.
template <class Frame>
::testing::AssertionResult PixelIs(Frame& frame, int x, int y, Color32 expected, int tolerance = 1) {
    const Color32 actual = frame.ReadPixel(x, y);
    if (Near(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Describe(actual)
                                         << ", expected " << Describe(expected);
}

// A macro, so a failure is reported at the line of the calling test.
#define EXPECT_PIXEL(frame, x, y, expected) EXPECT_TRUE(RenderTest::PixelIs((frame), (x), (y), (expected)))

// The smallest rectangle holding every pixel that differs from the background.
inline RectInt InkBounds(const FrameBuffer& frame, Color32 background) {
    // The limits start inside out, so the first differing pixel sets all four; with none, x1 stays
    // -1.
    int x0 = frame.Width(), y0 = frame.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (!Near(frame.ReadPixel(x, y), background, 8)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    // Both limits are inclusive: columns 3 to 5 give a width of 5 - 3 + 1 = 3.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tappel-render-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string.
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The overload taking an error code reports a failed removal without throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Joins the path only; subfolders in the name are not created, which tests use to provoke
    // failing writes.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace RenderTest
