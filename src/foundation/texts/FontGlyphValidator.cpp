/*
 * Checks text against the glyphs of the main font's loaded assets. UTF-8 input is split into
 * UTF-16 units, each unit is asked of the assets collected at construction, and the units that
 * pass are joined back to UTF-8.
 */
#include "foundation/texts/FontGlyphValidator.h"

#include <algorithm>

#include "foundation/core/log/Log.h"
#include "platform/text/FontAsset.h"

namespace Core::Nls {
namespace {

const Core::Utils::Log& Logger() {
    static const auto log = Core::Utils::Log::create("FontGlyphValidator");
    return *log;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    for (char32_t c : Platform::DecodeUtf8(text)) {
        if (c < 0x10000) {
            out += char16_t(c);
        } else {
            // U+1F600 leaves 0xF600, whose upper ten bits (0x3D) give 0xD83D and lower ten (0x200)
            // give 0xDE00.
            c -= 0x10000;
            out += char16_t(0xD800 + (c >> 10));
            out += char16_t(0xDC00 + (c & 0x3FF));
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        bool high = unit >= 0xD800 && unit < 0xDC00;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // The reverse of ToUtf16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            // The extra ++i skips the low half just used.
            points += char32_t(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            continue;  // a lone half stands for no character
        } else {
            points += char32_t(unit);
        }
    }
    return Platform::EncodeUtf8(points);
}

}  // namespace

FontGlyphValidator::FontGlyphValidator() {
    Platform::FontAsset::Load(fontResourcePath);
    for (auto& asset : Platform::FontAsset::LoadedAssets())
        if (asset->name() == fontAssetName) fontAssets.push_back(asset);
    if (!fontAssets.empty()) Logger().info(std::string(fontAssetName) + " font is loaded");
    else Logger().warn(std::string(fontAssetName) + " font is not loaded");
}

bool FontGlyphValidator::HasCharacter(char16_t character) const {
    // Surrogate halves are no characters of their own; no font has glyphs for them.
    bool half = character >= 0xD800 && character < 0xE000;
    // With several assets of the name, each must have the glyph. The test for halves sits inside
    // the predicate, so with no assets even halves pass.
    return std::all_of(fontAssets.begin(), fontAssets.end(),
                       [&](const auto& asset) { return !half && asset->HasCharacter(char32_t(character)); });
}

bool FontGlyphValidator::HasCharacters(std::string_view text) const {
    std::u16string units = ToUtf16(text);
    return std::all_of(units.begin(), units.end(), [&](char16_t c) { return HasCharacter(c); });
}

std::string FontGlyphValidator::ClearInvalidChars(std::string_view text) const {
    std::u16string units = ToUtf16(text), kept;
    // Once a font is loaded, a character above U+FFFF loses both halves here, so no lone half is
    // left behind by the filter.
    for (char16_t c : units)
        if (HasCharacter(c)) kept += c;
    return FromUtf16(kept);
}

}  // namespace Core::Nls
