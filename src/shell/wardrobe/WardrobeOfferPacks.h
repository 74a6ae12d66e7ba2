#pragma once
// The choice of the wardrobe offer's packs: up to three matching suit pairs (Zev's and
// Zidudi's suit of one name) the player does not own, the current hotel's own first,
// then suits of earlier hotels drawn at random, none of the previous offer; each pack
// with 5 × hotel + 15 gems and a booster of its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/wardrobe/WardrobePack.h"

namespace Core {
class App;
}
namespace Model::GameData {
struct BoosterInfo;
}

namespace Core::AppModule::Routines::Modules {

class WardrobeOfferPacks {
public:
    // The wardrobe catalogue as the choice reads it.
    struct Catalogue {
        std::vector<std::string> zevSuits;  // in catalogue order
        std::function<bool(std::string_view suitName)> zidudiHasSuit;
    };
    using Shuffle = std::function<void(std::vector<std::string>&)>;
    using DrawBooster = std::function<const Model::GameData::BoosterInfo&()>;

    // The shuffle and the draw are the shared random ones unless given.
    WardrobeOfferPacks(Core::App& app, Catalogue catalogue, Shuffle shuffle = {}, DrawBooster drawBooster = {});

    // 1 to defaultAmount packs, or none when no suit pair can be offered.
    std::vector<View::Screen::Wardrobe::WardrobePack> GetPacks(int32_t defaultAmount);
    int32_t CountGems() const;
    // Distinct boosters unlocked for the furthest hotel, in the order drawn; never more
    // than there are such boosters to draw.
    std::vector<const Model::GameData::BoosterInfo*> GetBoosters(int32_t amount);

    // The wardrobe catalogue of the loaded skins.
    static Catalogue FromSkins();

private:
    bool TryFindCurrentHotelSkinSet(View::Screen::Wardrobe::WardrobePackSkinSet& set) const;
    bool TryFindAvailableSkinSet(const std::vector<View::Screen::Wardrobe::WardrobePackSkinSet>& sets,
                                 View::Screen::Wardrobe::WardrobePackSkinSet& set);
    bool IsSkinActive(const std::string& suitName) const;

    Core::App& app;
    Catalogue catalogue;
    Shuffle shuffle;
    DrawBooster drawBooster;
};

}  // namespace Core::AppModule::Routines::Modules
