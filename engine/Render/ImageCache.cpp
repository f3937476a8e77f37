/*
 * Scales parts of textures to a requested pixel size and keeps the results for reuse. Scaled looks
 * an image up by texture id, version, source rectangle and output size, and on a miss calls
 * Resample, which filters horizontally and then vertically with weights from Taps. EndFrame
 * belongs at the end of each frame: it advances the counter that Scaled stamps on entries, drops
 * stale images and then, while above MaxBytes, the least recently used.
 */
#include "engine/Render/ImageCache.hpp"

#include <algorithm>
#include <bit>
#include <functional>

#include <cmath>

namespace Engine::Render {

namespace {

// A source texel, by its index along one axis, and its share of an output pixel.
struct Tap {
    int Index;
    float Weight;
};

// Filter taps along one axis: a tent as wide as one output pixel's footprint
// (at least one texel), clamped to the source, weights summing to one.
std::vector<std::vector<Tap>> Taps(float start, float length, int outputs, int first, int last) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(outputs));
    const float scale = length / static_cast<float>(outputs);
    // Shrinking widens the tent so that no texel is skipped; enlarging keeps radius 1, which is
    // linear interpolation. For start 0, length 4 and 2 outputs, scale and radius are 2 and the
    // first centre is 1.
    const float radius = std::max(1.0f, scale);
    for (int i = 0; i < outputs; ++i) {
        const float centre = start + (static_cast<float>(i) + 0.5f) * scale;
        const int lo = static_cast<int>(std::floor(centre - radius - 0.5f));
        const int hi = static_cast<int>(std::ceil(centre + radius - 0.5f));
        float total = 0.0f;
        auto& list = taps[static_cast<std::size_t>(i)];
        for (int j = lo; j <= hi; ++j) {
            const float w = 1.0f - std::fabs(static_cast<float>(j) + 0.5f - centre) / radius;
            if (w <= 0.0f) continue;
            // Taps past an edge fall on the edge texel. Clamped indices never decrease, so
            // comparing with the last tap is enough to merge them. In the example above, texels -1
            // and 0 merge to 0.25 + 0.75 = 1, texels 1 and 2 get 0.75 and 0.25, and dividing by
            // the total of 2 leaves 0.5, 0.375 and 0.125.
            const int index = std::clamp(j, first, last);
            if (!list.empty() && list.back().Index == index)
                list.back().Weight += w;
            else
                list.push_back({index, w});
            total += w;
        }
        // Keeps the division below from meeting a total of zero.
        if (list.empty())
            list.push_back({std::clamp(static_cast<int>(centre), first, last), 1.0f});
        else
            for (auto& t : list) t.Weight /= total;
    }
    return taps;
}

}  // namespace

void Resample(const std::uint32_t* pixels, int textureWidth, int textureHeight, RectF source, int width,
              int height, std::vector<std::uint32_t>& out) {
    out.assign(static_cast<std::size_t>(width) * height, 0u);
    // Taps are confined to the texels the rectangle touches, at least one per axis, so neighbours
    // in the same texture do not bleed in. X = 2.5 and W = 3 give texels 2 to 5.
    const int x0 = std::clamp(static_cast<int>(std::floor(source.X)), 0, textureWidth - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil(source.X + source.W)) - 1, x0, textureWidth - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(source.Y)), 0, textureHeight - 1);
    const int y1 = std::clamp(static_cast<int>(std::ceil(source.Y + source.H)) - 1, y0, textureHeight - 1);
    const auto columns = Taps(source.X, source.W, width, x0, x1);
    const auto rows = Taps(source.Y, source.H, height, y0, y1);
    // Horizontal pass over the source rows in use, four float channels a pixel.
    const int used = y1 - y0 + 1;
    std::vector<float> across(static_cast<std::size_t>(used) * width * 4);
    for (int r = 0; r < used; ++r) {
        const std::uint32_t* src = pixels + static_cast<std::ptrdiff_t>(y0 + r) * textureWidth;
        float* dst = across.data() + static_cast<std::size_t>(r) * width * 4;
        for (int i = 0; i < width; ++i) {
            // Averaging premultiplied channels lets transparent texels add no colour. The sums
            // stay floats until both passes are done, so rounding happens once.
            float a = 0, cr = 0, cg = 0, cb = 0;
            for (const Tap& t : columns[static_cast<std::size_t>(i)]) {
                const std::uint32_t p = src[t.Index];
                a += t.Weight * static_cast<float>(p >> 24);
                cr += t.Weight * static_cast<float>((p >> 16) & 255u);
                cg += t.Weight * static_cast<float>((p >> 8) & 255u);
                cb += t.Weight * static_cast<float>(p & 255u);
            }
            dst[i * 4 + 0] = a, dst[i * 4 + 1] = cr, dst[i * 4 + 2] = cg, dst[i * 4 + 3] = cb;
        }
    }
    for (int j = 0; j < height; ++j) {
        std::uint32_t* dst = out.data() + static_cast<std::size_t>(j) * width;
        for (int i = 0; i < width; ++i) {
            float c[4] = {0, 0, 0, 0};
            for (const Tap& t : rows[static_cast<std::size_t>(j)]) {
                // The buffer begins at source row y0, while taps hold texture rows.
                const float* p = across.data() + (static_cast<std::size_t>(t.Index - y0) * width + i) * 4;
                for (int k = 0; k < 4; ++k) c[k] += t.Weight * p[k];
            }
            auto byte = [](float v, std::uint32_t limit) {
                const auto b = static_cast<std::uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
                // A premultiplied channel must not exceed its alpha, which float error could
                // otherwise cause.
                return std::min(b, limit);
            };
            const std::uint32_t a = byte(c[0], 255u);
            dst[i] = (a << 24) | (byte(c[1], a) << 16) | (byte(c[2], a) << 8) | byte(c[3], a);
        }
    }
}

std::size_t ImageCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>{}(k.Texture);
    auto mix = [&h](std::uint64_t v) {
        h ^= std::hash<std::uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    mix(k.Version);
    // Floats are hashed by their bit patterns, two to a 64-bit word.
    mix((static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(k.X)) << 32) |
        std::bit_cast<std::uint32_t>(k.Y));
    mix((static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(k.W)) << 32) |
        std::bit_cast<std::uint32_t>(k.H));
    mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.Width)) << 32) |
        static_cast<std::uint32_t>(k.Height));
    return h;
}

std::shared_ptr<const ImageCache::Image> ImageCache::Scaled(const Texture& texture, const RectF& source,
                                                            int width, int height) {
    // A new texture version makes a new key, so images of the old version are no longer found and
    // age out in EndFrame.
    const Key key{texture.Id(), texture.Version(), source.X, source.Y, source.W, source.H, width, height};
    auto found = images_.find(key);
    if (found == images_.end()) {
        auto image = std::make_shared<Image>();
        image->Width = width;
        image->Height = height;
        Resample(texture.Premultiplied()->data(), texture.Width(), texture.Height(), source, width, height,
                 image->Pixels);
        bytes_ += image->Pixels.size() * sizeof(std::uint32_t);
        found = images_.emplace(key, Entry{std::move(image), 0}).first;
    }
    // Stamped on hits and new entries alike; the 0 a new entry starts with would make it look
    // stale.
    found->second.LastUsed = frame_;
    // Shared ownership keeps the pixels alive for the caller even after the entry is dropped.
    return found->second.Value;
}

void ImageCache::EndFrame() {
    ++frame_;
    // An image last used in frame f goes when frame_ reaches f + KeepFrames + 1. The test keeps
    // the subtraction from wrapping during the first frames.
    const std::uint64_t oldest = frame_ > KeepFrames ? frame_ - KeepFrames : 0;
    auto drop = [this](auto it) {
        // Must come before the erase, which destroys the entry being measured.
        bytes_ -= it->second.Value->Pixels.size() * sizeof(std::uint32_t);
        return images_.erase(it);
    };
    for (auto it = images_.begin(); it != images_.end();)
        it = it->second.LastUsed < oldest ? drop(it) : std::next(it);
    // This can reach images used in the frame just ended; they are resampled when next asked for.
    while (bytes_ > MaxBytes && !images_.empty()) {
        auto stalest = std::min_element(images_.begin(), images_.end(), [](const auto& a, const auto& b) {
            return a.second.LastUsed < b.second.LastUsed;
        });
        drop(stalest);
    }
}

void ImageCache::Clear() {
    images_.clear();
    bytes_ = 0;
}

}  // namespace Engine::Render
