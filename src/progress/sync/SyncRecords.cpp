/*
 * Converts the records of the server protocol to JSON and back. ResponsePayloadDto is converted by
 * hand, because it holds its commands as JSON texts and not as parsed values; the other records
 * get their conversions from HOTEL_JSON_RECORD and a list of members. OpenPayload leads from a
 * reply to its commands: it checks the envelope first and then parses the envelope's data text.
 */
#include "progress/sync/SyncRecords.h"

#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/log/Errors.h"
#include "platform/json/BoundedJson.h"

namespace Core::Managers::Network {

// Each command text is parsed before it is added, so the output nests objects and not quoted
// strings. An absent list gives {}, an empty one {"commands":[]}.
std::string ResponsePayloadDto::ToJsonText() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (commands) {
        json["commands"] = nlohmann::ordered_json::array();
        for (const std::string& command : *commands) json["commands"].push_back(::Platform::ParseBoundedJson<nlohmann::ordered_json>(command));
    }
    return json.dump();
}

ResponsePayloadDto ResponsePayloadDto::FromJsonText(const std::string& text) {
    const nlohmann::ordered_json json = ::Platform::ParseBoundedJson<nlohmann::ordered_json>(text);
    if (!json.is_object()) throw Core::Utils::InvalidCastError("ResponsePayloadDto is not an object");
    ResponsePayloadDto dto;
    auto it = json.find("commands");
    // A missing or null list leaves commands unset, while [] gives a set but empty list.
    if (it == json.end() || it->is_null()) return dto;
    if (!it->is_array()) throw Core::Utils::InvalidCastError("ResponsePayloadDto.commands is not a list");
    dto.commands.emplace();
    // dump() drops whitespace but ordered_json keeps the key order: { "b": 1, "a": 2 } is stored
    // as {"b":1,"a":2}.
    for (const auto& command : *it) dto.commands->push_back(command.dump());
    return dto;
}

// The target is a plain nlohmann::json, which sorts keys, so the commands' key order is lost on
// this route.
void to_json(nlohmann::json& json, const ResponsePayloadDto& record) { json = ::Platform::ParseBoundedJson(record.ToJsonText()); }

void from_json(const nlohmann::json& json, ResponsePayloadDto& record) { record = ResponsePayloadDto::FromJsonText(json.dump()); }

std::optional<ResponsePayloadDto> OpenPayload(const std::optional<SignedDataDto<ResponsePayloadDto>>& envelope) {
    // A valid envelope whose text is malformed still throws below; it does not come back as
    // nullopt.
    if (!envelope || !envelope->IsValid()) return std::nullopt;
    return ResponsePayloadDto::FromJsonText(envelope->data);
}

// The lists repeat inherited members, such as auth from BaseAuthReq.
HOTEL_JSON_RECORD(GetReq, auth, clientVersion)
HOTEL_JSON_RECORD(ApplyReq, auth, clientVersion, data, deviceId)
HOTEL_JSON_RECORD(UpdateReq, auth, data)
HOTEL_JSON_RECORD(CheckReq, auth)
HOTEL_JSON_RECORD(CheckProgressData, facebookUserId, facebookAccessToken, progress)
HOTEL_JSON_RECORD(CheckProgressReq, auth, data)
HOTEL_JSON_RECORD(InstantGamesAuthReq, signedPlayerInfo)
HOTEL_JSON_RECORD(InitUpdatePopupDto, localizedText, imageUrl, blockApp)
HOTEL_JSON_RECORD(InitAfterUpdateDto, localizedText, imageUrl, rewards)
HOTEL_JSON_RECORD(DeveloperToolsDto, eligible, playerId, expires)
HOTEL_JSON_RECORD(UpdateResp, time, payload)
HOTEL_JSON_RECORD(GetResp, time, payload, socialUserId, updatePopup, afterUpdate, developerTools, showFbConnect, secret,
                  player, userId)
HOTEL_JSON_RECORD(ApplyResp, time, payload, socialUserId, updatePopup, afterUpdate, developerTools, showFbConnect, secret,
                  player)
HOTEL_JSON_RECORD(CheckProgressResp, clientProgressIsOutOfDate)
HOTEL_JSON_RECORD(InstantGamesAuthResp, serverSigned)

}  // namespace Core::Managers::Network
