#pragma once
// The wardrobe's characters and groups, and the serialized form that names one skin
// or suit everywhere: character, group and skin joined by slashes ("Zev/Hats/Default",
// "Zev/Suits/Casual").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/EnumNames.h"

namespace World::Hotel::Skins {

enum class SkinCharName : int32_t { Zev = 0, Zidudi = 1 };

// Suits is no group of skins: it names suits in serialized names.
enum class SkinGroupName : int32_t {
    Hats = 0,
    Top = 1,
    Bottom = 2,
    Shoes = 3,
    Gloves = 4,
    Glasses = 5,
    Skin = 6,
    Hair = 7,
    Eyes = 8,
    Brows = 9,
    Lips = 10,
    Suits = 11,
};

inline constexpr auto skinCharNames = ::Core::Utils::MakeEnumNames<SkinCharName>({
    {SkinCharName::Zev, "Zev"},
    {SkinCharName::Zidudi, "Zidudi"},
});
constexpr const auto& EnumNamesOf(SkinCharName) { return skinCharNames; }

inline constexpr auto skinGroupNames = ::Core::Utils::MakeEnumNames<SkinGroupName>({
    {SkinGroupName::Hats, "Hats"},
    {SkinGroupName::Top, "Top"},
    {SkinGroupName::Bottom, "Bottom"},
    {SkinGroupName::Shoes, "Shoes"},
    {SkinGroupName::Gloves, "Gloves"},
    {SkinGroupName::Glasses, "Glasses"},
    {SkinGroupName::Skin, "Skin"},
    {SkinGroupName::Hair, "Hair"},
    {SkinGroupName::Eyes, "Eyes"},
    {SkinGroupName::Brows, "Brows"},
    {SkinGroupName::Lips, "Lips"},
    {SkinGroupName::Suits, "Suits"},
});
constexpr const auto& EnumNamesOf(SkinGroupName) { return skinGroupNames; }

inline std::string ToString(SkinCharName value) { return ::Core::Utils::EnumToString(value); }
inline std::string ToString(SkinGroupName value) { return ::Core::Utils::EnumToString(value); }

std::optional<SkinCharName> TryParseSkinCharNameIgnoreCase(std::string_view text);
std::optional<SkinGroupName> TryParseSkinGroupNameIgnoreCase(std::string_view text);

struct SerializedSkinName {
    SkinCharName charName{};
    SkinGroupName groupName{};
    std::string skinName;

    // Exactly three parts; character and group matched without regard to case, the
    // skin name kept as it is. Any other text gives none.
    static std::optional<SerializedSkinName> TryParse(std::string_view text);
    // "{character}/{group}/{skin}".
    static std::string Format(SkinCharName charName, SkinGroupName groupName, std::string_view skinName);
    std::string ToString() const { return Format(charName, groupName, skinName); }

    bool operator==(const SerializedSkinName&) const = default;
};

}  // namespace World::Hotel::Skins
