#pragma once
// One pack of the wardrobe offer: gems, a booster and a suit for each character. The
// pack names its suits; the wardrobe catalogue (in the hotel scene) answers which
// suits exist through WardrobeSuits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/SkinNames.h"
#include "data/tables/BoosterInfo.h"

namespace View::Screen::Wardrobe {

struct WardrobePackSkinSet {
    std::string zevSuit;     // the suit's name in Zev's suits
    std::string zidudiSuit;  // and in Zidudi's
    bool operator==(const WardrobePackSkinSet&) const = default;
};

struct WardrobePack {
    int32_t gemsCount = 0;
    const Model::GameData::BoosterInfo* booster = nullptr;
    std::optional<WardrobePackSkinSet> wardrobePackSkinSet;
};

// Which suits the wardrobe catalogue has.
class WardrobeSuits {
public:
    virtual ~WardrobeSuits() = default;
    virtual bool HasSuit(World::Hotel::Skins::SkinCharName charName, std::string_view suitName) const = 0;
};

}  // namespace View::Screen::Wardrobe
