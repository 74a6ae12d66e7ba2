#pragma once
// The reference game server's handling of one request: the path and the body in,
// the status and the reply body out, with no HTTP in between (the program
// listens; tests and fuzzing call it directly).
//
// Every call names its player by the signed id of its authentication and proves
// it with the secret the server issued when it created the player. A body that
// cannot be read (or is nested deeper than the protocol's records ever are), a bad
// signature or a wrong secret is refused with a 4xx status and a log line that
// names the path (control characters escaped) and the reason, never the body.
// An apply writes its merge only over the record it was built from.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "progress/sync/SyncRecords.h"

namespace Server {

class PlayerStore;
class SocialAccounts;

struct Reply {
    int status = 200;
    std::string body;  // JSON unless the type says otherwise
    std::string contentType = "application/json";
};

class GameServer {
public:
    using Clock = std::function<int64_t()>;  // Unix ms

    explicit GameServer(PlayerStore& store, Clock clock = {});

    // The points a write of a player passes: its request read and checked, and its
    // write committed (before the reply is sent). Fault tests stop the server there.
    enum class WriteStage { received, committed };
    using WriteHook = std::function<void(WriteStage)>;
    void SetWriteHook(WriteHook hook) { writeHook = std::move(hook); }

    // How often an apply merges again when the record changed under it.
    static constexpr int maxMergeAttempts = 5;

    Reply Handle(const std::string& path, const std::string& body);
    // Hands one more path to a handler of its own (analytics, purchases; set up before
    // serving): its body in, its reply out. Its refusals are its own; what it throws is
    // answered 500 like the others'.
    using Route = std::function<Reply(const std::string& body)>;
    void AddRoute(const std::string& path, Route route) { routes[path] = std::move(route); }
    // A path served by another handler for one player (support): the body's "auth"
    // is checked as for the calls above, and refused the same way, before the
    // handler gets the authenticated player's id and the body.
    using PlayerRoute = std::function<Reply(const std::string& playerId, const std::string& body)>;
    void AddPlayerRoute(const std::string& path, PlayerRoute route);
    // The social login provider that vouches for social ids; without one, no check of
    // progress finds another player's.
    void SetSocialAccounts(SocialAccounts* accounts) { social = accounts; }
    // Runs for the authenticated player before an apply, update or check is answered,
    // so that orders it queues go out in that answer (the marathon groups).
    using BeforeReplyHook = std::function<void(const std::string& playerId)>;
    void SetBeforeReplyHook(BeforeReplyHook hook) { beforeReply = std::move(hook); }
    // The developer-tools grant of a player, which the initial load carries; none
    // without one.
    using DeveloperGrantOf =
        std::function<std::optional<Core::Managers::Network::DeveloperToolsDto>(const std::string& playerId)>;
    void SetDeveloperGrants(DeveloperGrantOf grantOf) { developerGrants = std::move(grantOf); }

private:
    Reply GetOrCreate(const std::string& path, const std::string& body);
    Reply Apply(const std::string& path, const std::string& body);
    Reply Update(const std::string& path, const std::string& body);
    Reply Check(const std::string& path, const std::string& body);
    Reply CheckProgress(const std::string& path, const std::string& body);
    std::string AuthenticatedPlayer(const std::string& body);
    void Reached(WriteStage stage) const;

    PlayerStore& store;
    Clock clock;
    std::map<std::string, Route> routes;
    WriteHook writeHook;
    SocialAccounts* social = nullptr;
    BeforeReplyHook beforeReply;
    DeveloperGrantOf developerGrants;
};

}  // namespace Server
