/*
 * Turns addresses and bodies into log text. Body parses the text, lets Redact change the tree in
 * place, dumps it again, escapes control characters and cuts the length. Redact goes by member
 * names: a withheld name removes the member, a name outside the protocol leaves only a size, and a
 * known name is descended into.
 */
#include "progress/sync/LogRedaction.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "foundation/core/text/StringUtils.h"
#include "platform/json/BoundedJson.h"
#include "progress/sync/HttpJson.h"

namespace Core::Managers::Network {
namespace {

// A credential, or an id of the device or of its advertising that tells who plays.
bool IsWithheldName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // The parts are sought in the lowered name, so they must be lower case themselves: "deviceId"
    // becomes "deviceid" and is withheld, although the protocol list names it too.
    for (const char* part : {"auth", "token", "secret", "deviceid", "advertis"}) {
        if (name.find(part) != std::string::npos) return true;
    }
    return false;
}

// The members of the protocol's requests and replies (credentials are left out
// whatever their name).
bool IsProtocolName(std::string_view name) {
    // The size must equal the number of names: a smaller one does not compile, a larger one adds
    // empty entries that would match an empty member name.
    static constexpr std::array<std::string_view, 28> names{
        "afterUpdate", "blockApp", "clientProgressIsOutOfDate", "clientVersion", "commands", "data",
        "developerTools", "deviceId", "eligible", "error", "expires", "facebookUserId", "imageUrl", "localizedText",
        "payload", "platform", "player", "playerId", "progress", "rewards", "serverSigned", "showFbConnect",
        "signature", "signedPlayerInfo", "socialUserId", "time", "updatePopup", "userId"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Size(size_t bytes) { return "[" + std::to_string(bytes) + " bytes]"; }

size_t DumpedSize(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).size();
}

// `freeNames`: the members are a table's keys (the texts by language), not fields.
void Redact(nlohmann::ordered_json& json, bool freeNames = false) {
    if (json.is_string()) {
        const size_t size = json.get_ref<const std::string&>().size();
        // A text of 200 bytes stays, one of 201 becomes "[201 bytes]".
        if (size > LogRedaction::maxTextChars) json = Size(size);
        return;
    }
    if (json.is_array()) {
        for (auto& element : json) Redact(element);
        return;
    }
    if (!json.is_object()) return;
    // An envelope: its data is a player record or an order list.
    const bool envelope = json.contains("signature") && json.contains("data") && json["data"].is_string();
    for (auto it = json.begin(); it != json.end();) {
        if (IsWithheldName(it.key())) {
            // erase answers the next member, so the loop goes on without the increment.
            it = json.erase(it);
            continue;
        }
        // Tested before the protocol names, because "data" is one of them and a short payload
        // would otherwise be written out.
        if (envelope && it.key() == "data") it.value() = Size(it.value().get_ref<const std::string&>().size());
        else if (!freeNames && !IsProtocolName(it.key())) it.value() = Size(DumpedSize(it.value()));
        else Redact(it.value(), it.key() == "localizedText");
        ++it;
    }
}

}  // namespace

std::string LogRedaction::Url(std::string_view url) {
    const auto query = url.find('?');
    if (query == std::string_view::npos) return Text(url);
    return Text(url.substr(0, query)) + "?[redacted]";
}

std::string LogRedaction::Body(std::string_view body) {
    if (body.empty()) return {};
    nlohmann::ordered_json json = ::Platform::ParseBoundedJsonOrDiscarded<nlohmann::ordered_json>(body);
    // Text that does not parse has no member names to filter by, so nothing of it is shown.
    if (json.is_discarded()) return Size(body.size());
    Redact(json);
    std::string text = Text(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // The limit applies to the redacted, escaped text, while the size given is that of the
    // original body.
    if (text.size() > maxBodyChars) text = text.substr(0, maxBodyChars) + "... " + Size(body.size());
    return text;
}

std::string LogRedaction::Text(std::string_view text) { return Core::Utils::StringUtils::EscapeControls(text); }

}  // namespace Core::Managers::Network
