/*
 * Defines the JSON conversions of the stored hotels; the member names listed are the keys looked
 * up on reading.
 */
#include "data/player/ProgressDto.h"

#include "data/player/StoredJson.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(UpgradeDto, id, tier, deliveryTime, visualTier)
HOTEL_STORED_JSON_RECORD(HotelDto, id, level, chapterLevel, lastEarningsCollectTime, upgrades, currentLevelAttempt)
HOTEL_STORED_JSON_RECORD(ProgressDto, hotels)

}  // namespace Model::Players
