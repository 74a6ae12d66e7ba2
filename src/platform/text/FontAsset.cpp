/*
 * Loads font assets described in JSON, keeps them by resource path, and picks the asset that has a
 * given character. Load reads the description, its font faces and then, by calling itself, its
 * fallbacks; AssetFor searches the asset and those fallbacks. Two free functions convert text
 * between UTF-8 and code points.
 */
#include "platform/text/FontAsset.h"

#include <nlohmann/json.hpp>

#include <map>

#include "platform/Log.h"
#include "platform/json/BoundedJson.h"
#include "platform/resources/Resources.h"

namespace Platform {
namespace {

// Holds the same assets twice: by path for Load, and in the order they were loaded, which the
// map's sorting by path would lose.
struct Loaded {
    std::map<std::string, std::shared_ptr<FontAsset>, std::less<>> byPath;
    std::vector<std::shared_ptr<FontAsset>> inOrder;
};

Loaded& Store() {
    static Loaded store;
    return store;
}

std::shared_ptr<const FontFile> LoadFace(const std::string& resourcePath) {
    auto file = Resources::Find(resourcePath);
    if (!file) throw FontFileError("no font file " + resourcePath + " among the resources");
    return FontFile::Load(*file);
}

}  // namespace

FontAsset::FontAsset(std::string name, std::shared_ptr<const FontFile> face, std::shared_ptr<const FontFile> boldFace)
    : assetName(std::move(name)), regular(std::move(face)), bold(std::move(boldFace)) {}

std::shared_ptr<FontAsset> FontAsset::Load(std::string_view resourcePath) {
    auto& store = Store();
    if (auto found = store.byPath.find(resourcePath); found != store.byPath.end()) return found->second;
    auto text = Resources::LoadText(resourcePath);
    if (!text) {
        LogWrite(LogLevel::warning, "fonts", "no font asset " + std::string(resourcePath));
        return nullptr;
    }
    try {
        auto description = Platform::ParseBoundedJson(*text, Platform::JsonBounds::Content());
        auto face = LoadFace(description.at("file").get<std::string>());
        std::shared_ptr<const FontFile> boldFace;
        // Asked with contains first, because the bold face may be left out, while at throws for a
        // missing name or file.
        if (description.contains("bold")) boldFace = LoadFace(description["bold"].get<std::string>());
        auto asset = std::make_shared<FontAsset>(description.at("name").get<std::string>(), face, boldFace);
        // Stored before the fallbacks are loaded: when A names B and B names A, the inner Load
        // finds A here and returns it instead of recursing without end.
        store.byPath.emplace(std::string(resourcePath), asset);
        store.inOrder.push_back(asset);
        for (auto& fallback : description.value("fallbacks", nlohmann::json::array()))
            if (auto loaded = Load(fallback.get<std::string>())) asset->fallbackFontAssetTable.push_back(loaded);
        return asset;
    } catch (const std::exception& e) {
        LogWrite(LogLevel::warning, "fonts", "font asset " + std::string(resourcePath) + " is broken: " + e.what());
        return nullptr;
    }
}

std::vector<std::shared_ptr<FontAsset>> FontAsset::LoadedAssets() { return Store().inOrder; }

// Assets held elsewhere stay alive, but a later Load of their path makes new ones.
void FontAsset::UnloadAll() {
    Store().byPath.clear();
    Store().inOrder.clear();
}

// Goes depth first: the first fallback and what lies below it come before the second. The depth
// starts at 0, so a chain is followed through nine fallbacks at most.
const FontAsset* FontAsset::Search(char32_t character, int depth) const {
    if (HasCharacter(character)) return this;
    if (depth > 8) return nullptr;  // a fallback list that loops
    for (auto& fallback : fallbackFontAssetTable)
        if (fallback)
            if (const FontAsset* found = fallback->Search(character, depth + 1)) return found;
    return nullptr;
}

const FontAsset& FontAsset::AssetFor(char32_t character) const {
    const FontAsset* found = Search(character, 0);
    return found ? *found : *this;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : -1;
        bool ok = extra >= 0 && i + std::size_t(extra) < text.size();
        // The mask keeps the lead byte's payload bits: for 0xC3 0xA9 that is 3, and the loop then
        // makes 3 << 6 | 0x29 = 0xE9.
        char32_t c = ok ? char32_t(extra == 0 ? byte : byte & (0x3F >> extra)) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            ok = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            // Steps one byte, not the whole sequence, so that a good character right after a
            // broken one is kept: the bytes E2 82 41 give two replacement characters and then A.
            ++i;
            continue;
        }
        out += c;
        i += std::size_t(extra) + 1;
    }
    return out;
}

// The limits are what fits in 7, 11 and 16 payload bits, the room that one, two and three bytes
// have. 0x20AC takes three: E2 82 AC.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) out += char(c);
        else if (c < 0x800) { out += char(0xC0 | c >> 6); out += char(0x80 | (c & 0x3F)); }
        else if (c < 0x10000) {
            out += char(0xE0 | c >> 12); out += char(0x80 | (c >> 6 & 0x3F)); out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | c >> 18); out += char(0x80 | (c >> 12 & 0x3F));
            out += char(0x80 | (c >> 6 & 0x3F)); out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace Platform
