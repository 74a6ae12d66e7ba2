#pragma once
// A profile picture the player can pick: a row of "avatars.csv".

#include <cstdint>
#include <string>
#include <vector>

namespace Model::GameData::Avatars {

struct AvatarMeta {
    static constexpr const char* csvFileAddr = "avatars.csv";

    std::string id;  // the name of its picture among the built-in avatar pictures
    int32_t priceGems = 0;

    // Every row of the bundle's "avatars.csv", in file order.
    static std::vector<AvatarMeta> ReadFromCsv();
};

}  // namespace Model::GameData::Avatars
