#include "foundation/core/json/JsonHelper.h"

#include "foundation/core/log/Errors.h"

namespace Core::Utils {
namespace {

void DropNullMembers(nlohmann::json& json) {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end();) {
            if (it->is_null()) {
                it = json.erase(it);
            } else {
                DropNullMembers(*it);
                ++it;
            }
        }
    } else if (json.is_array()) {
        for (auto& element : json) DropNullMembers(element);
    }
}

}  // namespace

std::string JsonHelper::ToJsonText(nlohmann::json json) {
    DropNullMembers(json);
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json JsonHelper::Parse(std::string_view text) { return nlohmann::json::parse(text); }

void JsonHelper::ExpectObject(const nlohmann::json& json, const char* typeName) {
    if (!json.is_object()) {
        throw InvalidCastError(std::string("Expected a JSON object for ") + typeName + ", found " + json.type_name());
    }
}

}  // namespace Core::Utils
