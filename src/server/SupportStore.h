#pragma once
// The reference server's stand-in for the support desk: the number of unread
// support replies of each player, kept in the same SQLite file (a table of its own,
// its own connection). "hotel-server support" sets it; the game asks for it at
// "/api/v1/support/unread" with the player's {"auth"}, as every call of the game
// server carries it, and gets {"count"} of that player; "/api/v1/support/read" (the
// player opened the conversation) sets that count to 0.

#include <cstdint>
#include <mutex>
#include <string>

#include "server/GameServer.h"

struct sqlite3;

namespace Server {

namespace SupportPaths {
inline constexpr const char* unread = "/api/v1/support/unread";
inline constexpr const char* read = "/api/v1/support/read";
}

class SupportStore {
public:
    explicit SupportStore(const std::string& path);
    ~SupportStore();
    SupportStore(const SupportStore&) = delete;
    SupportStore& operator=(const SupportStore&) = delete;

    void SetUnread(const std::string& playerId, int64_t count);
    int64_t Unread(const std::string& playerId);

private:
    std::mutex mutex;
    sqlite3* db = nullptr;
};

// The unread count of an authenticated player.
Reply HandleSupportUnread(SupportStore& store, const std::string& playerId);
// The player's replies are read: the count is 0 from now on.
Reply HandleSupportRead(SupportStore& store, const std::string& playerId);

// Serves the support paths from the store, for authenticated players only.
void AddSupportRoutes(GameServer& game, SupportStore& store);

}  // namespace Server
