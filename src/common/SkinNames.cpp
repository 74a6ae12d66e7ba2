/*
 * Reads and writes the slash-joined names of skins and suits. Parsing splits the text, then looks
 * up character and group in the enum name tables, ignoring case; formatting writes the tables' own
 * spelling, so a parsed name that is formatted again comes out in one normal form.
 */
#include "common/SkinNames.h"

#include <cctype>
#include <vector>

namespace World::Hotel::Skins {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for negative values, which a plain char can
        // hold for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// Walks the enum's whole name table and answers the first entry that matches.
template <typename E>
std::optional<E> TryParseIgnoreCase(std::string_view text) {
    for (const auto& entry : Core::Utils::NamesOf<E>().entries()) {
        if (EqualsIgnoreCase(entry.name, text)) return entry.value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SkinCharName> TryParseSkinCharNameIgnoreCase(std::string_view text) {
    return TryParseIgnoreCase<SkinCharName>(text);
}

std::optional<SkinGroupName> TryParseSkinGroupNameIgnoreCase(std::string_view text) {
    return TryParseIgnoreCase<SkinGroupName>(text);
}

std::optional<SerializedSkinName> SerializedSkinName::TryParse(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Empty parts are kept: "Zev/Hats/" gives three parts with an empty skin name and is accepted,
    // while "Zev/Hats" gives two and is refused.
    while (true) {
        const std::size_t slash = text.find('/', start);
        if (slash == std::string_view::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    if (parts.size() != 3) return std::nullopt;
    const auto charName = TryParseSkinCharNameIgnoreCase(parts[0]);
    const auto groupName = TryParseSkinGroupNameIgnoreCase(parts[1]);
    if (!charName || !groupName) return std::nullopt;
    // The parts are views into the caller's text, so the skin name is copied to outlive it.
    // "zev/HATS/Default" becomes Zev, Hats and "Default".
    return SerializedSkinName{*charName, *groupName, std::string(parts[2])};
}

std::string SerializedSkinName::Format(SkinCharName charName, SkinGroupName groupName, std::string_view skinName) {
    std::string text = Skins::ToString(charName);
    text += '/';
    text += Skins::ToString(groupName);
    text += '/';
    text += skinName;
    return text;
}

}  // namespace World::Hotel::Skins
