#pragma once
// What the game needs to know of a TrueType or OpenType font file without drawing
// it: which characters it has glyphs for, how far each one advances, and its ascent
// and descent. Read from the font's own tables (cmap, hmtx, hhea, head); a collection
// (.ttc) gives its first font.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

class FontFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FontFile {
public:
    // Throws FontFileError naming the file when it cannot be read or is no font.
    static std::shared_ptr<const FontFile> Load(const std::filesystem::path& file);
    static std::shared_ptr<const FontFile> Parse(std::vector<std::uint8_t> bytes, std::string sourceName);

    const std::filesystem::path& path() const { return filePath; }
    bool HasGlyph(char32_t character) const { return GlyphIndex(character) != 0; }
    // 0 (the font's "missing" glyph) when it has none.
    std::uint32_t GlyphIndex(char32_t character) const;
    // In ems (font size 1).
    float Advance(char32_t character) const;
    float ascent() const { return ascentEm; }
    float descent() const { return descentEm; }  // below the baseline, positive

private:
    static std::shared_ptr<const FontFile> Read(std::span<const std::uint8_t> bytes, const std::string& sourceName);

    struct Range {
        char32_t first, last;
        std::int64_t delta;          // glyph = character + delta, when glyphs is empty
        std::vector<std::uint16_t> glyphs;  // glyph of first + i otherwise
    };

    std::filesystem::path filePath;
    std::vector<Range> ranges;  // sorted, not overlapping
    std::vector<std::uint16_t> advances;  // in font units, one per horizontal metric
    float unitsPerEm = 2048;
    float ascentEm = 0.8f, descentEm = 0.2f;
};

}  // namespace Platform
