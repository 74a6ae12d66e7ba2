/*
 * Keeps the player's event records in an ordered map keyed by id, built from the stored list and
 * written back in map order. Records are held by shared pointer, so one handed out by GetOrNull
 * outlives its removal here.
 */
#include "data/player/happenings/PlayerHappenings.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"

namespace Model::Players::SubStates {
namespace {

const Core::Utils::Log& playerHappeningsLog() {
    static const Core::Utils::Log logger("PlayerHappenings");
    return logger;
}

}  // namespace

PlayerHappenings::PlayerHappenings(const std::optional<HappeningsDto>& dto) {
    if (!dto) return;
    for (const HappeningDto& stored : dto->happenings) {
        if (happenings.contains(stored.id)) playerHappeningsLog().warn(fmt::format("Duplicate happening id: {0}", stored.id));
        happenings.Put(stored.id, std::make_shared<PlayerHappening>(stored));
    }
}

std::shared_ptr<PlayerHappening> PlayerHappenings::GetOrNull(int32_t id) const {
    auto found = happenings.find(id);
    return found == happenings.end() ? nullptr : found->second;
}

void PlayerHappenings::Add(std::shared_ptr<PlayerHappening> record) {
    if (happenings.contains(record->id)) throw Core::Utils::InvalidOperationError("Already has such event");
    // The id is read first because the order of call arguments is unspecified, and the move could
    // empty the pointer before record->id was read.
    const int32_t id = record->id;
    happenings.Put(id, std::move(record));
}

void PlayerHappenings::Remove(int32_t id) {
    auto found = happenings.find(id);
    if (found != happenings.end()) happenings.erase(found);
}

std::vector<int32_t> PlayerHappenings::GetOldHappeningIds(int32_t daysFromActivate, int64_t now) const {
    // Activation times are in milliseconds. With now = 1000000 and 3 days the limit is (1000000 -
    // 259200) * 1000 = 740800000; a record activated exactly then is not yet old.
    const int64_t limitMillis = (now - int64_t{daysFromActivate} * 86400) * 1000;
    std::vector<int32_t> ids;
    for (const auto& [id, record] : happenings) {
        if (record->activated.unixMillis < limitMillis) ids.push_back(id);
    }
    return ids;
}

HappeningsDto PlayerHappenings::ToDto() const {
    HappeningsDto dto;
    dto.happenings.reserve(happenings.size());
    for (const auto& [id, record] : happenings) dto.happenings.push_back(record->ToDto());
    return dto;
}

}  // namespace Model::Players::SubStates
