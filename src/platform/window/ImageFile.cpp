/*
 * Turns PNG bytes into a texture of four bytes a pixel and writes a texture back as a PNG. Both
 * loading functions hand their bytes to one decoder, which reads the header, then the pixels, and
 * turns the rows upside down; they then name the texture. Saving turns the rows back, so a picture
 * loaded and saved keeps its way up. Failures leave as ImageFileError.
 */
#include "platform/window/ImageFile.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

// PNG through libpng alone, not SDL_image, so that the programs that only decode
// pictures (skins, remote images, the atlas packer) need none of the window's libraries.

namespace Platform {
namespace {

Texture Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw ImageFileError(name + ": cannot read the picture: " + image.message);
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which sizes the buffer from it: libpng then converts grey or palette
    // pictures to these four bytes.
    image.format = PNG_FORMAT_RGBA;  // bytes R, G, B, A
    const auto width = int(image.width), height = int(image.height);
    std::vector<std::uint8_t> rows(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without padding, which the copy below counts on.
    if (!png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr)) {
        png_image_free(&image);
        throw ImageFileError(name + ": cannot read the picture: " + image.message);
    }
    Texture texture(width, height);
    auto pixels = texture.GetRawTextureData();
    const std::size_t stride = std::size_t(width) * 4;
    // The texture is indexed in pixels, the decoded rows in bytes: in a 5 x 3 picture, row 0 goes
    // from byte 0 to pixel 10.
    for (int row = 0; row < height; ++row) {
        // The file's first row is the top; the texture's first row is the bottom.
        std::memcpy(&pixels[std::size_t(height - 1 - row) * std::size_t(width)], rows.data() + std::size_t(row) * stride,
                    stride);
    }
    return texture;
}

}  // namespace

Texture LoadImageFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ImageFileError(file.string() + ": cannot read the picture: no such file");
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Texture texture = Decode(bytes, file.string());
    texture.name = file.stem().string();
    return texture;
}

Texture DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name) {
    Texture texture = Decode(bytes, std::string(name));
    // Only the last part without its extension: "skins/door.png" gives "door".
    texture.name = std::filesystem::path(name).stem().string();
    return texture;
}

void SavePng(const Texture& texture, const std::filesystem::path& file) {
    auto pixels = texture.GetRawTextureData();
    if (pixels.empty()) throw ImageFileError(file.string() + ": the texture has no pixels to save");
    const std::size_t stride = std::size_t(texture.width()) * 4;
    std::vector<std::uint8_t> rows(stride * std::size_t(texture.height()));
    for (int row = 0; row < texture.height(); ++row) {
        std::memcpy(rows.data() + std::size_t(row) * stride,
                    &pixels[std::size_t(texture.height() - 1 - row) * std::size_t(texture.width())], stride);
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(texture.width());
    image.height = png_uint_32(texture.height());
    image.format = PNG_FORMAT_RGBA;
    // A positive stride tells libpng that the buffer's first row is the top one.
    if (!png_image_write_to_file(&image, file.string().c_str(), 0, rows.data(), png_int_32(stride), nullptr))
        throw ImageFileError(file.string() + ": cannot write the picture: " + image.message);
}

}  // namespace Platform
