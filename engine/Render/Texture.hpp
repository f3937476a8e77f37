#pragma once
// A picture held in memory: width, height and straight-alpha RGBA pixels in
// image order (the first row is the top row). Decoded from PNG through
// SDL_image, or built from a pixel buffer. The rasteriser reads a
// premultiplied copy that is rebuilt when the pixels change.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Render/Color32.hpp"

namespace Engine::Render {

class Texture {
public:
    // A transparent texture; width and height must be positive.
    Texture(int width, int height);
    // Takes width * height pixels, top row first.
    Texture(int width, int height, std::vector<Color32> pixels);
    // A texture is one picture with one identity (caches key on it).
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes PNG (or any format SDL_image reads) from memory or a file.
    // Returns null when the data is not a picture; the reason goes to error.
    static std::shared_ptr<Texture> FromPngBytes(std::span<const std::uint8_t> bytes,
                                                 std::string* error = nullptr);
    static std::shared_ptr<Texture> FromFile(const std::string& path, std::string* error = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Color32>& Pixels() const { return pixels_; }
    // (x, y) from the top-left corner; throws IndexOutOfRangeException outside.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Replaces every pixel; the count must be width * height.
    void SetPixels(std::vector<Color32> pixels);

    // PNG encoding of the pixels; empty when encoding fails.
    std::vector<std::uint8_t> EncodePng() const;
    // Writes a PNG file; false (reason in error) when it cannot be written.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

    // Unique per texture of this run; with Version it names the current picture.
    std::uint64_t Id() const { return id_; }
    // Changes whenever the pixels change.
    std::uint64_t Version() const { return version_; }
    // Premultiplied 0xAARRGGBB copy of the pixels, for the rasteriser. A
    // change of the pixels makes a new copy; one already handed out stays
    // as it was, so drawing recorded earlier in the frame is unaffected.
    std::shared_ptr<const std::vector<std::uint32_t>> Premultiplied() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_;
    std::string name_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
    mutable std::shared_ptr<const std::vector<std::uint32_t>> premultiplied_;
    mutable std::uint64_t premultipliedVersion_ = 0;
};

}  // namespace Engine::Render
