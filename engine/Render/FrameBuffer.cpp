/*
 * Stores premultiplied pixels and converts at its edges: Fill takes a straight-alpha colour, while
 * ReadPixel and ToTexture give straight alpha back.
 */
#include "engine/Render/FrameBuffer.hpp"

#include <algorithm>

#include "engine/Core/Errors.hpp"
#include "engine/Render/PixelOps.hpp"
#include "engine/Render/SpanBlend.hpp"
#include "engine/Render/Texture.hpp"

namespace Engine::Render {

FrameBuffer::FrameBuffer(int width, int height) {
    Resize(width, height);
}

void FrameBuffer::Resize(int width, int height) {
    // Checked before any member changes, so a refused size leaves the old picture intact.
    if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("Frame size must be positive.");
    width_ = width;
    height_ = height;
    // This may reallocate, so pointers from Row or Data must not be kept across a resize.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
}

void FrameBuffer::Fill(Color32 color) {
    SpanBlend::Set(pixels_.data(), pixels_.size(), PixelOps::Premultiply(color));
}

Color32 FrameBuffer::ReadPixel(int x, int y) const {
    // Row does no bounds check of its own.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw IndexOutOfRangeException();
    return PixelOps::Unpremultiply(Row(y)[x]);
}

std::shared_ptr<Texture> FrameBuffer::ToTexture() const {
    std::vector<Color32> pixels(pixels_.size());
    std::transform(pixels_.begin(), pixels_.end(), pixels.begin(), PixelOps::Unpremultiply);
    return std::make_shared<Texture>(width_, height_, std::move(pixels));
}

}  // namespace Engine::Render
