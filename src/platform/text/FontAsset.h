#pragma once
// A font as texts use it: its name, its face (and a bold face when it has one) and
// the fallback fonts searched, in order, for characters it lacks. Font assets are
// described by small resource files:
//
//   "Fonts & Materials/MainFontSDF.json":
//   {"name": "MainFontSDF", "file": "Fonts/DejaVuSans.ttf", "bold": "Fonts/DejaVuSans-Bold.ttf",
//    "fallbacks": ["Fonts & Materials/SomeOtherFont"]}
//
// Loaded assets stay loaded for the run (as resources do) and can be listed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/FontFile.h"

namespace Platform {

class FontAsset {
public:
    FontAsset(std::string name, std::shared_ptr<const FontFile> face, std::shared_ptr<const FontFile> boldFace = {});

    // The asset of a resource path, loaded once; null (with a warning) when the
    // resource or one of its files is missing or broken.
    static std::shared_ptr<FontAsset> Load(std::string_view resourcePath);
    // Every asset loaded so far, in load order.
    static std::vector<std::shared_ptr<FontAsset>> LoadedAssets();
    // Forgets the loaded assets (tests).
    static void UnloadAll();

    const std::string& name() const { return assetName; }
    const FontFile& face() const { return *regular; }
    const FontFile& boldFace() const { return bold ? *bold : *regular; }

    // Whether the asset itself has a glyph for the character (fallbacks not searched).
    bool HasCharacter(char32_t character) const { return regular->HasGlyph(character); }
    // The asset that draws the character: this one, else the first fallback (searched
    // depth first) that has it, else this one (which draws its missing glyph).
    const FontAsset& AssetFor(char32_t character) const;

    std::vector<std::shared_ptr<FontAsset>> fallbackFontAssetTable;

private:
    const FontAsset* Search(char32_t character, int depth) const;

    std::string assetName;
    std::shared_ptr<const FontFile> regular;
    std::shared_ptr<const FontFile> bold;
};

// Decodes UTF-8; a broken sequence gives U+FFFD for each byte it spoils.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Platform
