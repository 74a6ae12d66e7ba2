/*
 * Converts the ad reel between its stored record and its in-memory state. The constructor fills
 * the state from a record, the booster methods read and replace the two parallel item lists, and
 * ToDto writes the state back, or gives none when IsEmpty finds every field at its default.
 */
#include "data/player/bonuses/PlayerAdvReel.h"

#include "data/player/StoredJson.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(AdvReelDto, lastActivation, lastCooldown, currentSlotId, isPopupOnceShown, itemId,
                         itemCount, giftsReceived, giftsApplied)

}  // namespace Model::Players

namespace Model::Players::SubStates {
namespace {

using Core::AppModule::Routines::Modules::AdvReelBoosterInfo;

std::optional<Core::Utils::DateTimeOffset> FromMillis(std::optional<int64_t> millis) {
    if (!millis) return std::nullopt;
    return Core::Utils::DateTimeOffset{*millis, 0};
}

// Only the instant is stored: the offset is dropped here, and FromMillis reads the time back with
// offset 0.
std::optional<int64_t> ToMillis(const std::optional<Core::Utils::DateTimeOffset>& time) {
    if (!time) return std::nullopt;
    return time->unixMillis;
}

std::optional<std::vector<int32_t>> NullIfEmpty(const std::vector<int32_t>& list) {
    if (list.empty()) return std::nullopt;
    return list;
}

}  // namespace

PlayerAdvReel::PlayerAdvReel(const std::optional<AdvReelDto>& dto) {
    if (!dto) return;
    lastActivation = FromMillis(dto->lastActivation);
    lastCooldown = FromMillis(dto->lastCooldown);
    currentSlotId = dto->currentSlotId.value_or(0);
    isPopupOnceShown = dto->isPopupOnceShown;
    itemId = dto->itemId.value_or(std::vector<int32_t>{});
    itemCount = dto->itemCount.value_or(std::vector<int32_t>{});
    rewardsReceived = dto->giftsReceived;
    rewardsApplied = dto->giftsApplied;
}

// A new field has to join this test, or a reel that differs from the defaults only in that field
// would not be stored.
bool PlayerAdvReel::IsEmpty() const {
    return !lastActivation && !lastCooldown && currentSlotId == 0 && !isPopupOnceShown && itemId.empty() &&
           itemCount.empty() && rewardsReceived == 0 && rewardsApplied == 0;
}

std::vector<AdvReelBoosterInfo> PlayerAdvReel::GetBoosterInfos() const {
    std::vector<AdvReelBoosterInfo> infos;
    infos.reserve(itemId.size());
    for (size_t index = 0; index < itemId.size(); ++index) {
        // A stored reel with fewer counts than items shows the missing counts as 0.
        const int32_t count = index < itemCount.size() ? itemCount[index] : 0;
        infos.emplace_back(static_cast<int32_t>(index), count, static_cast<PlayerItemId>(itemId[index]));
    }
    return infos;
}

// The position in the list becomes the slot and info.id is not read, so the caller passes the
// rewards in slot order.
void PlayerAdvReel::SetBoosterInfos(const std::vector<AdvReelBoosterInfo>& infos) {
    itemId.clear();
    itemCount.clear();
    for (const AdvReelBoosterInfo& info : infos) {
        itemId.push_back(static_cast<int32_t>(info.boosterId));
        itemCount.push_back(info.count);
    }
}

std::optional<AdvReelDto> PlayerAdvReel::ToDto() const {
    if (IsEmpty()) return std::nullopt;
    // The values go in by position and some neighbours share a type, so a reordered AdvReelDto
    // could still compile and swap them.
    return AdvReelDto{ToMillis(lastActivation), ToMillis(lastCooldown), currentSlotId, isPopupOnceShown,
                      NullIfEmpty(itemId), NullIfEmpty(itemCount), rewardsReceived, rewardsApplied};
}

}  // namespace Model::Players::SubStates
