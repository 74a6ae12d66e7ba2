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

Texture FromSurface(SurfacePtr loaded, const std::string& name) {
    if (!loaded) throw ImageFileError(name + ": cannot read the picture: " + IMG_GetError());
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));  // bytes R, G, B, A
    if (!rgba) throw ImageFileError(name + ": cannot convert the picture: " + SDL_GetError());
    Texture texture(rgba->w, rgba->h);
    auto pixels = texture.GetRawTextureData();
    for (int row = 0; row < rgba->h; ++row) {
        // The file's first row is the top; the texture's first row is the bottom.
        const auto* in = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * std::size_t(rgba->pitch);
        std::memcpy(&pixels[std::size_t(rgba->h - 1 - row) * std::size_t(rgba->w)], in, std::size_t(rgba->w) * 4);
    }
    return texture;
}

}  // namespace

Texture LoadImageFile(const std::filesystem::path& file) {
    Texture texture = FromSurface(SurfacePtr(IMG_Load(file.string().c_str())), file.string());
    texture.name = file.stem().string();
    return texture;
}

Texture DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Texture texture = FromSurface(SurfacePtr(IMG_Load_RW(stream, 1)), std::string(name));
    texture.name = std::filesystem::path(name).stem().string();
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
