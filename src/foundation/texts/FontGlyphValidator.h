#pragma once
// Whether the game's main font can draw a character or a text (the nickname field
// strips what it cannot). Only the main font's own glyphs count: fallbacks are not
// searched. Without the main font every character passes, so nothing is stripped.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class FontAsset;
}

namespace Core::Nls {

class FontGlyphValidator {
public:
    static constexpr std::string_view fontResourcePath = "Fonts & Materials/MainFontSDF";
    static constexpr std::string_view fontAssetName = "MainFontSDF";

    // Loads the main font and keeps every loaded font asset of its name.
    FontGlyphValidator();

    // `character` is one UTF-16 code unit: both halves of a surrogate pair fail.
    bool HasCharacter(char16_t character) const;
    // Every UTF-16 code unit of the UTF-8 text.
    bool HasCharacters(std::string_view text) const;
    // The UTF-8 text without the code units HasCharacter refuses.
    std::string ClearInvalidChars(std::string_view text) const;

    std::size_t fontCount() const { return fontAssets.size(); }

private:
    std::vector<std::shared_ptr<Platform::FontAsset>> fontAssets;
};

}  // namespace Core::Nls
