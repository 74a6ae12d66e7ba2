#pragma once
// The player's credential on the game server, kept beside the player file
// ("Player.secret"), together with the id it belongs to, enciphered like the
// player file and readable by the owner only. It is never logged.

#include <optional>
#include <string>

namespace Core::Managers {

class PlayerSecretFile {
public:
    static std::string Path();
    // The secret stored for that id; none when there is no file, it is unreadable
    // or it belongs to another id.
    static std::optional<std::string> Load(const std::string& userId);
    // Replaces the file on the data folder's writer thread (the frame goes on; a read
    // of the file waits for it); a failed write is reported as every queued write's is.
    static void Save(const std::string& userId, const std::string& secret);
};

}  // namespace Core::Managers
