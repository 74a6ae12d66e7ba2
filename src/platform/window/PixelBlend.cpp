#include "platform/window/PixelBlend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {
namespace {

#if defined(__SSE2__)
// The low 32 bits of each lane's product (SSE2 multiplies only two lanes at a time).
inline __m128i MulLow(__m128i a, __m128i b) {
    const __m128i even = _mm_mul_epu32(a, b);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// BlendOver of four pixels, lane by lane.
inline __m128i Over4(__m128i s, __m128i d) {
    const __m128i redBlue = _mm_set1_epi32(0xff00ff), green = _mm_set1_epi32(0xff00), low = _mm_set1_epi32(0xff);
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i s1 = _mm_and_si128(s, redBlue), d1 = _mm_and_si128(d, redBlue);
    const __m128i r1 =
        _mm_and_si128(_mm_add_epi32(d1, _mm_srli_epi32(MulLow(_mm_sub_epi32(s1, d1), alpha), 8)), redBlue);
    const __m128i s2 = _mm_and_si128(s, green), d2 = _mm_and_si128(d, green);
    const __m128i r2 = _mm_and_si128(_mm_add_epi32(d2, _mm_srli_epi32(MulLow(_mm_sub_epi32(s2, d2), alpha), 8)), green);
    // Both factors are below 256: a 16-bit multiply holds the product.
    const __m128i grown = _mm_srli_epi32(_mm_mullo_epi16(_mm_srli_epi32(d, 24), _mm_xor_si128(alpha, low)), 8);
    const __m128i blended = _mm_or_si128(_mm_or_si128(r1, r2), _mm_slli_epi32(_mm_add_epi32(alpha, grown), 24));
    // Opaque lanes take the picture, transparent ones keep the frame.
    const __m128i opaque = _mm_cmpeq_epi32(alpha, low), clear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
    const __m128i chosen = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended));
    return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, chosen));
}
#endif

}  // namespace

void BlendRun(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i low = _mm_set1_epi32(0xff), none = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Four transparent pixels leave the frame as it is, four opaque ones replace it
        // (a turned glow's gaps, a picture's middle).
        const __m128i alpha = _mm_srli_epi32(s, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, none)) == 0xffff) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, low)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Over4(s, d));
    }
#endif
    for (; i < n; ++i) dst[i] = BlendOver(src[i], dst[i]);
}

void BlendSpan(std::uint32_t* dst, int n, std::uint32_t s) {
    const std::uint32_t alpha = s >> 24;
    if (alpha == 0 || n <= 0) return;
    if (alpha == 255) {
        std::fill(dst, dst + n, s);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    // One colour: each channel of the frame becomes (d * (256 - a) + s * a) >> 8, its
    // alpha (d * (255 - a) + a * 256) >> 8, the same bits as the pixel's blend (neither
    // sum passes 65,280), so four pixels take two 16-bit multiplies.
    const std::uint32_t red = (s >> 16) & 0xff, green = (s >> 8) & 0xff, blue = s & 0xff;
    const __m128i keep = _mm_setr_epi16(short(256 - alpha), short(256 - alpha), short(256 - alpha), short(255 - alpha),
                                        short(256 - alpha), short(256 - alpha), short(256 - alpha), short(255 - alpha));
    const __m128i add = _mm_setr_epi16(short(blue * alpha), short(green * alpha), short(red * alpha), short(alpha * 256),
                                       short(blue * alpha), short(green * alpha), short(red * alpha), short(alpha * 256));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), add), 8);
        const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), add), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i) dst[i] = BlendOver(s, dst[i]);
}

}  // namespace Platform
