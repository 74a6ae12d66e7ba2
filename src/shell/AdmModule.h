#pragma once
// Whether the player has the developer's rights: this device or the loaded player's
// user id is on the allow-lists of the resource "settings/admins" ({"deviceIds": [...],
// "userIds": [...]}; a copy in the build's resources folder overrides the shipped,
// empty one), or the game server's grant of the initial load counts: it is given,
// names the loaded player and its expiry ("YYYY-MM-DDTHH:MM:SS[.fff]" with "Z" or an
// offset "+HH:MM") lies ahead by the server's clock. Asked each time, so a grant ends
// when it expires.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/AdmRights.h"

#include "progress/sync/SyncRecords.h"

namespace Core::AppLifetime {
class PlayerProxy;
}

namespace Core::AppModule {

struct AdmAllowLists {
    static constexpr const char* resourcePath = "settings/admins";
    std::vector<std::string> deviceIds;
    std::vector<std::string> userIds;

    // Lists that are missing or are no lists of texts are empty.
    static AdmAllowLists Parse(const std::string& text);
    // From the resource; empty lists without it.
    static AdmAllowLists Load();
};

class AdmModule final : public AdmRights {
public:
    explicit AdmModule(std::shared_ptr<AppLifetime::PlayerProxy> playerProxy,
                       AdmAllowLists allowLists = AdmAllowLists::Load())
        : playerProxy(std::move(playerProxy)), allowLists(std::move(allowLists)) {}

    // Stores the grant of the initial load (none: no grant).
    void InitWithoutFile(std::optional<Core::Managers::Network::DeveloperToolsDto> developerTools);
    bool isAdm() const override;

    // The instant of a date and time with its offset, Unix ms; none when the text is
    // not one (an instant without an offset is not one).
    static std::optional<int64_t> ParseInstant(std::string_view text);

private:
    std::shared_ptr<AppLifetime::PlayerProxy> playerProxy;
    std::optional<Core::Managers::Network::DeveloperToolsDto> grant;
    AdmAllowLists allowLists;
};

}  // namespace Core::AppModule
