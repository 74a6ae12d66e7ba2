#pragma once
// Pictures on disk (PNG, and SVG for the art pipeline) to and from textures.

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/render/Texture.h"

namespace Platform {

class ImageFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ImageFileError naming the file when it cannot be read.
Texture LoadImageFile(const std::filesystem::path& file);
// Throws ImageFileError naming the file when it cannot be written.
void SavePng(const Texture& texture, const std::filesystem::path& file);

}  // namespace Platform
