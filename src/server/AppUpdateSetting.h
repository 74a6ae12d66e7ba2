#pragma once
// The reference server's stand-in for the store's in-app update check: one setting
// of the server, kept in its SQLite file, says whether a newer version is offered
// and how ("none", "flexible", "immediate"), with its version code and download
// size. "hotel-server app-update" sets it; the game reads it with a GET of
// "/api/v1/stand-in/app-update" and gets {"update", "versionCode", "totalBytes"}.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "server/GameServer.h"

struct sqlite3;

namespace Server {

namespace AppUpdatePaths {
inline constexpr const char* setting = "/api/v1/stand-in/app-update";
}

struct AppUpdateOffer {
    std::string update = "none";  // none, flexible or immediate
    int64_t versionCode = 0;
    int64_t totalBytes = 0;

    static bool IsKind(const std::string& update);
};

class AppUpdateSetting {
public:
    explicit AppUpdateSetting(const std::string& path);
    ~AppUpdateSetting();
    AppUpdateSetting(const AppUpdateSetting&) = delete;
    AppUpdateSetting& operator=(const AppUpdateSetting&) = delete;

    // An unknown kind is an InvalidArgument.
    void Set(const AppUpdateOffer& offer);
    AppUpdateOffer Get();

    static bool Serves(const std::string& path) { return path == AppUpdatePaths::setting; }
    Reply Handle(const std::string& path);

private:
    std::mutex mutex;
    sqlite3* db = nullptr;
};

}  // namespace Server
