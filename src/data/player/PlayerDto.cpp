/*
 * Maps the player record to and from JSON, the synchronized base part first and the player's own
 * members after it. Two lists of names drive both directions, so a member is written and read
 * under one name.
 */
#include "data/player/PlayerDto.h"

#include "data/player/StoredJson.h"

namespace Model::Players {

SynchronizedPlayerDto::SynchronizedPlayerDto() noexcept = default;
SynchronizedPlayerDto::SynchronizedPlayerDto(const SynchronizedPlayerDto&) = default;
SynchronizedPlayerDto::SynchronizedPlayerDto(SynchronizedPlayerDto&&) noexcept = default;
SynchronizedPlayerDto& SynchronizedPlayerDto::operator=(const SynchronizedPlayerDto&) = default;
SynchronizedPlayerDto& SynchronizedPlayerDto::operator=(SynchronizedPlayerDto&&) noexcept = default;
SynchronizedPlayerDto::~SynchronizedPlayerDto() = default;
bool SynchronizedPlayerDto::operator==(const SynchronizedPlayerDto&) const = default;

PlayerDto::PlayerDto() noexcept = default;
PlayerDto::PlayerDto(const PlayerDto&) = default;
PlayerDto::PlayerDto(PlayerDto&&) noexcept = default;
PlayerDto& PlayerDto::operator=(const PlayerDto&) = default;
PlayerDto& PlayerDto::operator=(PlayerDto&&) noexcept = default;
PlayerDto::~PlayerDto() = default;
// Compares the base part as well, and also the season pass state that is never stored, so a record
// with that state set differs from its own copy read back.
bool PlayerDto::operator==(const PlayerDto&) const = default;

// A member added to a struct is stored only once its name is in one of these lists. The server
// secret stays out of them because it is written by hand, and only when present.
#define HOTEL_SYNCHRONIZED_MEMBERS_ progress, itemSets, tutorial, achievements, abTests
#define HOTEL_PLAYER_MEMBERS_                                                                                     \
    userId, version, items, lives, dailyBonus, settings, facebook, tracking, rateUs, inAppProducts, serverCommands, \
        happenings, marathons, social, advWatch, skins, advReel, wardrobeOffer

HOTEL_STORED_JSON_RECORD(SynchronizedPlayerDto, HOTEL_SYNCHRONIZED_MEMBERS_)

void to_json(nlohmann::json& json, const PlayerDto& record) {
    // The cast picks the base part's overload; without it this function would call itself without
    // end.
    to_json(json, static_cast<const SynchronizedPlayerDto&>(record));
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(HOTEL_JSON_WRITE_MEMBER_, HOTEL_PLAYER_MEMBERS_))
    if (record.serverSecret) json["serverSecret"] = *record.serverSecret;
}

void from_json(const nlohmann::json& json, PlayerDto& record) {
    Core::Utils::JsonHelper::ExpectObject(json, "PlayerDto");
    // The same cast as in writing, for the same reason: it reads the base part instead of
    // recursing.
    from_json(json, static_cast<SynchronizedPlayerDto&>(record));
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(HOTEL_STORED_JSON_READ_MEMBER_, HOTEL_PLAYER_MEMBERS_))
    ::Model::Players::StoredJson::Read(json, "serverSecret", record.serverSecret);
}

}  // namespace Model::Players
