/*
 * Signs the two texts of the mobile login at construction, reads the player id back from the
 * member that carries one, and binds the records to JSON.
 */
#include "progress/sync/AuthDtos.h"

#include "foundation/core/crypto/SignedDataUtils.h"
#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/log/Errors.h"

namespace Core::Managers::Network {

MobAuthDto::MobAuthDto(const std::string& id, const std::string& platformName) {
    // Checked before anything is signed, so no record is built around an empty id. The platform
    // name is not checked.
    if (id.empty()) throw Core::Utils::InvalidOperationError("PlayerId is null or empty in MobAuthDto");
    playerId = SignedText::FromString(id);
    platform = SignedText::FromString(platformName);
}

std::optional<std::string> AuthDto::SignedPlayerId() const {
    using Core::Utils::Crypto::SignedDataUtils;
    // The mobile member decides alone when it is set: if its id does not validate, the answer is
    // none and the Windows-store member is not tried.
    if (mobAuth) return SignedDataUtils::GetIfDefinedAndValid<std::string>(&mobAuth->playerId);
    if (wsaAuth) return SignedDataUtils::GetIfDefinedAndValid<std::string>(&wsaAuth->playerId);
    return std::nullopt;
}

HOTEL_JSON_RECORD(MobAuthDto, playerId, platform)
HOTEL_JSON_RECORD(WsaAuthDto, playerId)
HOTEL_JSON_RECORD(FbAuthDto, serverSigned)
HOTEL_JSON_RECORD(IgAuthDto, serverSigned)
HOTEL_JSON_RECORD(VkAuthDto, viewerId, authKey)
HOTEL_JSON_RECORD(OkAuthDto, userId, sessionKey, authSig)
HOTEL_JSON_RECORD(FsAuthDto, viewerId, authKey)
HOTEL_JSON_RECORD(MmAuthDto, params)
HOTEL_JSON_RECORD(AuthDto, mobAuth, fbAuth, igAuth, vkAuth, okAuth, fsAuth, mmAuth, wsaAuth, secret)

}  // namespace Core::Managers::Network
