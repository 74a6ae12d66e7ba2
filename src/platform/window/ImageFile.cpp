#include "platform/window/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace Platform {
namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

Texture LoadImageFile(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) throw ImageFileError(file.string() + ": cannot read the picture: " + IMG_GetError());
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));  // bytes R, G, B, A
    if (!rgba) throw ImageFileError(file.string() + ": cannot convert the picture: " + SDL_GetError());
    Texture texture(rgba->w, rgba->h);
    auto pixels = texture.GetRawTextureData();
    for (int row = 0; row < rgba->h; ++row) {
        // The file's first row is the top; the texture's first row is the bottom.
        const auto* in = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * std::size_t(rgba->pitch);
        std::memcpy(&pixels[std::size_t(rgba->h - 1 - row) * std::size_t(rgba->w)], in, std::size_t(rgba->w) * 4);
    }
    texture.name = file.stem().string();
    return texture;
}

void SavePng(const Texture& texture, const std::filesystem::path& file) {
    auto pixels = texture.GetRawTextureData();
    if (pixels.empty()) throw ImageFileError(file.string() + ": the texture has no pixels to save");
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, texture.width(), texture.height(), 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) throw ImageFileError(file.string() + ": " + SDL_GetError());
    for (int row = 0; row < texture.height(); ++row) {
        auto* out = static_cast<std::uint8_t*>(surface->pixels) + std::size_t(row) * std::size_t(surface->pitch);
        std::memcpy(out, &pixels[std::size_t(texture.height() - 1 - row) * std::size_t(texture.width())],
                    std::size_t(texture.width()) * 4);
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0)
        throw ImageFileError(file.string() + ": cannot write the picture: " + IMG_GetError());
}

}  // namespace Platform
