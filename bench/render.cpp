// One headless frame of a busy screen at 1080 x 1920: 500 sprites and 50
// texts on the software frame buffer. Goal: under 8 ms per frame, and at most
// three times a memcpy of the frame. FrameVsMemcpy reports the frame and two
// memcpy baselines (cached, and at memory speed) from one run, timed in the
// thread's processor time.
//
// Five of the texts change every frame, as a coin counter, a score and a
// timer do (they are laid out and rasterised anew each frame); the other
// forty-five stay, and come from the text cache as in a running game.
//
// The sprites mix what the game draws: rounded cells (some outlined), round
// bullets, triangles and bitmap icons, 40 to 120 px (board cells, guns, coins,
// buttons of a portrait phone screen), together about 1.4 times the screen's
// area. A fifth of them are translucent (fading), one in ten is turned by a
// quarter turn (the guns beside the rows) and one in fifty by another angle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/ThreadClock.hpp"
#include "engine/Render/HeadlessBackend.hpp"
#include "engine/Render/SpanBlend.hpp"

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

    static constexpr std::size_t ChangingTexts = 5;  // the first five texts

    // The least work the sprites' pixels can cost: each sprite's box filled
    // with one translucent colour, four pixels a step, no edges, no sampling.
    void FillSpriteArea(std::vector<std::uint32_t>& frame, int width, int height) const {
        for (const DrawParams& p : Placements) {
            const int x0 = std::max(0, static_cast<int>(p.Dest.X)), y0 = std::max(0, static_cast<int>(p.Dest.Y));
            const int x1 = std::min(width, static_cast<int>(p.Dest.X + p.Dest.W));
            const int y1 = std::min(height, static_cast<int>(p.Dest.Y + p.Dest.H));
            for (int y = y0; y < y1; ++y)
                SpanBlend::Fill(frame.data() + static_cast<std::size_t>(y) * width + x0, x1 - x0, 0xC8C8C8C8u);
        }
    }

    // The changing texts for the frame's number.
    void Advance(long frame) {
        for (std::size_t i = 0; i < ChangingTexts; ++i)
            Texts[i] = (i % 2 == 0 ? "Coins " : "Score ") + std::to_string(1000 + frame * 7 + static_cast<long>(i));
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
    Scene scene;
    long frame = 0;
    scene.Draw(backend.GetRenderer());  // fills the text cache, as a running game has
    for (auto _ : state) {
        scene.Advance(++frame);
        scene.Draw(backend.GetRenderer());
        benchmark::DoNotOptimize(backend.Frame().Data());
    }
    if (const char* out = std::getenv("TAPPEL_BENCH_SHOT")) backend.SaveScreenshot(out);
}
BENCHMARK(BM_HeadlessFrame500Sprites50Texts)->Unit(benchmark::kMillisecond);

// The same frame against its baseline, a memcpy of the whole frame, two ways:
// into one second buffer (source and destination stay in the cache, as the
// frame itself does while it is drawn in strips), and into buffers that
// rotate over twice the last-level cache (the copy runs at memory speed, as a
// copy of the frame out to a window or a file does). Beside them, the floor
// of the sprites' own pixels: their boxes filled with one translucent colour
// (what any frame covering that area must at least do). Timed in alternating
// batches.
void BM_FrameVsMemcpy(benchmark::State& state) {
    HeadlessBackend backend(1080, 1920);
    Scene scene;
    long frame = 0;
    scene.Draw(backend.GetRenderer());
    const std::size_t bytes = static_cast<std::size_t>(backend.Frame().Width()) * backend.Frame().Height() * 4;
    std::size_t lastLevel = 32u << 20;
    for (const auto& cache : benchmark::CPUInfo::Get().caches)
        if (cache.type != "Instruction") lastLevel = std::max(lastLevel, static_cast<std::size_t>(cache.size));
    std::vector<std::vector<std::uint32_t>> targets(2 * lastLevel / bytes + 2);
    for (auto& target : targets) target.assign(bytes / 4, 1u);  // touched: no page faults while timed
    constexpr int Batch = 4;
    double frameSeconds = 0, cachedSeconds = 0, memorySeconds = 0, floorSeconds = 0;
    std::size_t next = 1;
    const int width = backend.Frame().Width(), height = backend.Frame().Height();
    for (auto _ : state) {
        const double start = Bench::ThreadClock::Now();
        for (int i = 0; i < Batch; ++i) {
            scene.Advance(++frame);
            scene.Draw(backend.GetRenderer());
        }
        const double drawn = Bench::ThreadClock::Now();
        for (int i = 0; i < Batch; ++i) {
            std::memcpy(targets[0].data(), backend.Frame().Data(), bytes);
            benchmark::ClobberMemory();
        }
        const double cached = Bench::ThreadClock::Now();
        for (int i = 0; i < Batch; ++i) {
            std::memcpy(targets[next].data(), backend.Frame().Data(), bytes);
            next = next + 1 < targets.size() ? next + 1 : 1;
            benchmark::ClobberMemory();
        }
        const double copied = Bench::ThreadClock::Now();
        for (int i = 0; i < Batch; ++i) {
            scene.FillSpriteArea(targets[0], width, height);
            benchmark::ClobberMemory();
        }
        const double end = Bench::ThreadClock::Now();
        frameSeconds += drawn - start;
        cachedSeconds += cached - drawn;
        memorySeconds += copied - cached;
        floorSeconds += end - copied;
    }
    const double runs = static_cast<double>(state.iterations()) * Batch;
    state.counters["frame_ms"] = frameSeconds * 1e3 / runs;
    state.counters["memcpy_cached_ms"] = cachedSeconds * 1e3 / runs;
    state.counters["memcpy_memory_ms"] = memorySeconds * 1e3 / runs;
    state.counters["ratio_cached"] = cachedSeconds > 0 ? frameSeconds / cachedSeconds : 0;
    state.counters["ratio_memory"] = memorySeconds > 0 ? frameSeconds / memorySeconds : 0;
    state.counters["sprite_area_fill_ms"] = floorSeconds * 1e3 / runs;
    state.counters["fill_vs_memcpy_cached"] = cachedSeconds > 0 ? floorSeconds / cachedSeconds : 0;
}
BENCHMARK(BM_FrameVsMemcpy)->Unit(benchmark::kMillisecond);

// The same frame split by what is drawn (clear included in each): 0 cells,
// 1 outlined cells, 2 bullets, 3 triangles, 4 bitmaps (100 each), 5 the texts.
void BM_HeadlessFramePart(benchmark::State& state) {
    HeadlessBackend backend(1080, 1920);
    Scene scene;
    long frame = 0;
    const int kind = static_cast<int>(state.range(0));
    scene.Draw(backend.GetRenderer(), kind);
    for (auto _ : state) {
        scene.Advance(++frame);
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
