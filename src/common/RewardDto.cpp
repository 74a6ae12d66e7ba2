/*
 * Converts a RewardDto to and from JSON through the to_json and from_json functions that
 * nlohmann::json finds by argument-dependent lookup.
 */
#include "common/RewardDto.h"

#include <nlohmann/json.hpp>

namespace Model::Rewards {

std::string RewardDto::ToString() const {
    if (skin) return "{skin: " + *skin + "}";
    if (avatar) return "{avatar: " + *avatar + "}";
    return "{" + itemId.value_or("") + ": " + std::to_string(count) + "}";
}

void to_json(nlohmann::json& json, const RewardDto& reward) {
    // Starting from an empty object drops whatever the target held before, and the count is then
    // written even when it is 0.
    json = nlohmann::json::object();
    if (reward.itemId) json["itemId"] = *reward.itemId;
    json["count"] = reward.count;
    if (reward.skin) json["skin"] = *reward.skin;
    if (reward.avatar) json["avatar"] = *reward.avatar;
}

namespace {
// Absent and null both give none; a value of another type makes get throw.
std::optional<std::string> OptionalText(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) return std::nullopt;
    return found->get<std::string>();
}
}  // namespace

void from_json(const nlohmann::json& json, RewardDto& reward) {
    reward.itemId = OptionalText(json, "itemId");
    const auto count = json.find("count");
    // A missing or null count reads as 0, so {"itemId": "gem"} gives gem with count 0.
    reward.count = count == json.end() || count->is_null() ? 0 : count->get<int32_t>();
    reward.skin = OptionalText(json, "skin");
    reward.avatar = OptionalText(json, "avatar");
}

}  // namespace Model::Rewards
