#pragma once
// The rasteriser's inner loops: source-over blending of whole runs of
// premultiplied pixels. SSE2 (every x86-64) handles four pixels a step; other
// machines run the scalar loop. Both give the same pixels.
#include <cstddef>
#include <cstdint>

namespace Engine::Render::SpanBlend {

// n pixels set to one colour.
void Set(std::uint32_t* dst, std::size_t n, std::uint32_t color);
// One colour over n pixels.
void Fill(std::uint32_t* dst, int n, std::uint32_t color);
// n source pixels over n destination pixels.
void Blend(std::uint32_t* dst, const std::uint32_t* src, int n);
// The same, each source pixel times a tint first.
void BlendTinted(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t tint);
// One colour scaled by an 8-bit coverage per pixel.
void BlendMask(std::uint32_t* dst, const std::uint8_t* coverage, int n, std::uint32_t color);

}  // namespace Engine::Render::SpanBlend
