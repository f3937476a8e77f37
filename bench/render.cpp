// One headless frame of a busy screen at 1080 x 1920: 500 sprites and 50
// texts on the software frame buffer. Goal: under 8 ms per frame.
//
// The sprites mix what the game draws: rounded cells (some outlined), round
// bullets, triangles and bitmap icons, 40 to 120 px (board cells, guns, coins,
// buttons of a portrait phone screen), together about 1.4 times the screen's
// area. A fifth of them are translucent (fading), one in ten is turned by a
// quarter turn (the guns beside the rows) and one in fifty by another angle.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Render/HeadlessBackend.hpp"

namespace {

using namespace Engine::Render;

std::shared_ptr<Texture> MakeIcon(int size) {
    std::vector<Color32> pixels(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int dx = x - size / 2, dy = y - size / 2;
            const bool inside = dx * dx + dy * dy < (size / 2 - 1) * (size / 2 - 1);
            pixels[static_cast<std::size_t>(y) * size + x] =
                inside ? Color32(static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 200, 255)
                       : Color32::Clear();
        }
    return std::make_shared<Texture>(size, size, std::move(pixels));
}

struct Scene {
    std::vector<std::shared_ptr<Sprite>> Sprites;
    std::vector<DrawParams> Placements;
    std::vector<std::string> Texts;
    std::vector<TextStyle> Styles;
    std::vector<RectF> Boxes;

    Scene() {
        const auto icon = MakeIcon(64);
        ShapeStyle cell{ShapeKind::RoundedRectangle, Color32(250, 250, 250), 12.0f};
        ShapeStyle outlined{ShapeKind::RoundedRectangle, Color32(250, 214, 60), 14.0f, 4.0f,
                            Color32(120, 90, 20)};
        ShapeStyle bullet{ShapeKind::Circle, Color32(230, 60, 60)};
        ShapeStyle arrow{ShapeKind::Triangle, Color32(60, 160, 230)};
        const std::shared_ptr<Sprite> kinds[] = {
            Sprite::CreateShape(cell, 100, 100),  Sprite::CreateShape(outlined, 100, 100),
            Sprite::CreateShape(bullet, 40, 40),  Sprite::CreateShape(arrow, 60, 60),
            Sprite::Create(icon, {0, 0, 64, 64}),
        };
        for (int i = 0; i < 500; ++i) {
            const auto& sprite = kinds[i % 5];
            const float size = 40.0f + static_cast<float>((i * 37) % 81);
            DrawParams p;
            p.Dest = {static_cast<float>((i * 131) % 1000) + 0.25f,
                      static_cast<float>((i * 211) % 1820) + 0.5f, size, size};
            p.Rotation = i % 50 == 7 ? static_cast<float>(10 + i % 70) : i % 10 == 3 ? 90.0f : 0.0f;
            p.Tint = i % 5 == 1 ? Color32(255, 255, 255, 200) : Color32::White();
            Sprites.push_back(sprite);
            Placements.push_back(p);
        }
        for (int i = 0; i < 50; ++i) {
            TextStyle style;
            style.FontSize = 24 + (i % 5) * 8;
            style.Color = Color32(20, 20, 30);
            style.Alignment = static_cast<TextAnchor>(i % 9);
            style.Style = i % 4 == 0 ? FontStyle::Bold : FontStyle::Regular;
            Texts.push_back(i % 7 == 0
                                ? "Level " + std::to_string(i + 1) + ": paint every line to match the pattern"
                                : "Coins " + std::to_string(100 * i));
            Styles.push_back(style);
            Boxes.push_back(
                {static_cast<float>((i * 97) % 700), static_cast<float>((i * 173) % 1800), 360.0f, 120.0f});
        }
    }

    // kind: -1 everything, 0..4 only that sprite kind, 5 only texts.
    void Draw(Renderer& r, int kind = -1) const {
        r.Clear(Color32(36, 42, 56));
        for (std::size_t i = 0; i < Sprites.size(); ++i)
            if (kind < 0 || static_cast<int>(i % 5) == kind) r.DrawSprite(*Sprites[i], Placements[i]);
        if (kind < 0 || kind == 5)
            for (std::size_t i = 0; i < Texts.size(); ++i) r.DrawText(Texts[i], Styles[i], Boxes[i]);
        r.EndFrame();
    }
};

void BM_HeadlessFrame500Sprites50Texts(benchmark::State& state) {
    HeadlessBackend backend(1080, 1920);
    const Scene scene;
    scene.Draw(backend.GetRenderer());  // fills the text cache, as a running game has
    for (auto _ : state) {
        scene.Draw(backend.GetRenderer());
        benchmark::DoNotOptimize(backend.Frame().Data());
    }
    if (const char* out = std::getenv("TAPPEL_BENCH_SHOT")) backend.SaveScreenshot(out);
}
BENCHMARK(BM_HeadlessFrame500Sprites50Texts)->Unit(benchmark::kMillisecond);

// The same frame split by what is drawn (clear included in each): 0 cells,
// 1 outlined cells, 2 bullets, 3 triangles, 4 bitmaps (100 each), 5 the texts.
void BM_HeadlessFramePart(benchmark::State& state) {
    HeadlessBackend backend(1080, 1920);
    const Scene scene;
    const int kind = static_cast<int>(state.range(0));
    scene.Draw(backend.GetRenderer(), kind);
    for (auto _ : state) {
        scene.Draw(backend.GetRenderer(), kind);
        benchmark::DoNotOptimize(backend.Frame().Data());
    }
}
BENCHMARK(BM_HeadlessFramePart)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_Clear(benchmark::State& state) {
    HeadlessBackend backend(1080, 1920);
    for (auto _ : state) {
        backend.GetRenderer().Clear(Color32(36, 42, 56));
        benchmark::DoNotOptimize(backend.Frame().Data());
    }
}
BENCHMARK(BM_Clear)->Unit(benchmark::kMillisecond);

}  // namespace
