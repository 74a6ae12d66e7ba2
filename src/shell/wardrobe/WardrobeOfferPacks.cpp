/*
 * Chooses what a wardrobe offer contains, reading the player's progress and owned skins without
 * changing them. GetPacks is the entry point: it collects suit sets first, one tied to the current
 * hotel and then random ones, and only afterwards asks for gems and for as many boosters as there
 * are sets. Sets and boosters are then joined by index, so the shorter list decides how many packs
 * come out. The catalogue, the shuffle and the draw are fixed at construction and shared by all
 * these steps.
 */
#include "shell/wardrobe/WardrobeOfferPacks.h"

#include <algorithm>
#include <set>
#include <utility>

#include "common/App.h"
#include "common/SkinNames.h"
#include "data/player/Player.h"
#include "data/tables/Boosters.h"
#include "data/tables/HotelSkins.h"
#include "foundation/core/log/Log.h"
#include "foundation/engine/ListExtensions.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/skins/Skins.h"

namespace Core::AppModule::Routines::Modules {
namespace {

using View::Screen::Wardrobe::WardrobePack;
using View::Screen::Wardrobe::WardrobePackSkinSet;
using World::Hotel::Skins::SerializedSkinName;
using World::Hotel::Skins::SkinCharName;
using World::Hotel::Skins::SkinGroupName;

const Core::Utils::Log& wardrobeOfferPacksLog() {
    static const Core::Utils::Log logger("WardrobeOfferPacks");
    return logger;
}

// Both the skins table and the player's owned skins are keyed by this full name, while the
// catalogue holds bare suit names, so each lookup has to convert first.
std::string ZevSuitName(const std::string& suit) {
    return SerializedSkinName::Format(SkinCharName::Zev, SkinGroupName::Suits, suit);
}

// A suit the skins table does not list (the default suits) is never offered.
const Model::GameData::SkinsInfo* SkinRow(const std::string& suit) {
    const auto& rows = Model::GameData::HotelSkins::skinMap();
    const auto found = rows.find(ZevSuitName(suit));
    return found == rows.end() ? nullptr : &found->second;
}

// The hotel the player is in now, which need not be the furthest one reached.
int32_t CurrentHotelId(const Core::App& app) { return app.player()->progress.hotels.currentHotelId; }

}  // namespace

WardrobeOfferPacks::WardrobeOfferPacks(Core::App& owner, Catalogue given, Shuffle shuffler, DrawBooster draw)
    : app(owner), catalogue(std::move(given)), shuffle(std::move(shuffler)), drawBooster(std::move(draw)) {
    // Calling an empty std::function throws, so both members are filled here before any method can
    // use them.
    if (!shuffle) shuffle = [](std::vector<std::string>& list) { Core::Utils::Engine::ListExtensions::Shuffle(list); };
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // the pointers kept by GetBoosters would dangle.
    if (!drawBooster)
        drawBooster = []() -> const Model::GameData::BoosterInfo& { return Model::GameData::Boosters::GetRandomBoosterInfo(); };
}

// Without a Zev character the list stays empty, and GetPacks then offers nothing. The lambda holds
// its own copy of the skins handle, so it stays usable after this function returns.
WardrobeOfferPacks::Catalogue WardrobeOfferPacks::FromSkins() {
    Catalogue catalogue;
    const auto skins = World::Hotel::Skins::Skins::instance();
    if (const auto* zev = skins->GetSkinChar(SkinCharName::Zev))
        for (const auto& [name, suit] : zev->suits) catalogue.zevSuits.push_back(name);
    catalogue.zidudiHasSuit = [skins](std::string_view name) {
        const auto* zidudi = skins->GetSkinChar(SkinCharName::Zidudi);
        return zidudi && zidudi->FindSuit(name) != nullptr;
    };
    return catalogue;
}

bool WardrobeOfferPacks::IsSkinActive(const std::string& suitName) const {
    return app.player()->items.skins.Contains(ZevSuitName(suitName));
}

// The first match in catalogue order wins, and the hotel must be equal, not merely reached. On
// false the set is left untouched.
bool WardrobeOfferPacks::TryFindCurrentHotelSkinSet(WardrobePackSkinSet& set) const {
    const int32_t hotel = CurrentHotelId(app);
    for (const std::string& suit : catalogue.zevSuits) {
        const auto* row = SkinRow(suit);
        if (!row || row->startHotelToShow != hotel || IsSkinActive(suit)) continue;
        if (!catalogue.zidudiHasSuit(suit)) continue;
        set = WardrobePackSkinSet{suit, suit};
        return true;
    }
    return false;
}

bool WardrobeOfferPacks::TryFindAvailableSkinSet(const std::vector<WardrobePackSkinSet>& sets, WardrobePackSkinSet& set) {
    const int32_t hotel = CurrentHotelId(app);
    const auto& previous = app.player()->wardrobeOffer.lastOfferSkinsName;
    // A copy is shuffled, because TryFindCurrentHotelSkinSet relies on the catalogue's own order.
    std::vector<std::string> suits = catalogue.zevSuits;
    shuffle(suits);
    for (const std::string& suit : suits) {
        const auto* row = SkinRow(suit);
        // Suits of the current hotel pass too: in hotel 3, rows starting at 1, 2 or 3 qualify if
        // their type is 1.
        if (!row || row->type != 1 || row->startHotelToShow > hotel || IsSkinActive(suit)) continue;
        const bool taken = std::any_of(sets.begin(), sets.end(), [&suit](const auto& s) { return s.zevSuit == suit; });
        if (taken || std::find(previous.begin(), previous.end(), suit) != previous.end()) continue;
        if (!catalogue.zidudiHasSuit(suit)) continue;
        set = WardrobePackSkinSet{suit, suit};
        return true;
    }
    return false;
}

// Hotel 2 gives 25 gems, hotel 5 gives 40.
int32_t WardrobeOfferPacks::CountGems() const { return 5 * CurrentHotelId(app) + 15; }

std::vector<const Model::GameData::BoosterInfo*> WardrobeOfferPacks::GetBoosters(int32_t amount) {
    const auto furthest = app.shortcuts ? app.shortcuts->levelCond() : Model::GameData::LevelCond{CurrentHotelId(app), 1};
    // What the draw can give at all (every booster of the list but the last, the money
    // booster): without this bound a larger ask would draw for ever.
    std::set<Model::Players::PlayerItemId> drawable;
    const auto& list = Model::GameData::Boosters::boostersList();
    // Written as i + 1 < size because size() - 1 would wrap to a huge number on an empty list.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (Model::GameData::Boosters::IsBoosterAvailable(list[i].boosterId, furthest)) drawable.insert(list[i].boosterId);
    // The negative case is cut to 0 before the cast, which would otherwise make it enormous.
    // Asking for 3 with 2 drawable boosters gives 2.
    const size_t wanted = std::min(static_cast<size_t>(std::max(amount, 0)), drawable.size());
    std::vector<const Model::GameData::BoosterInfo*> accepted;
    // Draws repeat until enough distinct boosters are found; unavailable or repeated ones are
    // thrown away.
    while (accepted.size() < wanted) {
        const Model::GameData::BoosterInfo& drawn = drawBooster();
        if (!drawable.count(drawn.boosterId)) continue;
        const bool seen = std::any_of(accepted.begin(), accepted.end(),
                                      [&drawn](const auto* b) { return b->boosterId == drawn.boosterId; });
        // Only the address is kept, so the draw must return entries that outlive the packs.
        if (!seen) accepted.push_back(&drawn);
    }
    return accepted;
}

std::vector<WardrobePack> WardrobeOfferPacks::GetPacks(int32_t defaultAmount) {
    std::vector<WardrobePackSkinSet> sets;
    WardrobePackSkinSet own;
    if (defaultAmount > 0 && TryFindCurrentHotelSkinSet(own)) sets.push_back(own);
    // With 3 asked and the hotel's own set found, 2 random attempts remain; without it, 3.
    const int32_t attempts = defaultAmount - static_cast<int32_t>(sets.size());
    for (int32_t i = 0; i < attempts; ++i) {
        WardrobePackSkinSet found;
        // Passing the sets found so far keeps a suit from being picked twice. A failed attempt
        // simply adds nothing.
        if (TryFindAvailableSkinSet(sets, found)) sets.push_back(found);
    }
    for (const std::string& suit : catalogue.zevSuits) wardrobeOfferPacksLog().info("skin: " + suit);
    if (sets.empty()) return {};
    const int32_t gems = CountGems();
    const auto boosters = GetBoosters(static_cast<int32_t>(sets.size()));
    std::vector<WardrobePack> packs;
    wardrobeOfferPacksLog().info("Gems count: " + std::to_string(gems));
    // Three sets with two boosters give two packs; the third set is dropped.
    for (size_t i = 0; i < sets.size() && i < boosters.size(); ++i) {
        packs.push_back(WardrobePack{gems, boosters[i], sets[i]});
        wardrobeOfferPacksLog().info("booster " + std::to_string(i) + ": " + Core::Utils::EnumToString(boosters[i]->boosterId));
        wardrobeOfferPacksLog().info("zev skin " + std::to_string(i) + ": " + sets[i].zevSuit);
        wardrobeOfferPacksLog().info("zidudi skin " + std::to_string(i) + ": " + sets[i].zidudiSuit);
    }
    return packs;
}

}  // namespace Core::AppModule::Routines::Modules
