#pragma once
// Whether the player has the developer's rights: the game server's grant of the
// initial load counts only when it is given, names the loaded player and its
// expiry ("YYYY-MM-DDTHH:MM:SS[.fff]" with "Z" or an offset "+HH:MM") lies ahead by
// the server's clock. Asked each time, so a grant ends when it expires.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "progress/sync/SyncRecords.h"

namespace Core::AppLifetime {
class PlayerProxy;
}

namespace Core::AppModule {

class AdmModule {
public:
    explicit AdmModule(std::shared_ptr<AppLifetime::PlayerProxy> playerProxy) : playerProxy(std::move(playerProxy)) {}

    // Stores the grant of the initial load (none: no grant).
    void InitWithoutFile(std::optional<Core::Managers::Network::DeveloperToolsDto> developerTools);
    bool isAdm() const;

    // The instant of a date and time with its offset, Unix ms; none when the text is
    // not one (an instant without an offset is not one).
    static std::optional<int64_t> ParseInstant(std::string_view text);

private:
    std::shared_ptr<AppLifetime::PlayerProxy> playerProxy;
    std::optional<Core::Managers::Network::DeveloperToolsDto> grant;
};

}  // namespace Core::AppModule
