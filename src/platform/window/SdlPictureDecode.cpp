/*
 * Decodes a picture held in memory through SDL_image, converts it to four bytes a pixel and copies
 * it into a texture with its rows turned upside down. Each step that fails gives an empty result
 * instead of throwing, and the surfaces free themselves on every way out.
 */
#include "platform/window/SdlPictureDecode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace Platform {

std::optional<Texture> DecodeWithSdlImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!source) return std::nullopt;
    // The 1 makes SDL_image close the source, also when it cannot read the picture, so nothing
    // here closes it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load_RW(source, 1), &SDL_FreeSurface);
    if (!loaded || loaded->w <= 0 || loaded->h <= 0) return std::nullopt;
    // Bytes R, G, B, A in memory, as Color32 holds them.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Texture texture(rgba->w, rgba->h);
    auto pixels = texture.GetRawTextureData();
    // The bytes copied of each row; the surface's own rows lie pitch bytes apart, which may be
    // more because of padding.
    const std::size_t rowBytes = std::size_t(rgba->w) * 4;
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    for (int row = 0; row < rgba->h; ++row) {
        // The picture's first row is its top; the texture's first row is its bottom.
        std::memcpy(&pixels[std::size_t(rgba->h - 1 - row) * std::size_t(rgba->w)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * std::size_t(rgba->pitch),
                    rowBytes);
    }
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    texture.Apply();
    return texture;
}

}  // namespace Platform
