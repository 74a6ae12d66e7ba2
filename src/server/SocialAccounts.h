#pragma once
// The reference server's stand-in for the social login provider: accounts with an
// id, a first name and a password (made by "hotel-server social-account", which
// prints the password once), a login that trades the id and password for an access
// token, the account's profile for a token ({"id", "first_name", "picture"}), and
// each account's picture (a PNG drawn from its id).
//
// The game server trusts a social id only through a token: a check of progress
// names its token, the provider tells whose account it is, and the server links that
// account to the player that proved it; only linked players count as that account's.
// Passwords and tokens are kept as SHA-256 hashes and never logged.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/GameServer.h"

struct sqlite3;

namespace Server {

namespace SocialPaths {
inline constexpr const char* login = "/api/v1/stand-in/social/login";
inline constexpr const char* me = "/api/v1/stand-in/social/me";
inline constexpr const char* picturePrefix = "/api/v1/stand-in/social/picture/";
}  // namespace SocialPaths

class SocialAccounts {
public:
    explicit SocialAccounts(const std::string& path);
    ~SocialAccounts();
    SocialAccounts(const SocialAccounts&) = delete;
    SocialAccounts& operator=(const SocialAccounts&) = delete;

    // Makes the account (or gives an existing one a new password); answers the password.
    std::string CreateAccount(const std::string& id, const std::string& firstName);
    // A new access token, or none for a wrong id or password.
    std::optional<std::string> Login(const std::string& id, const std::string& password);
    // The account a token belongs to.
    std::optional<std::string> AccountOfToken(const std::string& token);
    std::optional<std::string> FirstNameOf(const std::string& id);

    void Link(const std::string& socialId, const std::string& playerId);
    std::vector<std::string> LinkedPlayers(const std::string& socialId);

    // POST login {"account", "password"} → {"id", "token"}; 401 when refused.
    Reply HandleLogin(const std::string& body);
    // POST me {"token"} → the profile; 401 for an unknown token.
    Reply HandleMe(const std::string& body, const std::string& pictureBaseUrl);
    static bool ServesPicture(const std::string& path);
    // GET picture/ID → image/png; 404 for an unknown account.
    Reply HandlePicture(const std::string& path);
    // Serves the login and the profile on the game server's paths.
    void RegisterWith(GameServer& game, std::string pictureBaseUrl);

    // A flat picture of the colour the id hashes to, 64 × 64, as PNG bytes.
    static std::string PictureOf(const std::string& id);

private:
    std::mutex mutex;
    sqlite3* db = nullptr;
};

}  // namespace Server
