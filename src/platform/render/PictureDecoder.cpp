/*
 * Checks a picture's size from its header, then turns its bytes into a sprite that owns its
 * texture. MakeSprite asks SizeOf first, so bytes of an unknown format or too large a size never
 * reach the installed decoder. The decoder is one for the whole process and is looked up at each
 * call.
 */
#include "platform/render/PictureDecoder.h"

#include <algorithm>

#include "platform/render/Sprite.h"

namespace Platform {
namespace {

PictureDecoder::Decode& Installed() {
    static PictureDecoder::Decode decode;
    return decode;
}

// Reads size bytes, highest first: 0x01 0x2c gives 300. The caller makes sure that they lie within
// b.
std::uint32_t Big(std::span<const std::uint8_t> b, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = (value << 8) | b[at + std::size_t(i)];
    return value;
}

// The sprite and the texture it points at, kept together.
struct OwnedSprite {
    // The sprite will point at the texture beside it, so an object of this type must stay where it
    // was made.
    explicit OwnedSprite(Texture made) : texture(std::move(made)) {}
    Texture texture;
    Sprite sprite;
};

}  // namespace

void PictureDecoder::Install(Decode decode) { Installed() = std::move(decode); }

void PictureDecoder::Reset() { Installed() = nullptr; }

bool PictureDecoder::HasDecoder() { return static_cast<bool>(Installed()); }

std::optional<std::pair<int, int>> PictureDecoder::SizeOf(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: signature 8, chunk length 4, chunk type 4, width 4,
    // height 4.
    if (b.size() >= 24 && std::equal(png, png + 8, b.begin()) && Big(b, 12, 4) == 0x49484452)  // "IHDR"
        return std::make_pair(int(Big(b, 16, 4)), int(Big(b, 20, 4)));
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xff) return std::nullopt;
        const std::uint8_t marker = b[at + 1];
        // A marker may be preceded by extra 0xff bytes; step over them one at a time.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length after them.
        if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const std::size_t length = Big(b, at + 2, 2);
        // Frame headers share this range with three other markers (0xc4, 0xc8, 0xcc), which carry
        // no size.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (at + 9 > b.size()) return std::nullopt;
            // Marker 2, length 2 and precision 1 come first, then the height at 5 and the width at
            // 7.
            return std::make_pair(int(Big(b, at + 7, 2)), int(Big(b, at + 5, 2)));
        }
        // At the end of the image or the start of its scan no frame header has been found. A
        // length counts its own two bytes, so less than 2 is malformed.
        if (marker == 0xd9 || marker == 0xda || length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

std::shared_ptr<const Sprite> PictureDecoder::MakeSprite(std::span<const std::uint8_t> bytes, int maxSide,
                                                         const std::string& name) {
    const auto size = SizeOf(bytes);
    const auto fits = [maxSide](int width, int height) {
        return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
    };
    if (!size || !fits(size->first, size->second)) return nullptr;
    std::optional<Texture> texture;
    if (const Decode& decode = Installed()) {
        texture = decode(bytes);
        // The header may lie about what the pixels hold.
        if (!texture || !fits(texture->width(), texture->height())) return nullptr;
    } else {
        texture.emplace(size->first, size->second, TextureFormat::rgb24);
    }
    texture->name = name;
    auto owned = std::make_shared<OwnedSprite>(std::move(*texture));
    owned->sprite.name = name;
    owned->sprite.texture = &owned->texture;
    owned->sprite.rect = {0, 0, float(owned->texture.width()), float(owned->texture.height())};
    owned->sprite.pivot = {0, 0};
    // Shares ownership of the whole OwnedSprite while pointing at its sprite, so the texture lives
    // as long as any holder of the sprite.
    return std::shared_ptr<const Sprite>(owned, &owned->sprite);
}

}  // namespace Platform
