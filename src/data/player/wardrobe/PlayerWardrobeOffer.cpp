#include "data/player/wardrobe/PlayerWardrobeOffer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "data/player/StoredJson.h"
#include "data/tables/Boosters.h"
#include "platform/Log.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(WardrobeOfferDto, isActive, lastActivation, lastOfferSkinsName, lastOfferBoostersId,
                         lastOfferGemsCount, lastBoughtPackIndex, productId)

}  // namespace Model::Players

namespace Model::Players::SubStates {

PlayerWardrobeOffer::PlayerWardrobeOffer(const std::optional<WardrobeOfferDto>& dto) {
    if (!dto) return;
    isActive = dto->isActive;
    lastActivation = DateTime(std::chrono::milliseconds(dto->lastActivation));
    lastOfferSkinsName = dto->lastOfferSkinsName;
    lastOfferBoostersId = dto->lastOfferBoostersId;
    lastOfferGemsCount = dto->lastOfferGemsCount;
    lastBoughtPackIndex = dto->lastBoughtPackIndex;
    productId = dto->productId;
}

WardrobeOfferDto PlayerWardrobeOffer::ToDto() const {
    return WardrobeOfferDto{isActive,           lastActivation.time_since_epoch().count(),
                            lastOfferSkinsName, lastOfferBoostersId,
                            lastOfferGemsCount, lastBoughtPackIndex,
                            productId};
}

std::vector<View::Screen::Wardrobe::WardrobePack> PlayerWardrobeOffer::GetPacksFromDto(
    const View::Screen::Wardrobe::WardrobeSuits& suits) const {
    using World::Hotel::Skins::SkinCharName;
    if (lastOfferSkinsName.size() != lastOfferBoostersId.size()) {
        Platform::LogWrite(Platform::LogLevel::error, "PlayerWardrobeOffer",
                           fmt::format("The wardrobe offer has {0} suits but {1} boosters", lastOfferSkinsName.size(),
                                       lastOfferBoostersId.size()));
    }
    const std::size_t count = std::min(lastOfferSkinsName.size(), lastOfferBoostersId.size());
    std::vector<View::Screen::Wardrobe::WardrobePack> packs;
    packs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = lastOfferSkinsName[i];
        View::Screen::Wardrobe::WardrobePack pack;
        pack.gemsCount = lastOfferGemsCount;
        pack.booster = Model::GameData::Boosters::GetBoosterInfoById(static_cast<PlayerItemId>(lastOfferBoostersId[i]));
        if (suits.HasSuit(SkinCharName::Zev, name) && suits.HasSuit(SkinCharName::Zidudi, name))
            pack.wardrobePackSkinSet = View::Screen::Wardrobe::WardrobePackSkinSet{name, name};
        packs.push_back(pack);
    }
    return packs;
}

void PlayerWardrobeOffer::PacksToDto(const std::vector<View::Screen::Wardrobe::WardrobePack>& packs) {
    for (const auto& pack : packs) {
        if (!pack.wardrobePackSkinSet || !pack.booster)
            throw std::invalid_argument("A wardrobe pack needs a skin set and a booster (Parameter 'packs')");
    }
    lastOfferSkinsName.clear();
    lastOfferBoostersId.clear();
    for (const auto& pack : packs) {
        lastOfferSkinsName.push_back(pack.wardrobePackSkinSet->zevSuit);
        lastOfferBoostersId.push_back(static_cast<int32_t>(pack.booster->boosterId));
    }
    lastOfferGemsCount = packs.empty() ? 0 : packs.front().gemsCount;
}

}  // namespace Model::Players::SubStates
