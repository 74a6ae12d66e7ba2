#pragma once
// The skins table: from which hotel each wardrobe outfit may be offered.

#include <map>
#include <string>

#include "data/tables/SkinsInfo.h"

namespace Model::GameData {

class HotelSkins {
public:
    // Loads "skins.csv"; at start-up after the avatars.
    static void Init();
    static bool initialized();
    static void Reset();

    static const std::map<std::string, SkinsInfo>& skinMap();
    static const SkinsInfo& GetOrFail(const std::string& serializedName);
};

}  // namespace Model::GameData
