#include "platform/window/PagePixels.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace Platform {

std::shared_ptr<const PagePixels> PagePixels::Keep(SDL_Surface* decoded) {
    if (!decoded || SDL_MUSTLOCK(decoded) || !decoded->pixels) return nullptr;
    const Uint32 format = decoded->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) return nullptr;
    return std::shared_ptr<const PagePixels>(new PagePixels(decoded));
}

PagePixels::~PagePixels() { SDL_FreeSurface(surface); }

BlendImage PagePixels::Cut(const SDL_Rect& area) const {
    if (area.w <= 0 || area.h <= 0 || area.x < 0 || area.y < 0 || area.x + area.w > surface->w ||
        area.y + area.h > surface->h)
        return {};
    const bool swapped = surface->format->format == SDL_PIXELFORMAT_ABGR8888;
    std::vector<std::uint32_t> out(std::size_t(area.w) * std::size_t(area.h));
    for (int y = 0; y < area.h; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                   std::ptrdiff_t(area.y + y) * surface->pitch) +
                           area.x;
        std::uint32_t* to = out.data() + std::size_t(y) * std::size_t(area.w);
        if (!swapped) {
            std::memcpy(to, from, std::size_t(area.w) * sizeof(std::uint32_t));
            continue;
        }
        // Red and blue change places; green and alpha stay.
        for (int x = 0; x < area.w; ++x) {
            const std::uint32_t p = from[x];
            to[x] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
        }
    }
    return BlendImage(std::move(out), area.w, area.h);
}

}  // namespace Platform
