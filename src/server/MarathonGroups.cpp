/*
 * Keeps marathon groups in SQLite tables and builds their score tables on demand. Placement starts
 * from the hook run before a reply: the player's stored record is parsed, a group with room is
 * found or made, and an order carrying the group id is queued in the PlayerStore. The two routes
 * check membership first, then turn the rows of one table into JSON. Generated competitors are not
 * stored; their ids, nicks and scores are computed again from the group id, the index and the
 * clock, so the formulas must stay stable for running groups. One mutex guards this class's own
 * connection, and the private query helpers expect it to be held.
 */
#include "server/MarathonGroups.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "data/player/PlayerFile.h"
#include "foundation/core/log/Log.h"
#include "platform/json/BoundedJson.h"
#include "server/PlayerStore.h"
#include "server/Sqlite.h"

namespace Server {
namespace {

using Json = nlohmann::json;

const Core::Utils::Log& groupsLog() {
    static const Core::Utils::Log logger("MarathonGroups");
    return logger;
}

// A happening with a lower lastPopupState, or with none (read as 0), is passed over by placement.
constexpr int32_t qualifiedPopupState = 10;
// The lowest indexes, 0 to 2, are the cheaters. Places are given up from the highest index down,
// so they are the last generated competitors to go.
constexpr int32_t cheaters = 3;

// Picked by hash modulo the list's length, so two competitors of a group may share a nick.
// Reordering or resizing the list renames competitors in groups already running.
constexpr std::array<const char*, 48> nicks{
    "Marla",   "Teo",     "Bianca", "Juno",   "Odile",  "Ravi",   "Nell",    "Igor",   "Pia",     "Lukas",  "Sofie",  "Amadou",
    "Greta",   "Hiro",    "Yara",   "Basil",  "Ines",   "Kofi",   "Lotte",   "Milo",   "Nadia",   "Oskar",  "Paz",    "Quinn",
    "Rosa",    "Samir",   "Tilda",  "Ugo",    "Vera",   "Wendel", "Xenia",   "Yusuf",  "Zora",    "Anouk",  "Bruno",  "Celia",
    "Dario",   "Elin",    "Fritz",  "Gaia",   "Hamid",  "Ilse",   "Jasper",  "Kira",   "Leon",    "Maud",   "Noor",   "Otto"};

// Scores and nicks are recomputed from this value at every request, so it must give the same
// number in every process, which std::hash does not promise. Reading the text as unsigned char
// keeps bytes over 127 equal on platforms with signed char, and the unsigned multiplication wraps
// by definition.
uint64_t Hash(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Eight characters are the first block of an id from NewId: a group starting with 1a2b3c4d gives
// "cmp-1a2b3c4d-7" for index 7. The nick is hashed from this id, so a change of format changes the
// nicks too.
std::string CompetitorId(const std::string& groupId, int32_t index) {
    return "cmp-" + groupId.substr(0, 8) + "-" + std::to_string(index);
}

// The group id of a body, or the refusal.
std::optional<std::string> GroupIdOf(const std::string& body) {
    // Bad JSON comes back as a discarded value, not an exception, so it ends in the same nullopt
    // as a body that is no object or has a missing or non-text groupId.
    const Json json = Platform::ParseBoundedJsonOrDiscarded(body);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    const auto found = json.find("groupId");
    if (found == json.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

Reply Refused(int status, const std::string& reason) { return Reply{status, Json{{"error", reason}}.dump()}; }

struct RealPlayer {
    int32_t score = 0;
    std::string nick;
    std::optional<int32_t> avatarEmbedded;
};

// A group's size (g is the group's row): the one kept with it, or the default for a
// group stored before sizes were kept.
const std::string groupSize =
    "COALESCE((SELECT s.size FROM marathon_group_sizes s WHERE s.group_id = g.group_id), " +
    std::to_string(MarathonGroups::defaultGroupSize) + ")";
// A correlated subquery, like the size above: it only works inside a query that names
// marathon_groups as g.
const std::string groupMembers = "(SELECT COUNT(*) FROM marathon_members m WHERE m.group_id = g.group_id)";

}  // namespace

// The key on player and marathon holds a player to one group per marathon. Sizes have a table of
// their own, so a group row without a size stays valid and reads as the default.
MarathonGroups::MarathonGroups(PlayerStore& store, const std::string& path, GameServer::Clock clock, GroupSizeOf groupSizeOf)
    : store(store), clock(std::move(clock)), groupSizeOf(std::move(groupSizeOf)) {
    db = Sqlite::Open(path, true, 5000);
    Sqlite::CreateSchema(db,
                         {"CREATE TABLE IF NOT EXISTS marathon_groups (group_id TEXT PRIMARY KEY,"
                          " marathon_id INTEGER NOT NULL,"
                          " created_at INTEGER NOT NULL)",
                          "CREATE TABLE IF NOT EXISTS marathon_members (player_id TEXT NOT NULL,"
                          " marathon_id INTEGER NOT NULL,"
                          " group_id TEXT NOT NULL, PRIMARY KEY (player_id, marathon_id))",
                          "CREATE TABLE IF NOT EXISTS marathon_group_sizes (group_id TEXT PRIMARY KEY, size INTEGER NOT NULL)"},
                         "SQLite");
}

MarathonGroups::~MarathonGroups() { sqlite3_close(db); }

bool MarathonGroups::IsCheater(int32_t index) { return index < cheaters; }

// Depends on nothing but its arguments, and never falls as hours grow. For index 5 (steady) with
// unit 0.5 the pace is 25 + 30 * 0.5 = 40 a day; with a start at hour 6, hour 30 gives 24 hours
// played and a score of 40.
int32_t MarathonGroups::CompetitorScore(const std::string& groupId, int32_t index, double hours) {
    const uint64_t hash = Hash(groupId + ":" + std::to_string(index));
    // From 0 up to just under 1, so a cheater makes 600 to under 1000 a day and a slow competitor
    // 4 to under 18.
    const double unit = double(hash % 10007) / 10007.0;
    double perDay = 0;
    // Tested before the pace classes, since indexes 0 to 2 would otherwise fall under fast or
    // steady. The first fast competitors are therefore 10 and 11.
    if (IsCheater(index)) perDay = 600 + 400 * unit;
    else if (index % 10 < 2) perDay = 70 + 50 * unit;  // fast
    else if (index % 10 < 7) perDay = 25 + 30 * unit;  // steady
    else perDay = 4 + 14 * unit;                       // slow
    // Higher bits of the same hash choose a start 0 to 11 whole hours after the group was made, so
    // the competitors do not all set off together.
    const double startHours = double((hash >> 20) % 12);
    // Before the start the difference is negative; clamping it keeps the score at 0.
    const double played = std::max(0.0, hours - startHours);
    return static_cast<int32_t>(std::floor(perDay * played / 24.0));
}

// The routes and the hook capture this object, so it must outlive the game server's use of them.
void MarathonGroups::RegisterWith(GameServer& game) {
    game.AddPlayerRoute(MarathonPaths::scores,
                        [this](const std::string& playerId, const std::string& body) { return Scores(playerId, body); });
    game.AddPlayerRoute(MarathonPaths::players,
                        [this](const std::string& playerId, const std::string& body) { return Players(playerId, body); });
    game.SetBeforeReplyHook([this](const std::string& playerId) {
        // The player's own call is answered whatever happens here; the next one tries again.
        try {
            PlaceIfQualified(playerId);
        } catch (const std::exception& e) {
            groupsLog().error("placing a player failed", e);
        }
    });
}

// Takes no lock itself: the callers hold the mutex, which is not recursive, so locking it again
// here would be an error. The same goes for Members, GroupOf and OpenGroup.
std::optional<MarathonGroupInfo> MarathonGroups::FindGroup(const std::string& groupId) {
    const std::string sql = "SELECT g.marathon_id, g.created_at, " + groupMembers + ", " + groupSize +
                            " FROM marathon_groups g WHERE g.group_id = ?";
    Sqlite::Statement query(db, sql.c_str());
    query.Bind(1, groupId);
    if (!query.Step()) return std::nullopt;
    return MarathonGroupInfo{groupId, static_cast<int32_t>(query.Int(0)), query.Int(1), query.Int(2),
                             static_cast<int32_t>(query.Int(3))};
}

// The order by id gives real players with equal scores a fixed order in Table, whose sort is
// stable.
std::vector<std::string> MarathonGroups::Members(const std::string& groupId) {
    Sqlite::Statement query(db, "SELECT player_id FROM marathon_members WHERE group_id = ? ORDER BY player_id");
    query.Bind(1, groupId);
    std::vector<std::string> members;
    while (query.Step()) members.push_back(query.Text(0));
    return members;
}

std::optional<std::string> MarathonGroups::GroupOf(const std::string& playerId, int32_t marathonId) {
    Sqlite::Statement query(db, "SELECT group_id FROM marathon_members WHERE player_id = ? AND marathon_id = ?");
    query.Bind(1, playerId).Bind(2, int64_t{marathonId});
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

// Asked once, when a group is made. A missing callback, no definition, or a size of 0 or less all
// give defaultGroupSize.
int32_t MarathonGroups::NewGroupSize(int32_t marathonId) const {
    const std::optional<int32_t> size = groupSizeOf ? groupSizeOf(marathonId) : std::nullopt;
    return size && *size > 0 ? *size : defaultGroupSize;
}

// A group of size 50 stops taking real players at 10, one of size 6 at 6. The caller inserts the
// member row and must hold the mutex until then, or two players could be given the same last
// place.
std::string MarathonGroups::OpenGroup(int32_t marathonId) {
    // Room: fewer real players than ten and than the group's size.
    const std::string sql = "SELECT g.group_id FROM marathon_groups g WHERE g.marathon_id = ? AND " + groupMembers +
                            " < MIN(?, " + groupSize + ") ORDER BY g.created_at, g.rowid LIMIT 1";
    // Groups made in the same millisecond are told apart by rowid, so the one inserted first fills
    // first.
    Sqlite::Statement open(db, sql.c_str());
    open.Bind(1, int64_t{marathonId}).Bind(2, int64_t{realPlayersPerGroup});
    if (open.Step()) return open.Text(0);
    const std::string groupId = NewId();
    Sqlite::Statement insert(db, "INSERT INTO marathon_groups (group_id, marathon_id, created_at) VALUES (?, ?, ?)");
    insert.Bind(1, groupId).Bind(2, int64_t{marathonId}).Bind(3, clock()).Step();
    // Stored now so that a later change of the marathon's definition does not resize a running
    // group.
    Sqlite::Statement size(db, "INSERT INTO marathon_group_sizes (group_id, size) VALUES (?, ?)");
    size.Bind(1, groupId).Bind(2, int64_t{NewGroupSize(marathonId)}).Step();
    return groupId;
}

// Runs before replies, so a player with nothing to place must pass through without effect: no
// stored record, an unreadable one, or no active marathons simply return. The record itself is not
// changed here; the player learns of the group through the queued order.
void MarathonGroups::PlaceIfQualified(const std::string& playerId) {
    const auto stored = store.Find(playerId);
    if (!stored || !stored->record) return;
    Model::Players::PlayerDto dto;
    try {
        dto = Model::Players::PlayerFile::FromJsonText(*stored->record);
    } catch (const std::exception&) {
        return;
    }
    if (!dto.happenings || !dto.marathons || !dto.marathons->active) return;
    // Held from the membership check to the insert, so two simultaneous calls for one player
    // cannot both place them. The store is called with this mutex held, so store code must not
    // call back into this class.
    std::lock_guard lock(mutex);
    for (const auto& active : *dto.marathons->active) {
        if (active.groupId) continue;
        const auto happening = std::find_if(dto.happenings->happenings.begin(), dto.happenings->happenings.end(),
                                            [&](const auto& h) { return h.id == active.id; });
        // All three must hold to go on: the happening is in the record, it is not finished, and
        // its popup state has reached the threshold.
        if (happening == dto.happenings->happenings.end() || happening->finished.value_or(false) ||
            happening->lastPopupState.value_or(0) < qualifiedPopupState)
            continue;
        // Placed before: the order stays queued until the player has run it.
        if (GroupOf(playerId, active.id)) continue;
        const std::string groupId = OpenGroup(active.id);
        Sqlite::Statement member(db, "INSERT INTO marathon_members (player_id, marathon_id, group_id) VALUES (?, ?, ?)");
        member.Bind(1, playerId).Bind(2, int64_t{active.id}).Bind(3, groupId).Step();
        store.QueueOrder(playerId, "assignCompetitionGroup", Json{{"competitionId", active.id}, {"groupId", groupId}}.dump(),
                         clock());
        groupsLog().info("placed a player into group " + groupId + " of marathon " + std::to_string(active.id));
    }
}

std::vector<MarathonGroupInfo> MarathonGroups::Groups() {
    std::lock_guard lock(mutex);
    Sqlite::Statement query(db, "SELECT group_id FROM marathon_groups ORDER BY created_at, rowid");
    std::vector<std::string> ids;
    while (query.Step()) ids.push_back(query.Text(0));
    std::vector<MarathonGroupInfo> groups;
    for (const auto& id : ids)
        if (auto group = FindGroup(id)) groups.push_back(*group);
    return groups;
}

// The mutex covers only the reads of this class's tables. Player records are fetched and parsed
// after it is released, so a large group does not hold up placements.
std::vector<MarathonGroupRow> MarathonGroups::Table(const std::string& groupId) {
    std::optional<MarathonGroupInfo> group;
    std::vector<std::string> members;
    {
        std::lock_guard lock(mutex);
        group = FindGroup(groupId);
        if (!group) return {};
        members = Members(groupId);
    }
    // Milliseconds to hours: 5,400,000 ms after creation is 1.5.
    const double hours = double(clock() - group->createdAt) / 3'600'000.0;
    std::vector<MarathonGroupRow> rows;
    // The generated competitors fill the places the real players leave.
    const int32_t competitors = std::max<int32_t>(0, group->size - static_cast<int32_t>(members.size()));
    // Numbering from 0 means a joining player removes only the highest index: with size 50, three
    // members leave indexes 0 to 46 and a fourth leaves 0 to 45. The others keep their ids and
    // scores.
    for (int32_t i = 0; i < competitors; ++i) {
        MarathonGroupRow row;
        row.userId = CompetitorId(groupId, i);
        row.nick = nicks[Hash(row.userId) % nicks.size()];
        row.score = CompetitorScore(groupId, i, hours);
        row.cheater = IsCheater(i);
        rows.push_back(std::move(row));
    }
    for (const auto& playerId : members) {
        MarathonGroupRow row;
        row.userId = playerId;
        row.real = true;
        // A member without a readable record still gets a row, with score 0 and an empty nick, so
        // the table keeps its size.
        if (const auto stored = store.Find(playerId); stored && stored->record) {
            try {
                const auto dto = Model::Players::PlayerFile::FromJsonText(*stored->record);
                if (dto.social && dto.social->nick) row.nick = *dto.social->nick;
                if (dto.marathons && dto.marathons->active)
                    for (const auto& active : *dto.marathons->active)
                        if (active.id == group->marathonId) row.score = std::max(0, active.score.value_or(0));
            } catch (const std::exception&) {
            }
        }
        rows.push_back(std::move(row));
    }
    // On equal scores the rows keep the order they were added in: generated competitors before
    // real players.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    return rows;
}

// Fills refusal only when it returns nullopt. The lock is released on return, and Table takes it
// again.
std::optional<std::string> MarathonGroups::CheckedGroup(const std::string& playerId, const std::string& body, Reply& refusal) {
    const auto groupId = GroupIdOf(body);
    if (!groupId) {
        refusal = Refused(400, "expected groupId");
        return std::nullopt;
    }
    std::lock_guard lock(mutex);
    const auto group = FindGroup(*groupId);
    // An unknown group and a group the player is not in get the same answer, so a reply does not
    // reveal that another group exists. A player in no group compares unequal too.
    if (!group || GroupOf(playerId, group->marathonId) != *groupId) {
        refusal = Refused(404, "unknown group");
        return std::nullopt;
    }
    return groupId;
}

// A JSON object does not carry the table's ranking; the rows are matched by userId, the same key
// Players uses.
Reply MarathonGroups::Scores(const std::string& playerId, const std::string& body) {
    Reply refusal;
    const auto groupId = CheckedGroup(playerId, body, refusal);
    if (!groupId) return refusal;
    Json scores = Json::object();
    for (const auto& row : Table(*groupId)) scores[row.userId] = row.score;
    return Reply{200, Json{{"scores", std::move(scores)}}.dump()};
}

Reply MarathonGroups::Players(const std::string& playerId, const std::string& body) {
    Reply refusal;
    const auto groupId = CheckedGroup(playerId, body, refusal);
    if (!groupId) return refusal;
    Json players = Json::object();
    for (const auto& row : Table(*groupId)) {
        Json player{{"nick", row.nick}};
        // Written for cheaters only; for the others the key is absent, not false.
        if (row.cheater) player["c"] = true;
        players[row.userId] = std::move(player);
    }
    return Reply{200, Json{{"players", std::move(players)}}.dump()};
}

}  // namespace Server
