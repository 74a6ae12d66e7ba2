#pragma once
// The software renderer's blend of straight-alpha pixels over a 32-bit frame (x, r, g, b
// from the high byte down), as SDL blends: red and blue in one multiply, green in
// another, the frame's alpha grown the same way. Runs are blended four pixels at a
// time where the processor has SSE2, one by one elsewhere, to the same bits.

#include <cstdint>

namespace Platform {

// One pixel: `s` over `d`; a transparent `s` leaves `d` as it is.
inline std::uint32_t BlendOver(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t alpha = s >> 24;
    if (alpha == 255) return s;
    if (alpha == 0) return d;
    std::uint32_t s1 = s & 0xff00ff, d1 = d & 0xff00ff;
    d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
    std::uint32_t s2 = s & 0xff00, d2 = d & 0xff00;
    d2 = (d2 + ((s2 - d2) * alpha >> 8)) & 0xff00;
    const std::uint32_t dalpha = alpha + ((d >> 24) * (alpha ^ 0xff) >> 8);
    return d1 | d2 | (dalpha << 24);
}

// src[i] over dst[i] for i < n.
void BlendRun(std::uint32_t* dst, const std::uint32_t* src, int n);
// One pixel value over dst[0] .. dst[n - 1] (a veil, a panel's middle).
void BlendSpan(std::uint32_t* dst, int n, std::uint32_t s);

}  // namespace Platform
