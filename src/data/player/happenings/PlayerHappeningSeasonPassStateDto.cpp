/*
 * Decides whether a season pass record holds anything worth keeping and lists the members that its
 * JSON form carries. A zero count, an empty list and a false flag weigh the same as an absent one.
 */
#include "data/player/happenings/PlayerHappeningSeasonPassStateDto.h"

#include "data/player/StoredJson.h"

namespace Model::Players {

bool PlayerHappeningSeasonPassStateDto::IsEmpty() const {
    const auto none = [](const auto& list) { return !list || list->empty(); };
    // The dates, the product id and savedPlayerPayingStatus count by mere presence, so a stored
    // false in the last one still makes the record non-empty.
    return tokens.value_or(0) == 0 && level.value_or(0) == 0 && none(collectedLevels) && none(collectedLevels2) &&
           !hasGoldenTicket.value_or(false) && !goldenSafeCollected.value_or(false) && !lastStartScreenShownDate &&
           !lastStartScreenOverShownDate && !lastOfferShownDate && discountShownCount.value_or(0) == 0 &&
           !discountLastStartDate && !doubleWinLastStartDate && !lastBoughtOfferPackProductId &&
           !savedPlayerPayingStatus;
}

HOTEL_STORED_JSON_RECORD(PlayerHappeningSeasonPassStateDto, tokens, level, collectedLevels, collectedLevels2,
                         hasGoldenTicket, goldenSafeCollected, lastStartScreenShownDate, lastStartScreenOverShownDate,
                         discountShownCount, discountLastStartDate, doubleWinLastStartDate, lastOfferShownDate,
                         lastBoughtOfferPackProductId, savedPlayerPayingStatus)

}  // namespace Model::Players
