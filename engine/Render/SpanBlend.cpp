/*
 * Blends runs of premultiplied 32-bit pixels, alpha in the top byte, over a destination run. With
 * SSE2 a vector loop takes whole groups of pixels, widens their bytes to 16-bit lanes, multiplies,
 * divides by 255 and packs them back. A scalar loop then continues from the same index to finish
 * the leftovers, or does the whole run on other machines. The two loops must round alike, or a
 * pixel's colour would depend on its place in the run.
 */
#include "engine/Render/SpanBlend.hpp"

#include <algorithm>
#include <cstring>

#include "engine/Render/PixelOps.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::Render::SpanBlend {

using namespace PixelOps;

#if defined(__SSE2__)
namespace {

// x / 255 rounded, for 16-bit lanes holding products of two bytes; the same
// rounding as PixelOps.
inline __m128i Div255(__m128i x) {
    // The largest product, 255 * 255 = 65025, becomes 65153 here and 65407 after the second
    // addition, so unsigned 16-bit lanes cannot overflow. For 255 * 128 = 32640, t is 32768, t >>
    // 8 is 128, and 32896 >> 8 gives 128.
    const __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i SpreadAlpha(__m128i px16) {
    // Alpha is a pixel's top byte, hence lane 3 of its four; the two shuffles handle one pixel
    // each.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// src over dst for four pixels, src given as two registers of 16-bit lanes.
inline __m128i Over16(__m128i srcLo, __m128i srcHi, __m128i dst) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i dLo =
        Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), _mm_sub_epi16(full, SpreadAlpha(srcLo))));
    const __m128i dHi =
        Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), _mm_sub_epi16(full, SpreadAlpha(srcHi))));
    // This byte addition wraps instead of saturating, so it relies on premultiplied input: a
    // source channel is at most its alpha a, and the scaled destination at most 255 - a.
    return _mm_add_epi8(_mm_packus_epi16(dLo, dHi), _mm_packus_epi16(srcLo, srcHi));
}

inline __m128i Load(const std::uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(std::uint32_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

}  // namespace
#endif

void Set(std::uint32_t* dst, std::size_t n, std::uint32_t color) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(color));
    for (; i + 8 <= n; i += 8) {
        Store(dst + i, v);
        Store(dst + i + 4, v);
    }
#endif
    for (; i < n; ++i) dst[i] = color;
}

void Fill(std::uint32_t* dst, int n, std::uint32_t color) {
    const std::uint32_t a = color >> 24;
    // An opaque colour needs no read of the destination. n must not be negative, since the cast
    // would make it a huge count.
    if (a == 255u) {
        Set(dst, static_cast<std::size_t>(n), color);
        return;
    }
    if (a == 0u) return;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(255u - a));
    const __m128i src = _mm_set1_epi32(static_cast<int>(color));
    for (; i + 4 <= n; i += 4) {
        const __m128i d = Load(dst + i);
        const __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inverse));
        const __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inverse));
        Store(dst + i, _mm_add_epi8(_mm_packus_epi16(lo, hi), src));
    }
#endif
    for (; i < n; ++i) dst[i] = Over(color, dst[i]);
}

void Blend(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = Load(src + i);
        const __m128i a = _mm_and_si128(s, alpha);
        // Uniform groups skip the arithmetic without changing the result: Over16 would give the
        // source for opaque pixels and the destination for clear ones.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xFFFF) {
            Store(dst + i, s);  // all opaque
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;  // all clear
        Store(dst + i, Over16(_mm_unpacklo_epi8(s, zero), _mm_unpackhi_epi8(s, zero), Load(dst + i)));
    }
#endif
    for (; i < n; ++i) BlendInto(dst[i], src[i]);
}

void BlendTinted(std::uint32_t* dst, const std::uint32_t* src, int n, std::uint32_t tint) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    for (; i + 4 <= n; i += 4) {
        const __m128i s = Load(src + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xFFFF) continue;
        // The tint scales alpha too, before Over16 reads it: source alpha 128 under tint alpha 128
        // becomes 64, so 191/255 of the destination remains.
        const __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint16));
        const __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint16));
        Store(dst + i, Over16(lo, hi, Load(dst + i)));
    }
#endif
    for (; i < n; ++i) BlendInto(dst[i], Modulate(src[i], tint));
}

void BlendMask(std::uint32_t* dst, const std::uint8_t* coverage, int n, std::uint32_t color) {
    if ((color >> 24) == 0u) return;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i color16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
    for (; i + 4 <= n; i += 4) {
        std::uint32_t four;
        std::memcpy(&four, coverage + i, 4);
        if (four == 0u) continue;
        // Each coverage byte spread over its pixel's four channels.
        __m128i m = _mm_cvtsi32_si128(static_cast<int>(four));
        // Doubling bytes and then 16-bit pairs turns c0 c1 c2 c3 into four of c0, four of c1 and
        // so on.
        m = _mm_unpacklo_epi8(m, m);
        m = _mm_unpacklo_epi16(m, m);
        const __m128i lo = Div255(_mm_mullo_epi16(color16, _mm_unpacklo_epi8(m, zero)));
        const __m128i hi = Div255(_mm_mullo_epi16(color16, _mm_unpackhi_epi8(m, zero)));
        Store(dst + i, Over16(lo, hi, Load(dst + i)));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t c = coverage[i];
        if (c != 0u) BlendInto(dst[i], c == 255u ? color : Scale(color, c));
    }
}

}  // namespace Engine::Render::SpanBlend
