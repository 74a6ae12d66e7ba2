/*
 * Keeps the worn suits as sets and stores only those that differ from the character's default. An
 * absent list therefore means the default and an empty list means nothing is worn; the two must
 * not be merged.
 */
#include "data/player/wardrobe/PlayerSkins.h"

#include "data/player/StoredJson.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(SkinsDto, zevDressed, zidudiDressed)

}  // namespace Model::Players

namespace Model::Players::SubStates {
namespace {

PlayerSkins::SkinSet FromList(const std::optional<std::vector<std::string>>& list, const PlayerSkins::SkinSet& orDefault) {
    // Only an absent list falls back. An empty one gives an empty set, so a Zev without his hat
    // stays so after loading. Repeated names collapse into one.
    if (!list) return orDefault;
    return PlayerSkins::SkinSet(list->begin(), list->end());
}

}  // namespace

const PlayerSkins::SkinSet& PlayerSkins::zevDefaultSkinSet() {
    static const SkinSet set{"Zev/Hats/Default"};
    return set;
}

const PlayerSkins::SkinSet& PlayerSkins::zidudiDefaultSkinSet() {
    static const SkinSet set;
    return set;
}

PlayerSkins::PlayerSkins(const std::optional<SkinsDto>& dto)
    : zevDressed(FromList(dto ? dto->zevDressed : std::nullopt, zevDefaultSkinSet())),
      zidudiDressed(FromList(dto ? dto->zidudiDressed : std::nullopt, zidudiDefaultSkinSet())) {}

std::optional<SkinsDto> PlayerSkins::ToDto() const {
    if (IsEmpty()) return std::nullopt;
    SkinsDto dto;
    // With Zev's hat removed, this writes an empty list, which FromList tells apart from a missing
    // one.
    if (zevDressed != zevDefaultSkinSet()) dto.zevDressed = SortedSet(zevDressed);
    if (zidudiDressed != zidudiDefaultSkinSet()) dto.zidudiDressed = SortedSet(zidudiDressed);
    return dto;
}

}  // namespace Model::Players::SubStates
