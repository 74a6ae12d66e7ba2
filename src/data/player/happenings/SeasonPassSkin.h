#pragma once
// The looks a season pass can wear; a definition names one, ignoring case.

#include <array>
#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Happenings {

enum class SeasonPassSkin : int32_t { none = 0, halloween = 1, cabaret = 2 };

inline constexpr auto seasonPassSkinNames = Core::Utils::MakeEnumNames<SeasonPassSkin>({
    {SeasonPassSkin::none, "none"},
    {SeasonPassSkin::halloween, "halloween"},
    {SeasonPassSkin::cabaret, "cabaret"}
});

constexpr const auto& EnumNamesOf(SeasonPassSkin) { return seasonPassSkinNames; }
inline std::string ToString(SeasonPassSkin value) { return Core::Utils::EnumToString(value); }

// The skins that have their art, in the order the skin table lists them.
inline constexpr std::array<SeasonPassSkin, 2> seasonPassSkinsWithArt{SeasonPassSkin::cabaret, SeasonPassSkin::halloween};

}  // namespace Model::Happenings
