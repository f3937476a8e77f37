#pragma once
// Textures resampled to the size they are drawn at. A sprite that keeps its
// size on screen is filtered once and then copied pixel for pixel each frame;
// entries unused for KeepFrames frames are dropped, the oldest first when the
// cache outgrows MaxBytes.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Render/RenderGeometry.hpp"
#include "engine/Render/Texture.hpp"

namespace Engine::Render {

// The source rectangle of a premultiplied picture resampled to width x height:
// bilinear when enlarging, averaging over the covered texels when shrinking.
void Resample(const std::uint32_t* pixels, int textureWidth, int textureHeight, RectF source, int width,
              int height, std::vector<std::uint32_t>& out);

class ImageCache {
public:
    static constexpr std::uint64_t KeepFrames = 60;
    static constexpr std::size_t MaxBytes = 128u << 20;

    struct Image {
        std::vector<std::uint32_t> Pixels;  // premultiplied, Width x Height
        int Width = 0;
        int Height = 0;
    };

    // The texture's source rectangle (image pixels) at width x height.
    std::shared_ptr<const Image> Scaled(const Texture& texture, const RectF& source, int width, int height);

    void EndFrame();
    void Clear();
    std::size_t Count() const { return images_.size(); }
    std::size_t Bytes() const { return bytes_; }

private:
    struct Key {
        std::uint64_t Texture;
        std::uint64_t Version;
        float X, Y, W, H;
        int Width, Height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::shared_ptr<const Image> Value;
        std::uint64_t LastUsed = 0;
    };

    std::uint64_t frame_ = 0;
    std::unordered_map<Key, Entry, KeyHash> images_;
    std::size_t bytes_ = 0;
};

}  // namespace Engine::Render
