#include "platform/window/PagePixels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform {
namespace {

bool IsPageFormat(Uint32 format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888; }

void SwapRedAndBlue(const std::uint32_t* from, std::uint32_t* to, int n) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i kept = _mm_set1_epi32(int(0xff00ff00u)), swapped = _mm_set1_epi32(0x00ff00ff);
    for (; x + 4 <= n; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i redBlue = _mm_and_si128(p, swapped);
        const __m128i q = _mm_or_si128(_mm_and_si128(p, kept),
                                       _mm_or_si128(_mm_slli_epi32(redBlue, 16), _mm_srli_epi32(redBlue, 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), q);
    }
#endif
    for (; x < n; ++x) {
        const std::uint32_t p = from[x];
        to[x] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
    }
}

}  // namespace

bool PagePixels::ReadableFormat(SDL_Renderer* renderer, Uint32 format) {
    // Only the software renderer locks a texture it holds in the format asked for in place.
    SDL_RendererInfo info{};
    return IsPageFormat(format) && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
           std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) !=
               info.texture_formats + info.num_texture_formats;
}

SDL_Texture* PagePixels::ReadableTexture(SDL_Renderer* renderer, SDL_Surface* decoded) {
    if (!decoded || SDL_MUSTLOCK(decoded) || !decoded->pixels || !ReadableFormat(renderer, decoded->format->format))
        return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, decoded->format->format, SDL_TEXTUREACCESS_STREAMING, decoded->w, decoded->h);
    if (!texture) return nullptr;
    if (SDL_UpdateTexture(texture, nullptr, decoded->pixels, decoded->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

std::shared_ptr<const PagePixels> PagePixels::OfTexture(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        !IsPageFormat(format))
        return nullptr;
    // The software renderer's lock hands out the texture's own pixels, which stay where
    // they are after the unlock; nothing writes them again.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    SDL_UnlockTexture(texture);
    return std::shared_ptr<const PagePixels>(
        new PagePixels(pixels, w, h, pitch, format == SDL_PIXELFORMAT_ABGR8888));
}

BlendImage PagePixels::Cut(const SDL_Rect& area) const {
    if (area.w <= 0 || area.h <= 0 || area.x < 0 || area.y < 0 || area.x + area.w > width || area.y + area.h > height)
        return {};
    // Appended row by row into room reserved, so no pixel is written twice (a large
    // picture's zeroed memory would cost as much as its copy).
    std::vector<std::uint32_t> out;
    out.reserve(std::size_t(area.w) * std::size_t(area.h));
    for (int y = 0; y < area.h; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) +
                                                                   std::ptrdiff_t(area.y + y) * pitch) +
                           area.x;
        if (!swapped) {
            out.insert(out.end(), from, from + area.w);
            continue;
        }
        // Red and blue change places; green and alpha stay: a piece of the row at a time.
        constexpr int piece = 64;
        std::uint32_t turned[piece];
        for (int x = 0; x < area.w; x += piece) {
            const int n = std::min(piece, area.w - x);
            SwapRedAndBlue(from + x, turned, n);
            out.insert(out.end(), turned, turned + n);
        }
    }
    return BlendImage(std::move(out), area.w, area.h);
}

}  // namespace Platform
