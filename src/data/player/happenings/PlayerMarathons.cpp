/*
 * Turns the stored marathon lists into two deques and back, and finds or creates entries in them
 * by linear search. Persistent entries are looked up by kind and stay, while active ones are
 * looked up by event id and carry a deletion time. That time is checked only in ToDto, against the
 * server clock, so an expired entry stays usable in memory and just fails to reach the next stored
 * record.
 */
#include "data/player/happenings/PlayerMarathons.h"

#include <algorithm>

#include "common/Constants.h"
#include "data/player/StoredJson.h"
#include "foundation/core/CommonUtils.h"
#include "foundation/core/ServerTime.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(PersistentMarathonDto, kind, leagueNum, isKing)
HOTEL_STORED_JSON_RECORD(ActiveMarathonDto, id, groupId, score, personalGoalRewarded, deleteOn)
HOTEL_STORED_JSON_RECORD(MarathonsDto, persistent, active)

}  // namespace Model::Players

namespace Model::Players::SubStates {
namespace {

using Core::Utils::CommonUtils;

int64_t DeleteOnFromNow() {
    return Core::Utils::ServerTime::GetTimeUnixSeconds() + Core::Constants::timestampToDeleteActiveMarathon;
}

}  // namespace

PersistentMarathon::PersistentMarathon(const PersistentMarathonDto& dto)
    : kind(dto.kind), leagueNum(dto.leagueNum), isKing(dto.isKing.value_or(false)) {}

PersistentMarathonDto PersistentMarathon::ToDto() const {
    return PersistentMarathonDto{kind, leagueNum, CommonUtils::TrueOrNull(isKing)};
}

ActiveMarathon::ActiveMarathon(int32_t id) : id(id), deleteOn(DeleteOnFromNow()) {}

// A record stored without a deletion time gets a full new term counted from this load, not from
// when the marathon was joined.
ActiveMarathon::ActiveMarathon(const ActiveMarathonDto& dto)
    : id(dto.id),
      groupId(dto.groupId),
      score(dto.score.value_or(0)),
      personalGoalRewarded(dto.personalGoalRewarded.value_or(0)),
      deleteOn(dto.deleteOn ? *dto.deleteOn : DeleteOnFromNow()) {}

ActiveMarathonDto ActiveMarathon::ToDto() const {
    return ActiveMarathonDto{id, groupId, CommonUtils::IntOrNull(score), CommonUtils::IntOrNull(personalGoalRewarded),
                             CommonUtils::LongOrNull(deleteOn)};
}

PlayerMarathons::PlayerMarathons(const std::optional<MarathonsDto>& dto) {
    if (!dto) return;
    if (dto->persistent) {
        for (const auto& entry : *dto->persistent) persistent.emplace_back(entry);
    }
    if (dto->active) {
        for (const auto& entry : *dto->active) active.emplace_back(entry);
    }
}

// The pointer leads into the deque: appending entries leaves it valid, erasing may not. With
// duplicate kinds the first one wins.
PersistentMarathon* PlayerMarathons::GetPersistent(int32_t kind) {
    auto found = std::find_if(persistent.begin(), persistent.end(), [kind](const auto& e) { return e.kind == kind; });
    return found == persistent.end() ? nullptr : &*found;
}

PersistentMarathon& PlayerMarathons::GetOrAddPersistent(int32_t kind) {
    if (PersistentMarathon* found = GetPersistent(kind)) return *found;
    return persistent.emplace_back(kind);
}

// Does not add an entry, unlike GetOrAddPersistent. An unknown kind gives 1, and a stored league
// of 0 is also raised to 1.
int32_t PlayerMarathons::GetLeagueNum(int32_t kind) const {
    auto found = std::find_if(persistent.begin(), persistent.end(), [kind](const auto& e) { return e.kind == kind; });
    if (found == persistent.end()) return startLeagueNum;
    return std::max(startLeagueNum, found->leagueNum);
}

ActiveMarathon* PlayerMarathons::GetActive(int32_t id) {
    auto found = std::find_if(active.begin(), active.end(), [id](const auto& e) { return e.id == id; });
    return found == active.end() ? nullptr : &*found;
}

ActiveMarathon& PlayerMarathons::GetOrAddActive(int32_t id) {
    if (ActiveMarathon* found = GetActive(id)) return *found;
    return active.emplace_back(id);
}

void PlayerMarathons::AdmRemoveActive(int32_t id) {
    // Removes each entry with the id, duplicates included. Pointers and references taken earlier
    // from GetActive or GetOrAddActive must not be used afterwards.
    std::erase_if(active, [id](const auto& e) { return e.id == id; });
}

MarathonsDto PlayerMarathons::ToDto() const {
    MarathonsDto dto;
    if (!active.empty()) {
        const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
        // The list is created before filtering, so when all entries have expired the result holds
        // an empty list rather than none.
        dto.active.emplace();
        for (const auto& entry : active) {
            // An entry whose deletion time equals the current second is already dropped.
            if (entry.deleteOn > now) dto.active->push_back(entry.ToDto());
        }
    }
    if (!persistent.empty()) {
        dto.persistent.emplace();
        for (const auto& entry : persistent) dto.persistent->push_back(entry.ToDto());
    }
    return dto;
}

}  // namespace Model::Players::SubStates
