#pragma once
// PNG pictures on disk or in memory to and from textures.

#include <filesystem>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <stdexcept>

#include "platform/render/Texture.h"

namespace Platform {

class ImageFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ImageFileError naming the file when it cannot be read.
Texture LoadImageFile(const std::filesystem::path& file);
// A picture file's bytes (such as a loaded asset); throws ImageFileError naming it.
Texture DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name);
// Throws ImageFileError naming the file when it cannot be written.
void SavePng(const Texture& texture, const std::filesystem::path& file);

}  // namespace Platform
