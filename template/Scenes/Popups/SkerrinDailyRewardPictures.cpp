/*
 * Paints the reward pictures in memory and adds them to the asset catalog as sprites. Register
 * hands AddOnce one painting function per key; each function fills a Painter shape by shape, back
 * to front, and ends with ToSprite, which gives the pixels away. Every shape goes through Shape,
 * which measures how much of a pixel is covered, and Blend, which lays the colour over what is
 * already there. Later shapes therefore hide earlier ones, and the order of the paint calls is
 * part of the picture.
 */
#include "template/Scenes/Popups/SkerrinDailyRewardPictures.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetCatalog.hpp"
#include "engine/Render/Color32.hpp"
#include "engine/Render/Sprite.hpp"
#include "engine/Render/Texture.hpp"
#include "template/Scenes/Common/SkerrinLook.hpp"

namespace Velmora::Skerrin::Skerrin::Scenes::Popups::SkerrinDailyRewardPictures {

namespace {

using Engine::Render::Color32;

// The alpha argument scales the colour's own alpha instead of replacing it: an opaque colour with
// 0.6 ends at 153 of 255, and a translucent one gets fainter still.
Color32 Pixel(Engine::Color c, float alpha = 1.0f) {
    return Color32::FromFloats(c.R, c.G, c.B, c.A * alpha);
}

// Paints smooth shapes on a transparent picture, in pixels from the top-left
// corner. Edges are smoothed by sampling each pixel 4 x 4 times.
class Painter {
public:
    Painter(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), Color32::Clear()) {}

    // A sample is inside when its offset, divided by the radii, lies in the unit circle. Both
    // radii must be above zero because they are divisors.
    void Ellipse(float cx, float cy, float rx, float ry, Color32 color) {
        Shape(cx - rx, cy - ry, cx + rx, cy + ry, color, [=](float x, float y) {
            const float dx = (x - cx) / rx;
            const float dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.0f;
        });
    }
    void Disc(float cx, float cy, float r, Color32 color) { Ellipse(cx, cy, r, r, color); }

    // Each sample is measured against the nearest point of the rectangle shrunk by the radius,
    // which rounds the corners and leaves the sides straight. The radius may be at most half the
    // shorter side, or std::clamp gets a low bound above its high one. The chest's lid is 48 high
    // with radius 22, which leaves 106 to 110.
    void RoundRect(float x0, float y0, float x1, float y1, float radius, Color32 color) {
        Shape(x0, y0, x1, y1, color, [=](float x, float y) {
            const float nx = std::clamp(x, x0 + radius, x1 - radius);
            const float ny = std::clamp(y, y0 + radius, y1 - radius);
            const float dx = x - nx;
            const float dy = y - ny;
            return x >= x0 && x <= x1 && y >= y0 && y <= y1 && dx * dx + dy * dy <= radius * radius;
        });
    }

    // Must be the last call on a painter: the pixel buffer is moved into the texture, and later
    // painting would index a vector that may be empty.
    std::shared_ptr<Engine::Render::Sprite> ToSprite(const std::string& name) {
        auto texture = std::make_shared<Engine::Render::Texture>(width_, height_, std::move(pixels_));
        texture->SetName(name);
        auto sprite = Engine::Render::Sprite::Create(
            texture, {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)});
        sprite->SetName(name);
        return sprite;
    }

private:
    void Shape(float x0, float y0, float x1, float y1, Color32 color, const std::function<bool(float, float)>& inside) {
        // The box is cut to the picture, so a shape that sticks out is cropped and one wholly
        // outside paints nothing. Right and bottom are exclusive bounds.
        const int left = std::max(0, static_cast<int>(std::floor(x0)));
        const int top = std::max(0, static_cast<int>(std::floor(y0)));
        const int right = std::min(width_, static_cast<int>(std::ceil(x1)) + 1);
        const int bottom = std::min(height_, static_cast<int>(std::ceil(y1)) + 1);
        for (int py = top; py < bottom; ++py)
            for (int px = left; px < right; ++px) {
                // Counts the samples inside, from 0 to 16, taken at 0.125, 0.375, 0.625 and 0.875
                // of the pixel on both axes. Eight hits give a coverage of 0.5.
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        hits += inside(static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                                       static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / 4.0f);
                if (hits > 0) Blend(pixels_[static_cast<std::size_t>(py * width_ + px)], color, hits / 16.0f);
            }
    }

    // Straight-alpha "over".
    static void Blend(Color32& under, Color32 over, float coverage) {
        const float a = over.A / 255.0f * coverage;
        const float b = under.A / 255.0f;
        const float out = a + b * (1.0f - a);
        // Two fully transparent colours would make the division in mix a division by zero.
        if (out <= 0.0f) return;
        auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
            // Dividing by the resulting alpha keeps the colour unmultiplied: over a clear pixel b
            // is 0 and the channel stays exactly top, so soft edges do not darken. Half coverage
            // of an opaque 200 over an opaque 100 gives 150.
            return static_cast<std::uint8_t>(std::lround((top * a + bottom * b * (1.0f - a)) / out));
        };
        under = Color32(mix(over.R, under.R), mix(over.G, under.G), mix(over.B, under.B),
                        static_cast<std::uint8_t>(std::lround(out * 255.0f)));
    }

    int width_;
    int height_;
    std::vector<Color32> pixels_;
};

namespace Look = SkerrinLook;

// A gold coin seen from the front: a darker rim, the face, an embossed ring and a shine.
void Coin(Painter& paint, float cx, float cy, float r) {
    // The shadow is the same disc moved down by 8% of the radius, so just a thin crescent shows
    // below the rim.
    paint.Disc(cx, cy + r * 0.08f, r, Pixel(Look::Shadow, 0.6f));
    paint.Disc(cx, cy, r, Pixel(Look::SunEdge));
    paint.Disc(cx, cy, r * 0.84f, Pixel(Look::Sun));
    // The ring is what the next, smaller disc leaves uncovered: a band from 0.5 to 0.58 of the
    // radius.
    paint.Disc(cx, cy, r * 0.58f, Pixel(Look::SunEdge, 0.55f));
    paint.Disc(cx, cy, r * 0.5f, Pixel(Look::Sun));
    paint.Ellipse(cx - r * 0.34f, cy - r * 0.38f, r * 0.22f, r * 0.13f, Pixel(Look::Cream, 0.85f));
}

struct CoinAt {
    float X;
    float Y;
};

// Positions and radius are fractions of the 256-pixel side, so 0.40 becomes 102.4 and a radius of
// 0.27 becomes 69.12. Coins later in the list overlap earlier ones.
std::shared_ptr<Engine::Render::Sprite> Coins(const std::string& name, std::initializer_list<CoinAt> coins,
                                              float radius) {
    constexpr int Size = 256;
    Painter paint(Size, Size);
    for (const CoinAt& coin : coins) Coin(paint, coin.X * Size, coin.Y * Size, radius * Size);
    return paint.ToSprite(name);
}

// The week's chest: a red box with a darker lid, gold bands and a gold lock,
// and coins spilling over its rim.
std::shared_ptr<Engine::Render::Sprite> ChestPicture() {
    constexpr int W = 288;
    constexpr int H = 240;
    Painter paint(W, H);
    // The coins come first so that the box, whose top is at 84, hides their lower parts.
    Coin(paint, 96, 70, 34);
    Coin(paint, 150, 58, 38);
    Coin(paint, 200, 74, 32);
    paint.RoundRect(22, 94, 266, 232, 26, Pixel(Look::Shadow, 0.7f));
    paint.RoundRect(18, 84, 270, 226, 26, Pixel(Look::CoralEdge));
    paint.RoundRect(28, 94, 260, 216, 18, Pixel(Look::Coral));
    paint.RoundRect(18, 84, 270, 132, 22, Pixel(Look::CoralEdge));
    paint.RoundRect(28, 92, 260, 124, 14, Pixel(Look::Rgb(214, 56, 72)));
    // Painted after body and lid so that the bands run across both; the inner strip is inset by 4,
    // leaving a darker edge.
    for (float x : {58.0f, 210.0f}) {
        paint.RoundRect(x, 84, x + 22, 226, 6, Pixel(Look::SunEdge));
        paint.RoundRect(x + 4, 88, x + 18, 222, 4, Pixel(Look::Sun));
    }
    paint.RoundRect(118, 108, 170, 170, 12, Pixel(Look::SunEdge));
    paint.RoundRect(124, 114, 164, 164, 9, Pixel(Look::Sun));
    paint.Disc(144, 132, 8, Pixel(Look::Night));
    paint.RoundRect(140, 134, 148, 152, 3, Pixel(Look::Night));
    return paint.ToSprite(Chest);
}

// The check makes a repeated Register harmless, as existing entries stay. The functions passed in
// capture nothing, so they depend on no object's lifetime.
void AddOnce(const char* key, std::function<std::shared_ptr<Engine::Render::Sprite>()> paint) {
    if (Engine::Assets::AssetCatalog::Contains(key)) return;
    Engine::Assets::AssetCatalog::Add<Engine::Render::Sprite>(key, std::move(paint));
}

}  // namespace

void Register() {
    AddOnce(CoinsSmall, [] { return Coins(CoinsSmall, {{0.40f, 0.42f}, {0.60f, 0.60f}}, 0.27f); });
    AddOnce(CoinsMedium,
            [] { return Coins(CoinsMedium, {{0.33f, 0.64f}, {0.67f, 0.64f}, {0.50f, 0.36f}}, 0.24f); });
    // Six coins in rows of three, two and one, listed from the bottom up so that upper coins lie
    // over lower ones. The bottom row spans 0.03 to 0.97 of the width, so a larger radius would
    // soon be cropped.
    AddOnce(CoinsLarge, [] {
        return Coins(CoinsLarge,
                     {{0.22f, 0.72f}, {0.50f, 0.72f}, {0.78f, 0.72f}, {0.36f, 0.49f}, {0.64f, 0.49f}, {0.50f, 0.26f}},
                     0.19f);
    });
    AddOnce(Chest, ChestPicture);
}

}  // namespace Velmora::Skerrin::Skerrin::Scenes::Popups::SkerrinDailyRewardPictures
