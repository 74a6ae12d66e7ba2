#pragma once
// Events of the achievements: progress changed, and the triggers the achievements
// module counts.

#include <cstdint>
#include <memory>

#include "common/AchievementId.h"
#include "foundation/events/EventRecordTypes.h"
#include "foundation/events/GameEvent.h"
#include "foundation/events/GameEvents.h"

namespace Model::GameEvents::Events {

// A stage was completed, the progress or its reset time changed.
class AchievementChangedEvent : public GameEvent {
public:
    AchievementChangedEvent(Model::AchievementsModel::AchievementId achievementId, int32_t stage, int32_t progress)
        : achievementId(achievementId), stage(stage), progress(progress) {}

    Model::AchievementsModel::AchievementId achievementId;
    int32_t stage;
    int32_t progress;
};

class AchievementTriggerEvent : public GameEvent {
public:
    using Context = std::shared_ptr<const Model::AchievementsModel::AchievementTriggerContext>;

    AchievementTriggerEvent(Model::AchievementsModel::AchievementTriggerId triggerId, Context context)
        : triggerId(triggerId), context(std::move(context)) {}

    // Publishes an AchievementTriggerEvent with both values.
    static void Fire(Model::AchievementsModel::AchievementTriggerId triggerId, Context context = nullptr) {
        GameEvents<AchievementTriggerEvent>::Fire(AchievementTriggerEvent(triggerId, std::move(context)));
    }

    Model::AchievementsModel::AchievementTriggerId triggerId;
    Context context;  // none when the trigger has no facts
};

}  // namespace Model::GameEvents::Events
