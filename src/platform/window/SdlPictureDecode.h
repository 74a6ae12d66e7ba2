#pragma once
// The window's decoder of downloaded pictures: PNG or JPEG bytes through SDL_image
// into an rgba32 texture (rows from the bottom, as textures keep them).

#include <cstdint>
#include <optional>
#include <span>

#include "platform/render/Texture.h"

namespace Platform {

// None when SDL_image cannot read the bytes.
std::optional<Texture> DecodeWithSdlImage(std::span<const std::uint8_t> bytes);

}  // namespace Platform
