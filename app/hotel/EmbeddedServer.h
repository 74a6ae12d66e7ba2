#pragma once
// The game server the game plays against when no other is named: hotel-server
// (beside the game's own program) started as a child on a free loopback port, its
// SQLite file in the game's data folder, serving the game's own live-event definitions
// (content/server/happenings.json) as the content server, stopped when the game quits.
// The child dies with the game even when the game is killed.
//
// It is a server for tests: it takes the game's test store's receipts
// (--for-tests), signed with the key of its own settings file beside the database
// ("server-store-keys.json", made with a new random key at the first start and
// kept, so a purchase still waiting for its check verifies after a restart); the
// game's test store is given the same key. The game ships no key; a game played
// against another server for tests finds the key in the same file of its data
// folder, when the one who started that server put it there.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

#include "services/purchasing/StoreKeys.h"

namespace HotelApp {

class EmbeddedServer {
public:
    static constexpr const char* databaseFileName = "server.sqlite";
    static constexpr const char* storeKeysFileName = "server-store-keys.json";

    EmbeddedServer() = default;
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    // Starts the program and waits (at most 10 s) for the port it took (a free one
    // unless `port` names one); throws with the reason when it cannot.
    void Start(const std::string& program, const std::string& databasePath, int port = 0,
               const std::string& happeningsPath = {});
    // Starts the program without waiting for it; throws when it cannot be started.
    void Launch(const std::string& program, const std::string& databasePath, int port = 0,
                const std::string& happeningsPath = {});
    // Whether the launched program listens: true once it said where (url() set, the game's
    // test store given its key), false when it ended or said nothing useful within 10 s
    // of its launch (it is stopped; startError() says why), none while it may still;
    // waits at most `waitMillis` for its output.
    std::optional<bool> Poll(int waitMillis = 0);
    const std::string& startError() const { return startError_; }
    // SIGTERM, then SIGKILL after 5 s; the exit code (128 + a signal), -1 when none runs.
    int Stop();

    bool running() const { return pid > 0; }
    const std::string& url() const { return url_; }

    // hotel-server in the folder of the running program.
    static std::string ProgramBesideThis();
    // The game's own live-event definitions beside its resources; empty when there are none.
    static std::string GameHappenings();
    // The keys of a server's settings file; an error names the file, never a key.
    static Core::AppModule::Purchasing::StoreKeys ReadStoreKeys(const std::string& path);

private:
    pid_t pid = -1;
    int output = -1;
    std::string url_;
    std::string firstLine;
    std::string startError_;
    std::chrono::steady_clock::time_point startDeadline;
    Core::AppModule::Purchasing::StoreKeys keys;
};

}  // namespace HotelApp
