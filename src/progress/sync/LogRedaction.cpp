#include "progress/sync/LogRedaction.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace Core::Managers::Network {
namespace {

// A credential, or an id of the device or of its advertising that tells who plays.
bool IsWithheldName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* part : {"auth", "token", "secret", "deviceid", "advertis"}) {
        if (name.find(part) != std::string::npos) return true;
    }
    return false;
}

std::string Size(size_t bytes) { return "[" + std::to_string(bytes) + " bytes]"; }

void Redact(nlohmann::ordered_json& json) {
    if (json.is_array()) {
        for (auto& element : json) Redact(element);
        return;
    }
    if (!json.is_object()) return;
    // An envelope: its data is a player record or an order list.
    if (json.contains("signature") && json.contains("data") && json["data"].is_string()) {
        json["data"] = Size(json["data"].get_ref<const std::string&>().size());
        return;
    }
    for (auto it = json.begin(); it != json.end();) {
        if (IsWithheldName(it.key())) {
            it = json.erase(it);
        } else {
            Redact(it.value());
            ++it;
        }
    }
}

}  // namespace

std::string LogRedaction::Url(std::string_view url) {
    const auto query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, query)) + "?[redacted]";
}

std::string LogRedaction::Body(std::string_view body) {
    if (body.empty()) return {};
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(body, nullptr, false);
    if (json.is_discarded()) return Size(body.size());
    Redact(json);
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Core::Managers::Network
