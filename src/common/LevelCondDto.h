#pragma once
// The stored and exchanged form of a level condition: {"hotel": 2, "level": 15}.

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Model::GameData {

struct LevelCondDto {
    int32_t hotel = 0;
    int32_t level = 0;

    bool operator==(const LevelCondDto&) const = default;
};

// A member that is absent or null reads as 0.
void to_json(nlohmann::json& json, const LevelCondDto& dto);
void from_json(const nlohmann::json& json, LevelCondDto& dto);

}  // namespace Model::GameData
