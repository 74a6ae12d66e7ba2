/*
 * Supplies the JSON conversion that the header declares for the live-event definition records, one
 * macro entry per struct, with nested records listed ahead of the ones that hold them.
 */
#include "data/player/happenings/HappeningsMetaDto.h"

#include "foundation/core/json/JsonHelper.h"

namespace Model::Happenings {

// The listed names are both the struct's members and the JSON keys, so renaming one changes the
// file format, and a field added to a struct also needs adding to its list.
HOTEL_JSON_RECORD(HappeningPeriodDto, minutes, tillEnd)
HOTEL_JSON_RECORD(GoalRewardDto, goal, rewards)
HOTEL_JSON_RECORD(LeagueRewardDto, placeMin, placeMax, rewards, hideReward)
HOTEL_JSON_RECORD(LeagueDto, num, placeUp, placeDown, rewards)
HOTEL_JSON_RECORD(MarathonDto, kind, groupSize, target, minGoal, personalGoals, leagues)
HOTEL_JSON_RECORD(LevelCondMetaDto, hotel, level)
HOTEL_JSON_RECORD(SeasonPassLevelDto, goal, freeRewards, goldRewards)
HOTEL_JSON_RECORD(SeasonPassGoldenSafeDto, goal, rewards)
HOTEL_JSON_RECORD(SeasonPassOfferDto, items, productId)
HOTEL_JSON_RECORD(SeasonPassPromoDto, offers, delayMinutes, durationMinutes)
HOTEL_JSON_RECORD(SeasonPassDto, skin, levelCond, tokensPerLevelWin, tokensPerHardLevelWin, levels, goldenSafe, promo)
HOTEL_JSON_RECORD(GoldKittyDto, skinId, minValue, maxValue, scorePerLevel, scorePerHardLevel, productId)
HOTEL_JSON_RECORD(CascadeDto, type)
HOTEL_JSON_RECORD(HappeningMetaDto, id, fake, tpe, name, start, pass, end, duration, minClientVersion, marathon,
                  seasonPass, goldKitty, cascade)
HOTEL_JSON_RECORD(HappeningsMetaDto, events)

}  // namespace Model::Happenings
