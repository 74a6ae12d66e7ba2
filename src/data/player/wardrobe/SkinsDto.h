#pragma once
// The stored suits worn by Zev and Zidudi; a set equal to the character's
// default is not written.

#include <optional>
#include <string>
#include <vector>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct SkinsDto {
    std::optional<std::vector<std::string>> zevDressed;     // in ascending text order
    std::optional<std::vector<std::string>> zidudiDressed;  // in ascending text order

    bool operator==(const SkinsDto&) const = default;
};

HOTEL_JSON_DECLARE(SkinsDto)

}  // namespace Model::Players
