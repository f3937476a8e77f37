/*
 * Holds pictures as RGBA pixels and moves them in and out of image files through SDL_image. Both
 * loaders decode to an SDL surface and pass it to FromSurface, which converts and copies it into a
 * Texture; both writers wrap the pixel vector in a temporary surface. Edits raise version_, and
 * Premultiplied compares that number with the one its copy was made from to decide whether to
 * rebuild.
 */
#include "engine/Render/Texture.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <cstring>

#include "engine/Core/Errors.hpp"
#include "engine/Render/PixelOps.hpp"

namespace Engine::Render {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Reads any decoded surface as RGBA pixels, top row first.
std::shared_ptr<Texture> FromSurface(SDL_Surface* decoded, std::string* error) {
    // Takes ownership of decoded and frees it right after the conversion, whether that worked or
    // not, so callers must not touch it again.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        SetError(error, std::string("cannot convert the picture: ") + SDL_GetError());
        return nullptr;
    }
    const int w = rgba->w, h = rgba->h;
    if (w <= 0 || h <= 0) {
        SDL_FreeSurface(rgba);
        SetError(error, "the picture is empty");
        return nullptr;
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than w * 4, while the vector has
    // no padding between rows.
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * w],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return std::make_shared<Texture>(w, h, std::move(pixels));
}

// The row copies and the width * 4 pitches in the PNG writers depend on this size.
static_assert(sizeof(Color32) == 4, "Color32 must match SDL_PIXELFORMAT_RGBA32");

}  // namespace

Texture::Texture(int width, int height) : Texture(width, height, {}) {}

namespace {
// Atomic, so textures created on different threads still get different ids.
std::atomic<std::uint64_t> nextTextureId{1};
}  // namespace

Texture::Texture(int width, int height, std::vector<Color32> pixels)
    : width_(width), height_(height), id_(nextTextureId.fetch_add(1)) {
    // Checked before the multiplication, where a negative size cast to size_t would become huge.
    if (width <= 0 || height <= 0) throw ArgumentOutOfRangeException("Texture size must be positive.");
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // An empty vector stands for "no pixels given" and becomes a transparent picture; any other
    // count has to match exactly.
    if (pixels.empty()) pixels.assign(count, Color32::Clear());
    if (pixels.size() != count) throw ArgumentException("Texture pixel count must be width * height.");
    pixels_ = std::move(pixels);
}

std::shared_ptr<Texture> Texture::FromPngBytes(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        SetError(error, "no image data");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close rw, also when decoding fails, so it is not freed here.
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        SetError(error, std::string("cannot decode the image: ") + IMG_GetError());
        return nullptr;
    }
    return FromSurface(decoded, error);
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, std::string* error) {
    SDL_Surface* decoded = IMG_Load(path.c_str());
    if (!decoded) {
        SetError(error, "cannot load the image '" + path + "': " + IMG_GetError());
        return nullptr;
    }
    auto texture = FromSurface(decoded, error);
    // Only textures loaded from a file are named here; those decoded from memory keep an empty
    // name.
    if (texture) texture->SetName(path);
    return texture;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw IndexOutOfRangeException();
    // Rows lie one after another: with a width of 4, (1, 2) is element 2 * 4 + 1 = 9.
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw IndexOutOfRangeException();
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
    // Without this step Premultiplied would go on returning the copy made before the edit.
    ++version_;
}

void Texture::SetPixels(std::vector<Color32> pixels) {
    // The size is fixed at construction, so the old pixel count equals width * height.
    if (pixels.size() != pixels_.size())
        throw ArgumentException("Texture pixel count must be width * height.");
    pixels_ = std::move(pixels);
    ++version_;
}

std::shared_ptr<const std::vector<std::uint32_t>> Texture::Premultiplied() const {
    // Built on first use and again only after an edit, so several SetPixel calls in a row cost one
    // rebuild.
    if (!premultiplied_ || premultipliedVersion_ != version_) {
        auto copy = std::make_shared<std::vector<std::uint32_t>>(pixels_.size());
        for (std::size_t i = 0; i < pixels_.size(); ++i) (*copy)[i] = PixelOps::Premultiply(pixels_[i]);
        premultiplied_ = std::move(copy);
        premultipliedVersion_ = version_;
    }
    return premultiplied_;
}

namespace {

// SDL_image writes through an RWops; this one appends to a byte vector.
struct VectorWriter {
    // The RWops keeps only the address of out, so the vector must stay in place until the RWops is
    // closed.
    static SDL_RWops* Open(std::vector<std::uint8_t>& out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &out;
        rw->size = [](SDL_RWops* ops) -> Sint64 {
            return static_cast<Sint64>(
                static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1)->size());
        };
        rw->seek = [](SDL_RWops* ops, Sint64 offset, int whence) -> Sint64 {
            auto* v = static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1);
            // Answers position queries only: a zero offset from the current position or the end
            // reports the bytes written so far. Real moves fail, as this writer can only append.
            if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END))
                return static_cast<Sint64>(v->size());
            return SDL_SetError("seek not supported");
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
            auto* v = static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1);
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            v->insert(v->end(), bytes, bytes + size * count);
            // SDL expects the number of objects written, not the number of bytes.
            return count;
        };
        rw->close = [](SDL_RWops* ops) -> int {
            // Releases the RWops alone; the vector belongs to whoever called Open.
            SDL_FreeRW(ops);
            return 0;
        };
        return rw;
    }
};

}  // namespace

std::vector<std::uint8_t> Texture::EncodePng() const {
    std::vector<std::uint8_t> out;
    // The surface borrows the pixels instead of copying them, so they must outlive it, and
    // SDL_FreeSurface leaves them alone. The const_cast is needed because SDL takes a non-const
    // pointer; the surface is only read.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return out;
    SDL_RWops* rw = VectorWriter::Open(out);
    // The 1 has the writer closed by SDL_image; -1 sends a failed allocation down the same path as
    // a failed save.
    const int rc = rw ? IMG_SavePNG_RW(surface, rw, 1) : -1;
    SDL_FreeSurface(surface);
    // A failed save may have left part of a PNG in out.
    if (rc != 0) out.clear();
    return out;
}

bool Texture::SavePng(const std::string& path, std::string* error) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        SetError(error, SDL_GetError());
        return false;
    }
    const int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        SetError(error, "cannot write '" + path + "': " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine::Render
