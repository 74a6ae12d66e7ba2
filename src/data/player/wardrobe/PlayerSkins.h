#pragma once
// The suits Zev and Zidudi wear, as names of the form character/group/skin.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/player/wardrobe/SkinsDto.h"

namespace Model::Players::SubStates {

class PlayerSkins {
public:
    using SkinSet = std::set<std::string>;

    SkinSet zevDressed;
    SkinSet zidudiDressed;

    // Zev starts in his default hat; Zidudi starts without suits.
    static const SkinSet& zevDefaultSkinSet();
    static const SkinSet& zidudiDefaultSkinSet();

    // A missing list gives the character's default set.
    explicit PlayerSkins(const std::optional<SkinsDto>& dto);

    bool IsEmpty() const { return zevDressed == zevDefaultSkinSet() && zidudiDressed == zidudiDefaultSkinSet(); }
    static std::vector<std::string> SortedSet(const SkinSet& set) { return {set.begin(), set.end()}; }
    // None when both sets are their defaults.
    std::optional<SkinsDto> ToDto() const;
};

}  // namespace Model::Players::SubStates
