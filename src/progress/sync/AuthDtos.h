#pragma once
// The authentication records of the game-server requests: exactly one platform
// member of AuthDto is set, the others are written as null. `secret` is the
// player's own credential, issued by the server when it creates the player and
// sent with every call; the player id is only an identifier.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "foundation/core/crypto/SignedDataDto.h"
#include "foundation/core/json/JsonRecord.h"

namespace Core::Managers::Network {

using SignedText = Core::Utils::Crypto::SignedDataDto<std::string>;

struct MobAuthDto {
    SignedText playerId;
    SignedText platform;

    MobAuthDto() = default;
    // Signs both texts; an absent or empty id fails with "PlayerId is null or empty in MobAuthDto".
    MobAuthDto(const std::string& playerId, const std::string& platform);
};

struct WsaAuthDto {
    SignedText playerId;
};

struct FbAuthDto {
    std::optional<std::string> serverSigned;
};

struct IgAuthDto {
    std::optional<std::string> serverSigned;
};

struct VkAuthDto {
    int32_t viewerId = 0;
    std::optional<std::string> authKey;
};

struct OkAuthDto {
    int64_t userId = 0;
    std::optional<std::string> sessionKey;
    std::optional<std::string> authSig;
};

struct FsAuthDto {
    int32_t viewerId = 0;
    std::optional<std::string> authKey;
};

struct MmAuthDto {
    std::optional<std::map<std::string, std::string>> params;
};

struct AuthDto {
    std::optional<MobAuthDto> mobAuth;
    std::optional<FbAuthDto> fbAuth;
    std::optional<IgAuthDto> igAuth;
    std::optional<VkAuthDto> vkAuth;
    std::optional<OkAuthDto> okAuth;
    std::optional<FsAuthDto> fsAuth;
    std::optional<MmAuthDto> mmAuth;
    std::optional<WsaAuthDto> wsaAuth;
    std::optional<std::string> secret;

    // The id the mobile or Windows-store member names; none when it is not a valid signed text.
    std::optional<std::string> SignedPlayerId() const;
};

HOTEL_JSON_DECLARE(MobAuthDto)
HOTEL_JSON_DECLARE(WsaAuthDto)
HOTEL_JSON_DECLARE(FbAuthDto)
HOTEL_JSON_DECLARE(IgAuthDto)
HOTEL_JSON_DECLARE(VkAuthDto)
HOTEL_JSON_DECLARE(OkAuthDto)
HOTEL_JSON_DECLARE(FsAuthDto)
HOTEL_JSON_DECLARE(MmAuthDto)
HOTEL_JSON_DECLARE(AuthDto)

}  // namespace Core::Managers::Network
