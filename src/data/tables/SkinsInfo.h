#pragma once
// A wardrobe outfit as the wardrobe offer sees it: a row of "skins.csv".

#include <cstdint>
#include <string>
#include <vector>

namespace Model::GameData {

struct SkinsInfo {
    static constexpr const char* csvFileAddr = "skins.csv";

    std::string serializedName;  // as the wardrobe catalogue writes it
    int32_t type = 0;            // the wardrobe offer draws only type 1
    int32_t startHotelToShow = 0;

    // The rows of the bundle's "skins.csv" whose id is set, in file order.
    static std::vector<SkinsInfo> ReadFromCsv();
};

}  // namespace Model::GameData
