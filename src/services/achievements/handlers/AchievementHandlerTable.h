#pragma once
// The table from achievement type to its handler: the one place where the types are
// bound to items, upgrades and hotels. Built once, on first use, into the player
// record's handler registry.

#include <memory>

#include "common/AchievementType.h"
#include "data/player/achievements/AchievementTypeHandler.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler {

class AchievementHandlerTable {
public:
    // Fills the registry when it is empty; the records built afterwards carry
    // their handler.
    static void Install();
    // The handler of that type (every type has one).
    static std::shared_ptr<Model::GameData::AchievementData::AchievementTypeHandler> Get(
        Model::AchievementsModel::AchievementType type);
};

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler
