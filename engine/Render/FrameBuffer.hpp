#pragma once
// The picture a frame is drawn into: width x height premultiplied 0xAARRGGBB
// pixels, top row first. Both back ends draw into one of these; the window
// back end then shows it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Render/Color32.hpp"

namespace Engine::Render {

class Texture;

class FrameBuffer {
public:
    FrameBuffer(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Resizing drops the picture (every pixel transparent).
    void Resize(int width, int height);

    std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* Data() const { return pixels_.data(); }

    void Fill(Color32 color);
    // Straight-alpha colour at (x, y); throws IndexOutOfRangeException outside.
    Color32 ReadPixel(int x, int y) const;
    // A copy of the picture as a texture (for screenshots and tests).
    std::shared_ptr<Texture> ToTexture() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace Engine::Render
