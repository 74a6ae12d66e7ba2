#pragma once
// What the achievements module does for one type of achievement; each player's
// achievement record keeps the handler of its type. The handlers themselves live
// with the achievements module, which turns their decisions into commands.

#include <cstdint>

namespace Core {
class App;
}
namespace Model::AchievementsModel {
enum class AchievementTriggerId : int32_t;
class AchievementTriggerContext;
}  // namespace Model::AchievementsModel
namespace Model::Players::SubStates {
class PlayerAchievement;
}

namespace Model::GameData::AchievementData {

class AchievementTypeHandler {
public:
    virtual ~AchievementTypeHandler() = default;

    // One trigger for one achievement that counts in the current hotel; context is
    // null when the trigger came without facts.
    virtual void HandleEvent(Core::App& app, Model::Players::SubStates::PlayerAchievement& playerAchievement,
                             Model::AchievementsModel::AchievementTriggerId triggerId,
                             const Model::AchievementsModel::AchievementTriggerContext* context) = 0;
};

}  // namespace Model::GameData::AchievementData
