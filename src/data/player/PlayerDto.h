#pragma once
// The player's whole progress as one stored record: the content of the player
// file and the payload of the sync with the game server. The game server holds
// the part in SynchronizedPlayerDto authoritatively.
//
// The record carries the player's user id, device advertising id and social
// ids: it is never written to the log or to crash-report breadcrumbs.

#include <optional>
#include <string>
#include <vector>

#include "common/InAppProductsDto.h"
#include "data/player/ProgressDto.h"
#include "data/player/achievements/AchievementDto.h"
#include "data/player/bonuses/AdvReelDto.h"
#include "data/player/bonuses/AdvWatchDto.h"
#include "data/player/bonuses/DailyBonusDto.h"
#include "data/player/happenings/HappeningDto.h"
#include "data/player/happenings/MarathonsDto.h"
#include "data/player/happenings/PlayerHappeningSeasonPassStateDto.h"
#include "data/player/items/ItemDto.h"
#include "data/player/lives/LivesDto.h"
#include "data/player/purchases/ServerCommandsDto.h"
#include "data/player/settings/RateUsDto.h"
#include "data/player/settings/SettingsDto.h"
#include "data/player/settings/TutorialDto.h"
#include "data/player/social/AbTestsDto.h"
#include "data/player/social/FacebookDto.h"
#include "data/player/social/SocialDto.h"
#include "data/player/social/TrackingDto.h"
#include "data/player/wardrobe/SkinsDto.h"
#include "data/player/wardrobe/WardrobeOfferDto.h"
#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

// The members the game server holds; a member it leaves out keeps the local value.
struct SynchronizedPlayerDto {
    std::optional<ProgressDto> progress;  // always written
    std::optional<ItemSetsDto> itemSets;
    std::optional<TutorialDto> tutorial;
    std::optional<std::vector<AchievementDto>> achievements;
    std::optional<AbTestsDto> abTests;

    // Compiled once, in PlayerDto.cpp, instead of in every file that keeps or copies a record.
    SynchronizedPlayerDto() noexcept;
    SynchronizedPlayerDto(const SynchronizedPlayerDto&);
    SynchronizedPlayerDto(SynchronizedPlayerDto&&) noexcept;
    SynchronizedPlayerDto& operator=(const SynchronizedPlayerDto&);
    SynchronizedPlayerDto& operator=(SynchronizedPlayerDto&&) noexcept;
    ~SynchronizedPlayerDto();

    bool operator==(const SynchronizedPlayerDto&) const;
};

struct PlayerDto : SynchronizedPlayerDto {
    std::optional<std::string> userId;
    std::optional<std::string> version;  // always written, as "1.23.4"
    std::optional<std::vector<ItemDto>> items;
    std::optional<LivesDto> lives;
    std::optional<DailyBonusDto> dailyBonus;
    std::optional<SettingsDto> settings;  // always written
    std::optional<FacebookDto> facebook;
    std::optional<TrackingDto> tracking;  // always written
    std::optional<RateUsDto> rateUs;
    std::optional<InAppProductsDto> inAppProducts;
    std::optional<ServerCommandsDto> serverCommands;
    std::optional<HappeningsDto> happenings;  // always written
    std::optional<MarathonsDto> marathons;    // always written
    std::optional<SocialDto> social;
    std::optional<AdvWatchDto> advWatch;
    std::optional<SkinsDto> skins;
    // Declared by the record but never written nor read.
    std::optional<PlayerHappeningSeasonPassStateDto> playerHappeningSeasonPassState;
    std::optional<AdvReelDto> advReel;
    std::optional<WardrobeOfferDto> wardrobeOffer;  // always written
    // The player's credential on the game server, kept in the enciphered local file
    // only (so a restored file carries it): written when present, never uploaded.
    std::optional<std::string> serverSecret;

    PlayerDto() noexcept;
    PlayerDto(const PlayerDto&);
    PlayerDto(PlayerDto&&) noexcept;
    PlayerDto& operator=(const PlayerDto&);
    PlayerDto& operator=(PlayerDto&&) noexcept;
    ~PlayerDto();

    bool operator==(const PlayerDto&) const;
};

HOTEL_JSON_DECLARE(SynchronizedPlayerDto)
HOTEL_JSON_DECLARE(PlayerDto)

}  // namespace Model::Players
