#pragma once
// The upgrades table: every tier of every upgrade, by upgrade id.

#include <map>
#include <vector>

#include "data/tables/UpgradeList.h"
#include "foundation/core/log/Errors.h"

namespace Model::GameData {

class Upgrades {
public:
    // Loads "upgrades.csv"; first of the design tables at start-up.
    static void Init();
    static bool initialized();
    // Forgets the table (tests).
    static void Reset();

    // Every upgrade of the table by id.
    static const std::map<UpgradeId, UpgradeList>& upgrades();
    static const UpgradeList& Get(UpgradeId upgradeId);
    static const Upgrade& GetOrFail(UpgradeId upgradeId, int32_t tier) { return Get(upgradeId).Get(tier); }
    // The recommended tier of every upgrade of the hotel at that level, in the
    // hotel's upgrade order: the set a level is planned with.
    static std::vector<Upgrade> GetRecommendUpgrades(int32_t hotelId, int32_t levelNum);

    // The hotel's upgrades whose row of the player's tier is shown, respectively
    // hidden. PlayerHotel gives `id` and `upgrades` (upgrade id to a state with `tier`).
    template <typename PlayerHotel>
    static std::vector<UpgradeId> GetVisibleUpgrades(const PlayerHotel& playerHotel) {
        return FilterByHidden(playerHotel, false);
    }
    template <typename PlayerHotel>
    static std::vector<UpgradeId> GetHiddenUpgrades(const PlayerHotel& playerHotel) {
        return FilterByHidden(playerHotel, true);
    }

private:
    static const std::vector<UpgradeId>& HotelUpgradeIds(int32_t hotelId);

    template <typename PlayerHotel>
    static std::vector<UpgradeId> FilterByHidden(const PlayerHotel& playerHotel, bool hidden) {
        std::vector<UpgradeId> ids;
        for (UpgradeId id : HotelUpgradeIds(playerHotel.id)) {
            auto held = playerHotel.upgrades.find(id);
            if (held == playerHotel.upgrades.end()) {
                throw Core::Utils::KeyNotFoundError("The given key '" + ToString(id) +
                                                    "' was not present in the dictionary.");
            }
            if (GetOrFail(id, held->second.tier).hidden == hidden) ids.push_back(id);
        }
        return ids;
    }
};

}  // namespace Model::GameData
