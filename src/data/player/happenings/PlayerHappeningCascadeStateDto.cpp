/*
 * Binds the stored cascade records to JSON, listing every field of both structs so that saved
 * progress can be restored on load.
 */
#include "data/player/happenings/PlayerHappeningCascadeStateDto.h"

#include "data/player/StoredJson.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(CascadeItemDto, cascadeSlotId, playerItemIds, amounts)
HOTEL_STORED_JSON_RECORD(PlayerHappeningCascadeStateDto, currentSlotId, lastCollectedTargetCount,
                         lastSavedTargetCount, lastStartPopupShownDate, notAppliedRewards)

}  // namespace Model::Players
