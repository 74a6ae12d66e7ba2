#pragma once
// The player's record of an achievement for the admin commands; a missing one fails
// with the lookup error.

#include "common/AchievementId.h"
#include "data/player/Player.h"
#include "foundation/core/log/Errors.h"

namespace Core::Commands::Adm {

inline Model::Players::SubStates::PlayerAchievement& AchievementOf(Model::Players::Player& player,
                                                                   Model::AchievementsModel::AchievementId id) {
    auto* record = player.achievements.GetPlayerAchievement(id);
    if (!record) throw Core::Utils::KeyNotFoundError("No achievement " + Model::AchievementsModel::ToString(id));
    return *record;
}

}  // namespace Core::Commands::Adm
