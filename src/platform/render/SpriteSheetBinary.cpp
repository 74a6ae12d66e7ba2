/*
 * Writes a sprite sheet as one flat run of bytes and rebuilds it from them. Write and Read must
 * keep the same field order: magic, version, source hash, scale, counted pages, counted sprites.
 * Read gives none at the first mismatch, and SpriteSheet::Main then falls back to the JSON text.
 */
#include "platform/render/SpriteSheetBinary.h"

#include "platform/files/PreparedBytes.h"

namespace Platform {

namespace {

using PreparedBytes::Put;
using PreparedBytes::PutText;
using PreparedBytes::Reader;

constexpr char magic[4] = {'H', 'S', 'S', 'B'};
// Raise this with any change of layout, so that Read refuses bytes laid out the old way.
constexpr uint32_t version = 1;

}  // namespace

std::string SpriteSheetBinary::PreparedPath(std::string_view resourcePath) { return std::string(resourcePath) + ".bin"; }

std::string SpriteSheetBinary::Write(const SpriteSheet& sheet, uint64_t sourceHash) {
    std::string out(magic, sizeof(magic));
    Put(out, version);
    Put(out, sourceHash);
    Put(out, sheet.pixelsPerUnit());
    Put(out, uint32_t(sheet.pages().size()));
    for (const Texture& page : sheet.pages()) {
        PutText(out, page.file());
        Put(out, int32_t(page.width()));
        Put(out, int32_t(page.height()));
    }
    const std::vector<std::string> keys = sheet.Keys();
    Put(out, uint32_t(keys.size()));
    for (const std::string& key : keys) {
        const Sprite& sprite = sheet.Get(key);
        // A sprite knows its page only by address, so the index is found by comparing pointers.
        int32_t page = 0;
        while (size_t(page) < sheet.pages().size() && &sheet.pages()[size_t(page)] != sprite.texture) ++page;
        PutText(out, key);
        Put(out, page);
        for (float v : {sprite.rect.x, sprite.rect.y, sprite.rect.width, sprite.rect.height, sprite.pivot.x, sprite.pivot.y})
            Put(out, v);
    }
    return out;
}

std::optional<SpriteSheet> SpriteSheetBinary::Read(std::string_view bytes, uint64_t sourceHash) {
    if (bytes.size() < sizeof(magic) || std::memcmp(bytes.data(), magic, sizeof(magic)) != 0) return std::nullopt;
    Reader r(bytes.substr(sizeof(magic)));
    if (r.Take<uint32_t>() != version || r.Take<uint64_t>() != sourceHash || !r.ok) return std::nullopt;
    const float unitPixels = r.Take<float>();
    // Written as a negation so that NaN is refused too; sprite sizes are divided by this value.
    if (!r.ok || !(unitPixels > 0)) return std::nullopt;
    SpriteSheet sheet(unitPixels);
    // The smallest page takes 12 bytes: a 4-byte text length and two 4-byte sizes. A sprite takes
    // at least 32: the length, the page index and six floats.
    const size_t pages = r.Count(12);
    for (size_t i = 0; i < pages; ++i) {
        std::string file = r.Text();
        const int32_t width = r.Take<int32_t>(), height = r.Take<int32_t>();
        if (!r.ok) return std::nullopt;
        sheet.AddPage(Texture::FromFile(std::move(file), width, height));
    }
    const size_t sprites = r.Count(32);
    for (size_t i = 0; i < sprites; ++i) {
        std::string key = r.Text();
        const int32_t page = r.Take<int32_t>();
        float v[6];
        for (float& f : v) f = r.Take<float>();
        // The index is checked before AddSprite, which would throw for a page out of range instead
        // of giving none.
        if (!r.ok || page < 0 || size_t(page) >= pages) return std::nullopt;
        sheet.AddSprite(std::move(key), page, {v[0], v[1], v[2], v[3]}, {v[4], v[5]});
    }
    // Bytes left over mean that the counts and the contents disagree.
    if (!r.ok || !r.AtEnd()) return std::nullopt;
    return sheet;
}

}  // namespace Platform
