/*
 * Writes both members of a level condition to JSON and reads them back leniently.
 */
#include "common/LevelCondDto.h"

#include <nlohmann/json.hpp>

namespace Model::GameData {

void to_json(nlohmann::json& json, const LevelCondDto& dto) {
    json = nlohmann::json{{"hotel", dto.hotel}, {"level", dto.level}};
}

void from_json(const nlohmann::json& json, LevelCondDto& dto) {
    // On JSON that is not an object, find gives end(), so 0 results; a string value throws.
    const auto number = [&json](const char* key) {
        const auto found = json.find(key);
        return found == json.end() || found->is_null() ? 0 : found->get<int32_t>();
    };
    dto.hotel = number("hotel");
    dto.level = number("level");
}

}  // namespace Model::GameData
