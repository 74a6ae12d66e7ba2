#pragma once
// Marathon competitions: per marathon kind the league the player plays in, and per
// joined marathon its group on the game server and the score. A joined marathon is
// kept 14 days; after its deletion time it is no longer stored.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "data/player/happenings/MarathonsDto.h"

namespace Model::Players::SubStates {

struct PersistentMarathon {
    explicit PersistentMarathon(int32_t kind) : kind(kind) {}
    explicit PersistentMarathon(const PersistentMarathonDto& dto);

    int32_t kind;
    int32_t leagueNum = 1;  // from 1
    bool isKing = false;

    PersistentMarathonDto ToDto() const;
};

struct ActiveMarathon {
    // To be deleted 14 days from the server's current time.
    explicit ActiveMarathon(int32_t id);
    explicit ActiveMarathon(const ActiveMarathonDto& dto);

    int32_t id;  // the marathon's live-event id
    std::optional<std::string> groupId;
    int32_t score = 0;
    int32_t personalGoalRewarded = 0;
    int64_t deleteOn;  // Unix s

    ActiveMarathonDto ToDto() const;
};

class PlayerMarathons {
public:
    static constexpr int32_t startLeagueNum = 1;

    explicit PlayerMarathons(const std::optional<MarathonsDto>& dto = std::nullopt);

    // Appending keeps references to the other entries valid.
    std::deque<PersistentMarathon> persistent;
    std::deque<ActiveMarathon> active;

    PersistentMarathon* GetPersistent(int32_t kind);
    PersistentMarathon& GetOrAddPersistent(int32_t kind);
    // At least 1.
    int32_t GetLeagueNum(int32_t kind) const;
    // Also one past its deletion time, until the record is built again.
    ActiveMarathon* GetActive(int32_t id);
    ActiveMarathon& GetOrAddActive(int32_t id);
    void AdmRemoveActive(int32_t id);

    // Leaves out the joined marathons whose deletion time has come.
    MarathonsDto ToDto() const;
};

}  // namespace Model::Players::SubStates
