/*
 * Copies the wardrobe offer between its stored record and live state, changing only the activation
 * time, which is a number of milliseconds in the record and a time point here.
 */
#include "data/player/wardrobe/PlayerWardrobeOffer.h"

#include "data/player/StoredJson.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(WardrobeOfferDto, isActive, lastActivation, lastOfferSkinsName, lastOfferBoostersId,
                         lastOfferGemsCount, lastBoughtPackIndex, productId)

}  // namespace Model::Players

namespace Model::Players::SubStates {

PlayerWardrobeOffer::PlayerWardrobeOffer(const std::optional<WardrobeOfferDto>& dto) {
    // Without a record the activation stays at neverActivated, not at the 1970 epoch that a 0
    // would mean.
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
    // Values are matched by position, so their order must follow WardrobeOfferDto. An offer never
    // activated is written as -62135596800000.
    return WardrobeOfferDto{isActive,           lastActivation.time_since_epoch().count(),
                            lastOfferSkinsName, lastOfferBoostersId,
                            lastOfferGemsCount, lastBoughtPackIndex,
                            productId};
}

}  // namespace Model::Players::SubStates
