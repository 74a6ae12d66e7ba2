/*
 * Reads a font's character map, advances and vertical measures from the file's bytes. Load maps a
 * file and Parse takes bytes in memory; both hand a span to Read, which finds the tables, picks
 * one character map and turns it into sorted ranges. GlyphIndex searches those ranges, and Advance
 * goes through GlyphIndex to a width in ems. A read past the end, a needed table that is absent or
 * a font without a usable map throws FontFileError, so no half-read font is returned.
 */
#include "platform/text/FontFile.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <span>
#include <string_view>

#include "platform/files/MappedFile.h"

namespace Platform {
namespace {

// Bounds-checked big-endian reads at absolute offsets. It borrows both the bytes and the source
// name, so it must not outlive the call to Read that makes it.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const std::string& source) : bytes(bytes), source(source) {}

    std::uint8_t U8(std::size_t at) const { Need(at, 1); return bytes[at]; }
    std::uint16_t U16(std::size_t at) const { Need(at, 2); return std::uint16_t(bytes[at] << 8 | bytes[at + 1]); }
    std::int16_t S16(std::size_t at) const { return std::int16_t(U16(at)); }
    std::uint32_t U32(std::size_t at) const {
        Need(at, 4);
        // The casts come before the shifts because a byte would otherwise widen to a signed int,
        // and a high first byte would shift into its sign bit.
        return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
               bytes[at + 3];
    }
    void Need(std::size_t at, std::size_t count) const {
        // The second test catches offsets so large that the sum wraps round to a small number.
        if (at + count > bytes.size() || at + count < at) throw FontFileError(source + ": the font file is cut short");
    }

private:
    std::span<const std::uint8_t> bytes;
    const std::string& source;
};

}  // namespace

std::shared_ptr<const FontFile> FontFile::Load(const std::filesystem::path& file) {
    // Mapped, not read: of a font of some hundred kilobytes only the few tables used are
    // looked at (read byte by byte through a stream it took milliseconds, read whole
    // about one millisecond for each font of a level).
    const auto mapped = MappedFile::Open(file);
    if (!mapped) throw FontFileError(file.string() + ": cannot read the font file");
    // Read copies what it keeps, so the mapping may close when this function returns. Fonts from
    // Parse keep an empty path.
    auto font = Read(mapped->bytes(), file.string());
    const_cast<FontFile&>(*font).filePath = file;
    return font;
}

std::shared_ptr<const FontFile> FontFile::Parse(std::vector<std::uint8_t> bytes, std::string sourceName) {
    return Read(bytes, sourceName);
}

std::shared_ptr<const FontFile> FontFile::Read(std::span<const std::uint8_t> bytes, const std::string& sourceName) {
    Reader r(bytes, sourceName);
    auto font = std::make_shared<FontFile>();
    std::size_t start = 0;
    if (r.U32(0) == 0x74746366) start = r.U32(12);  // 'ttcf': the first font of the collection
    std::uint32_t version = r.U32(start);
    if (version != 0x00010000 && version != 0x4F54544F && version != 0x74727565)
        throw FontFileError(sourceName + ": not a TrueType or OpenType font");
    std::map<std::string, std::size_t, std::less<>> tables;
    int tableCount = r.U16(start + 4);
    for (int i = 0; i < tableCount; ++i) {
        // Directory entries are 16 bytes each after a 12-byte header, with the tag first and the
        // table's offset at byte 8. That offset counts from the start of the data, in a collection
        // too, so `start` is not added to it.
        std::size_t entry = start + 12 + std::size_t(i) * 16;
        std::string tag;
        for (int k = 0; k < 4; ++k) tag += char(r.U8(entry + std::size_t(k)));
        tables[tag] = r.U32(entry + 8);
    }
    auto table = [&](std::string_view tag) {
        auto found = tables.find(tag);
        if (found == tables.end()) throw FontFileError(sourceName + ": the font has no " + std::string(tag) + " table");
        return found->second;
    };

    std::size_t head = table("head"), hhea = table("hhea"), hmtx = table("hmtx"), cmap = table("cmap");
    // At least 1, since every measure is divided by it.
    font->unitsPerEm = std::max<float>(1, r.U16(head + 18));
    font->ascentEm = float(r.S16(hhea + 4)) / font->unitsPerEm;
    // The file stores the descent as a negative number below the baseline: -500 at 2000 units per
    // em becomes 0.25.
    font->descentEm = -float(r.S16(hhea + 6)) / font->unitsPerEm;
    int metrics = r.U16(hhea + 34);
    for (int i = 0; i < metrics; ++i) font->advances.push_back(r.U16(hmtx + std::size_t(i) * 4));

    // The best character map: full Unicode (format 12) before the basic plane (format 4).
    std::size_t best = 0;
    int bestScore = 0;
    int subtables = r.U16(cmap + 2);
    for (int i = 0; i < subtables; ++i) {
        std::size_t entry = cmap + 4 + std::size_t(i) * 8;
        int platform = r.U16(entry), encoding = r.U16(entry + 2);
        std::size_t at = cmap + r.U32(entry + 4);
        int format = r.U16(at);
        int score = 0;
        if (format == 12 && (platform == 0 || (platform == 3 && encoding == 10))) score = 2;
        else if (format == 4 && (platform == 0 || (platform == 3 && encoding == 1))) score = 1;
        // Strictly greater, so the first of several equally good maps is kept.
        if (score > bestScore) { bestScore = score; best = at; }
    }
    if (bestScore == 0) throw FontFileError(sourceName + ": the font has no Unicode character map");

    if (bestScore == 2) {
        std::uint32_t groups = r.U32(best + 12);
        for (std::uint32_t g = 0; g < groups; ++g) {
            std::size_t at = best + 16 + std::size_t(g) * 12;
            char32_t first = r.U32(at), last = r.U32(at + 4);
            std::uint32_t glyph = r.U32(at + 8);
            // Only the difference is stored, whatever the size of the group. It may be negative: a
            // group from character 65 with glyph 36 gives -29, so character 66 gets glyph 37.
            font->ranges.push_back({first, last, std::int64_t(glyph) - std::int64_t(first), {}});
        }
    } else {
        int segments = r.U16(best + 6) / 2;
        // The extra 2 skips a padding word after the end codes. With 3 segments the four arrays
        // begin at best + 14, 22, 28 and 34.
        std::size_t ends = best + 14, starts = ends + std::size_t(segments) * 2 + 2;
        std::size_t deltas = starts + std::size_t(segments) * 2, offsets = deltas + std::size_t(segments) * 2;
        for (int s = 0; s < segments; ++s) {
            char32_t last = r.U16(ends + std::size_t(s) * 2), first = r.U16(starts + std::size_t(s) * 2);
            if (first > last || first == 0xFFFF) continue;
            std::uint16_t delta = r.U16(deltas + std::size_t(s) * 2);
            std::size_t offsetAt = offsets + std::size_t(s) * 2;
            std::uint16_t rangeOffset = r.U16(offsetAt);
            Range range{first, last, 0, {}};
            if (rangeOffset == 0) {
                // Glyphs wrap modulo 65536; keep them as a table so the wrap is exact.
                for (char32_t c = first; c <= last; ++c) range.glyphs.push_back(std::uint16_t(c + delta));
            } else {
                for (char32_t c = first; c <= last; ++c) {
                    // The range offset counts from the position of its own word in the file, hence
                    // `offsetAt` as the base.
                    std::uint16_t glyph = r.U16(offsetAt + rangeOffset + std::size_t(c - first) * 2);
                    // Glyph 0 means missing and must not be shifted by the delta, or HasGlyph
                    // would report a character the font lacks.
                    range.glyphs.push_back(glyph ? std::uint16_t(glyph + delta) : 0);
                }
            }
            font->ranges.push_back(std::move(range));
        }
    }
    // GlyphIndex's binary search relies on this order.
    std::sort(font->ranges.begin(), font->ranges.end(), [](const Range& a, const Range& b) { return a.first < b.first; });
    return font;
}

std::uint32_t FontFile::GlyphIndex(char32_t character) const {
    auto after = std::upper_bound(ranges.begin(), ranges.end(), character,
                                  [](char32_t c, const Range& range) { return c < range.first; });
    if (after == ranges.begin()) return 0;
    // The last range that starts at or before the character is the only one that can hold it.
    const Range& range = *std::prev(after);
    if (character > range.last) return 0;
    if (!range.glyphs.empty()) return range.glyphs[character - range.first];
    return std::uint32_t(std::int64_t(character) + range.delta);
}

float FontFile::Advance(char32_t character) const {
    if (advances.empty()) return 0.5f;
    std::uint32_t glyph = GlyphIndex(character);
    // Glyphs past the metrics share the last advance: with 3 metrics, glyph 10 uses advances[2].
    std::uint16_t units = glyph < advances.size() ? advances[glyph] : advances.back();
    return float(units) / unitsPerEm;
}

}  // namespace Platform
