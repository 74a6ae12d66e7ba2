#pragma once
// The prepared form of the sprite sheet, written by the atlas packer beside
// "Sprites/sheet.json" as "Sprites/sheet.json.bin": the pages (file, size) and the
// sprites (key, page, rectangle, pivot) as plain binary, with the hash of the JSON
// text it was made from (ContentHash), used only for that text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/SpriteSheet.h"

namespace Platform {

class SpriteSheetBinary {
public:
    static std::string PreparedPath(std::string_view resourcePath);
    static std::string Write(const SpriteSheet& sheet, uint64_t sourceHash);
    // None when the bytes are no prepared sheet of this version, were made from other
    // JSON text, or are cut short or inconsistent.
    static std::optional<SpriteSheet> Read(std::string_view bytes, uint64_t sourceHash);
};

}  // namespace Platform
