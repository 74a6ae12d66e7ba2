#pragma once
// The reference game server's handling of one request: the path and the body in,
// the status and the reply body out, with no HTTP in between (the program
// listens; tests and fuzzing call it directly).
//
// Every call names its player by the signed id of its authentication and proves
// it with the secret the server issued when it created the player. A body that
// cannot be read, a bad signature or a wrong secret is refused with a 4xx status
// and a log line that names the path and the reason, never the body.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Server {

class PlayerStore;

struct Reply {
    int status = 200;
    std::string body;  // JSON
};

class GameServer {
public:
    using Clock = std::function<int64_t()>;  // Unix ms

    explicit GameServer(PlayerStore& store, Clock clock = {});

    Reply Handle(const std::string& path, const std::string& body);
    // A path served by another handler (analytics, support): its body in, its reply out.
    using Route = std::function<Reply(const std::string& body)>;
    void AddRoute(const std::string& path, Route route) { routes[path] = std::move(route); }

private:
    Reply GetOrCreate(const std::string& path, const std::string& body);
    Reply Apply(const std::string& path, const std::string& body);
    Reply Update(const std::string& path, const std::string& body);
    Reply Check(const std::string& path, const std::string& body);
    Reply CheckProgress(const std::string& path, const std::string& body);

    PlayerStore& store;
    Clock clock;
    std::map<std::string, Route> routes;
};

}  // namespace Server
