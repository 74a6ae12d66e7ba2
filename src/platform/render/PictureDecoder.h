#pragma once
// Downloaded pictures (PNG or JPEG bytes) as sprites of their own. The window installs
// the decoder that reads their pixels; without one (headless runs, tools) a picture's
// texture has the size its header gives and no pixels, which nothing draws.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/render/Texture.h"

namespace Platform {

struct Sprite;

class PictureDecoder {
public:
    // The pixels of a picture (rgba32), or none when they cannot be read.
    using Decode = std::function<std::optional<Texture>(std::span<const std::uint8_t>)>;

    static void Install(Decode decode);
    static void Reset();
    static bool HasDecoder();

    // Width and height from a PNG's or a JPEG's header; none for other bytes.
    static std::optional<std::pair<int, int>> SizeOf(std::span<const std::uint8_t> bytes);
    // A sprite over the whole picture with its pivot at the lower left, which holds its
    // texture (both go with the last holder). None for bytes that are no picture, that
    // the decoder cannot read, or whose width or height is above maxSide.
    static std::shared_ptr<const Sprite> MakeSprite(std::span<const std::uint8_t> bytes, int maxSide,
                                                    const std::string& name);
};

}  // namespace Platform
