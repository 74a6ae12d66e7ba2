/*
 * Holds plain data records that form a tree: a list of events, each with its dates and optional
 * sections for marathon, season pass, gold kitty and cascade. The structs check no values
 * themselves. Fields marked required are still optional in type, which lets a reader of the record
 * tell a missing member from an empty one.
 */
#pragma once
// The live-event definitions file "happenings.json" as it is written: one record
// per JSON object, members named as the fields. An absent or null member keeps
// the field's default; unknown members are ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/RewardDto.h"
#include "foundation/core/json/JsonRecord.h"

namespace Model::Happenings {

struct HappeningPeriodDto {
    int32_t minutes = 0;
    bool tillEnd = false;  // the event lasts until the definition's end
};

struct GoalRewardDto {
    int32_t goal = 0;
    std::vector<Model::Rewards::RewardDto> rewards;
};

struct LeagueRewardDto {
    int32_t placeMin = 0;
    int32_t placeMax = 0;
    std::vector<Model::Rewards::RewardDto> rewards;
    bool hideReward = false;
};

struct LeagueDto {
    int32_t num = 0;
    std::optional<int32_t> placeUp;
    std::optional<int32_t> placeDown;
    // An absent list stays nullopt, while an empty JSON array gives an engaged, empty vector.
    std::optional<std::vector<LeagueRewardDto>> rewards;  // required
};

struct MarathonDto {
    int32_t kind = 0;
    int32_t groupSize = 0;
    std::string target;
    std::optional<GoalRewardDto> minGoal;
    std::vector<GoalRewardDto> personalGoals;
    std::optional<std::vector<LeagueDto>> leagues;  // required
};

struct LevelCondMetaDto {
    int32_t hotel = 0;
    int32_t level = 0;
};

// The goal is what this level alone takes, not a running total: goals 10 and 15 need 25 tokens for
// both levels.
struct SeasonPassLevelDto {
    int32_t goal = 0;
    std::vector<Model::Rewards::RewardDto> freeRewards;
    std::vector<Model::Rewards::RewardDto> goldRewards;
};

// Comes after the last level; tokens left over from that level count toward this goal.
struct SeasonPassGoldenSafeDto {
    int32_t goal = 0;
    std::vector<Model::Rewards::RewardDto> rewards;
};

struct SeasonPassOfferDto {
    std::vector<Model::Rewards::RewardDto> items;
    std::string productId;
};

struct SeasonPassPromoDto {
    std::vector<SeasonPassOfferDto> offers;  // 0: best value, 1: players' choice
    // Counted from the event's start: a delay of 60 with a duration of 120 opens the offer from
    // minute 60 to minute 180.
    int32_t delayMinutes = 0;
    int32_t durationMinutes = 0;
};

struct SeasonPassDto {
    std::string skin;
    std::optional<LevelCondMetaDto> levelCond;
    // Ordered by attempt number, first attempt first; attempts past the end of the list use its
    // last entry.
    std::vector<int32_t> tokensPerLevelWin;
    std::vector<int32_t> tokensPerHardLevelWin;
    std::optional<std::vector<SeasonPassLevelDto>> levels;  // required
    std::optional<SeasonPassGoldenSafeDto> goldenSafe;      // required
    std::optional<SeasonPassPromoDto> promo;
};

struct GoldKittyDto {
    int32_t skinId = 0;
    int32_t minValue = 0;
    int32_t maxValue = 0;
    int32_t scorePerLevel = 0;
    int32_t scorePerHardLevel = 0;
    std::string productId;
};

struct CascadeDto {
    std::string type;
};

// The sections are independent optionals, so the type itself allows an event with none of them or
// with several.
struct HappeningMetaDto {
    int32_t id = 0;
    bool fake = false;
    std::string tpe;
    std::string name;
    // Dates stay text at this level, so the type accepts a malformed one.
    std::optional<std::string> start;  // required
    std::optional<std::string> pass;   // absent: the end
    std::optional<std::string> end;    // required
    std::optional<HappeningPeriodDto> duration;  // required
    std::optional<std::string> minClientVersion;
    std::optional<MarathonDto> marathon;
    std::optional<SeasonPassDto> seasonPass;
    std::optional<GoldKittyDto> goldKitty;
    std::optional<CascadeDto> cascade;
};

struct HappeningsMetaDto {
    std::vector<HappeningMetaDto> events;
};

HOTEL_JSON_DECLARE(HappeningPeriodDto)
HOTEL_JSON_DECLARE(GoalRewardDto)
HOTEL_JSON_DECLARE(LeagueRewardDto)
HOTEL_JSON_DECLARE(LeagueDto)
HOTEL_JSON_DECLARE(MarathonDto)
HOTEL_JSON_DECLARE(LevelCondMetaDto)
HOTEL_JSON_DECLARE(SeasonPassLevelDto)
HOTEL_JSON_DECLARE(SeasonPassGoldenSafeDto)
HOTEL_JSON_DECLARE(SeasonPassOfferDto)
HOTEL_JSON_DECLARE(SeasonPassPromoDto)
HOTEL_JSON_DECLARE(SeasonPassDto)
HOTEL_JSON_DECLARE(GoldKittyDto)
HOTEL_JSON_DECLARE(CascadeDto)
HOTEL_JSON_DECLARE(HappeningMetaDto)
HOTEL_JSON_DECLARE(HappeningsMetaDto)

}  // namespace Model::Happenings
