#pragma once
// The request and reply records of the game-server protocol. Requests are written
// with every member (absent ones as null); replies are read member by member, a
// missing member keeping its default. The player record and the server's orders
// travel in signed envelopes.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/RewardDto.h"
#include "data/player/PlayerDto.h"
#include "data/player/ProgressDto.h"
#include "foundation/core/crypto/SignedDataDto.h"
#include "foundation/core/json/JsonRecord.h"
#include "progress/sync/AuthDtos.h"

namespace Core::Managers::Network {

using Core::Utils::Crypto::SignedDataDto;

// The paths, appended to the server's base address.
namespace SyncPaths {
inline constexpr const char* get = "/api/v1/player/get-or-create";
inline constexpr const char* apply = "/api/v1/player/apply?version=2";
inline constexpr const char* update = "/api/v1/player/update";
inline constexpr const char* replace = "/api/v1/player/replace";
inline constexpr const char* check = "/api/v1/player/check";
inline constexpr const char* checkProgress = "/api/v1/player/check-progress";
inline constexpr const char* instantGamesAuth = "/api/v1/instant-games/auth";
}  // namespace SyncPaths

// The server's orders: each one's JSON object text, in the order the server wrote them.
struct ResponsePayloadDto {
    std::optional<std::vector<std::string>> commands;

    // The text of {"commands": [...]}.
    std::string ToJsonText() const;
    // An unreadable text fails with the JSON reader's error.
    static ResponsePayloadDto FromJsonText(const std::string& text);
};

struct BaseAuthReq {
    std::optional<AuthDto> auth;
};

struct GetReq : BaseAuthReq {
    std::optional<std::string> clientVersion;
};

struct ApplyReq : GetReq {
    std::optional<SignedDataDto<Model::Players::PlayerDto>> data;
    std::optional<std::string> deviceId;
};

struct UpdateReq : BaseAuthReq {
    std::optional<SignedDataDto<Model::Players::PlayerDto>> data;
};

struct CheckReq : BaseAuthReq {};

struct CheckProgressData {
    std::optional<std::string> facebookUserId;
    // The login provider's token of that account, which proves it is the player's.
    std::optional<std::string> facebookAccessToken;
    std::optional<Model::Players::ProgressDto> progress;
};

struct CheckProgressReq : BaseAuthReq {
    std::optional<SignedDataDto<CheckProgressData>> data;
};

struct InstantGamesAuthReq {
    std::optional<std::string> signedPlayerInfo;
};

struct UpdateTextImageDto {
    std::optional<std::map<std::string, std::string>> localizedText;
    std::optional<std::string> imageUrl;
};

struct InitUpdatePopupDto : UpdateTextImageDto {
    bool blockApp = false;
};

struct InitAfterUpdateDto : UpdateTextImageDto {
    std::optional<std::vector<Model::Rewards::RewardDto>> rewards;
};

struct DeveloperToolsDto {
    bool eligible = false;
    std::optional<std::string> playerId;
    std::optional<std::string> expires;
};

struct RespWithTime {
    int64_t time = 0;
};

struct UpdateResp : RespWithTime {
    std::optional<SignedDataDto<ResponsePayloadDto>> payload;
};

using CheckResp = UpdateResp;

struct BaseGetApplyResp : UpdateResp {
    std::optional<std::string> socialUserId;
    std::optional<InitUpdatePopupDto> updatePopup;
    std::optional<InitAfterUpdateDto> afterUpdate;
    std::optional<SignedDataDto<DeveloperToolsDto>> developerTools;
    bool showFbConnect = false;
    // Only in the reply that created the player: the credential of its later calls.
    std::optional<std::string> secret;
};

struct GetResp : BaseGetApplyResp {
    std::optional<SignedDataDto<Model::Players::PlayerDto>> player;
    std::optional<std::string> userId;
};

struct ApplyResp : BaseGetApplyResp {
    std::optional<SignedDataDto<Model::Players::SynchronizedPlayerDto>> player;
};

struct CheckProgressResp {
    bool clientProgressIsOutOfDate = false;
};

struct InstantGamesAuthResp {
    std::optional<std::string> serverSigned;
};

// The orders of a reply's payload; none when the envelope is missing or invalid.
std::optional<ResponsePayloadDto> OpenPayload(const std::optional<SignedDataDto<ResponsePayloadDto>>& envelope);

HOTEL_JSON_DECLARE(ResponsePayloadDto)
HOTEL_JSON_DECLARE(GetReq)
HOTEL_JSON_DECLARE(ApplyReq)
HOTEL_JSON_DECLARE(UpdateReq)
HOTEL_JSON_DECLARE(CheckReq)
HOTEL_JSON_DECLARE(CheckProgressData)
HOTEL_JSON_DECLARE(CheckProgressReq)
HOTEL_JSON_DECLARE(InstantGamesAuthReq)
HOTEL_JSON_DECLARE(InitUpdatePopupDto)
HOTEL_JSON_DECLARE(InitAfterUpdateDto)
HOTEL_JSON_DECLARE(DeveloperToolsDto)
HOTEL_JSON_DECLARE(UpdateResp)
HOTEL_JSON_DECLARE(GetResp)
HOTEL_JSON_DECLARE(ApplyResp)
HOTEL_JSON_DECLARE(CheckProgressResp)
HOTEL_JSON_DECLARE(InstantGamesAuthResp)

}  // namespace Core::Managers::Network
