#pragma once
// Helpers of the hotel design tables' tests: a level's recommended upgrades,
// the same with some tiers changed, and what a list of stations is made of.

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/EntityId.h"
#include "data/tables/Upgrades.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/context/PlanningTypes.h"
#include "level/planning/upgrades/ActiveUpgrades.h"

namespace HotelDesignCases {

using Model::Director::EntityId;
using Model::Director::Upgrades::ActiveUpgrades;
using Model::Director::Upgrades::UpgradeId;

inline ActiveUpgrades Recommended(int hotelId, int levelNum) {
    return ActiveUpgrades(Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, levelNum));
}

// The level's recommended upgrades with the listed ones at the given tiers.
inline ActiveUpgrades WithTiers(int hotelId, int levelNum, std::initializer_list<std::pair<UpgradeId, int>> tiers) {
    std::vector<Model::GameData::Upgrade> rows = Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, levelNum);
    for (auto [upgradeId, tier] : tiers) rows.push_back(Model::GameData::Upgrades::GetOrFail(upgradeId, tier));
    return ActiveUpgrades(rows);
}

inline std::vector<EntityId> IdsOf(const std::vector<Model::Director::EntityPtr>& entities) {
    std::vector<EntityId> ids;
    for (auto& entity : entities) ids.push_back(entity->id());
    return ids;
}

template <typename E>
const E& EntityOf(const std::vector<Model::Director::EntityPtr>& entities, EntityId id) {
    for (auto& entity : entities)
        if (entity->id() == id) return dynamic_cast<const E&>(*entity);
    throw std::runtime_error("no entity " + Model::Director::ToString(id));
}

}  // namespace HotelDesignCases
