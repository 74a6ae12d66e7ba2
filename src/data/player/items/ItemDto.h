#pragma once
// The stored item counts and the stored sets of skins and avatars.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

// One element of `items`.
struct ItemDto {
    std::string id;  // the PlayerItemId name
    int32_t amount = 0;

    bool operator==(const ItemDto&) const = default;
};

// `itemSets`; a list is absent when its set is empty.
struct ItemSetsDto {
    std::optional<std::vector<std::string>> skins;
    std::optional<std::vector<std::string>> newSkins;
    std::optional<std::vector<std::string>> avatars;
    std::optional<std::vector<std::string>> newAvatars;

    bool operator==(const ItemSetsDto&) const = default;
};

HOTEL_JSON_DECLARE(ItemDto)
HOTEL_JSON_DECLARE(ItemSetsDto)

}  // namespace Model::Players
