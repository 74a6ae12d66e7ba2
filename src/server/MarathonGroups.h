#pragma once
// The reference server's marathon groups. A player whose record shows a joined
// marathon past its qualification (the qualification reward claimed) and without a
// group is placed into an open group of that marathon when the server next answers
// them, and the "assignCompetitionGroup" order goes out in that answer. A group holds
// as many as the marathon's definition says (its group size, kept with the group when
// it is made; 50 without a definition or for a group stored before sizes were kept):
// up to ten real players placed in it, and generated competitors filling the places
// the real players leave, whose scores grow with the server's clock, some fast, most
// steady, some slow, and three cheaters racing ahead (marked). A new real player goes
// into the oldest group with room, or a new one. Real players' scores are read from
// their uploaded records.
//
// POST /api/v1/marathon_group-scores and /api/v1/marathon_group-players carry the
// sync's {"auth"} and {"groupId"}: 401/403 as for the protocol's calls, 404 for a
// group that does not exist or a player who is not in it.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/GameServer.h"

struct sqlite3;

namespace Server {

class PlayerStore;

namespace MarathonPaths {
inline constexpr const char* scores = "/api/v1/marathon_group-scores";
inline constexpr const char* players = "/api/v1/marathon_group-players";
}  // namespace MarathonPaths

struct MarathonGroupRow {
    std::string userId;
    std::string nick;
    int32_t score = 0;
    bool cheater = false;
    bool real = false;  // a player of the game, not a generated competitor
};

struct MarathonGroupInfo {
    std::string groupId;
    int32_t marathonId = 0;
    int64_t createdAt = 0;  // Unix ms
    int64_t realPlayers = 0;
    int32_t size = 0;  // real players and generated competitors together
};

class MarathonGroups {
public:
    static constexpr int32_t defaultGroupSize = 50;
    static constexpr int32_t realPlayersPerGroup = 10;
    // The group size of a marathon's definition, or none.
    using GroupSizeOf = std::function<std::optional<int32_t>(int32_t marathonId)>;

    MarathonGroups(PlayerStore& store, const std::string& path, GameServer::Clock clock, GroupSizeOf groupSizeOf = {});
    ~MarathonGroups();
    MarathonGroups(const MarathonGroups&) = delete;
    MarathonGroups& operator=(const MarathonGroups&) = delete;

    // The two routes, and the placement before the server answers a player.
    void RegisterWith(GameServer& game);
    // Places the player into groups where the record asks for it; queues the orders.
    void PlaceIfQualified(const std::string& playerId);

    std::vector<MarathonGroupInfo> Groups();
    // The group's rows, highest score first; empty for an unknown group.
    std::vector<MarathonGroupRow> Table(const std::string& groupId);

    Reply Scores(const std::string& playerId, const std::string& body);
    Reply Players(const std::string& playerId, const std::string& body);

    // A generated competitor's score after that many hours of the group.
    static int32_t CompetitorScore(const std::string& groupId, int32_t index, double hours);
    static bool IsCheater(int32_t index);

private:
    std::optional<MarathonGroupInfo> FindGroup(const std::string& groupId);
    std::vector<std::string> Members(const std::string& groupId);
    std::optional<std::string> GroupOf(const std::string& playerId, int32_t marathonId);
    std::string OpenGroup(int32_t marathonId);
    int32_t NewGroupSize(int32_t marathonId) const;
    std::optional<std::string> CheckedGroup(const std::string& playerId, const std::string& body, Reply& refusal);

    PlayerStore& store;
    GameServer::Clock clock;
    GroupSizeOf groupSizeOf;
    std::mutex mutex;
    sqlite3* db = nullptr;
};

}  // namespace Server
