#include "level/runtime/stations/HeroEntityCtl.h"

#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsTutorial.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelMain.h"
#include "level/runtime/game/LevelTutorialSwitches.h"
#include "platform/async/Waits.h"

namespace Model::Game::Entities {

Platform::Task<void> HeroEntityCtl::CustomInteract() { co_await Platform::NextFrame(game.RoutineToken()); }

const Model::Director::EntityPtr& HeroEntityCtl::DefinitionOf(Model::Director::EntityId id) const {
    return game.cs->GetEntity(id);
}

float HeroEntityCtl::TicksToSeconds(int32_t ticks) const { return game.cs->timings().TicksToSeconds(ticks); }

ZevCtl& HeroEntityCtl::zev() const { return *game.zev; }

bool HeroEntityCtl::paused() const { return game.pause(); }

bool HeroEntityCtl::produceDisabled() const {
    return game.main != nullptr && game.main->TutorialSwitches().disableEntitiesProduce;
}

void HeroEntityCtl::Trigger(Core::AppModule::Tutorial::TutorialTriggerId triggerId) const {
    Model::GameEvents::Events::TutorialTriggerEvent::Fire(triggerId);
}

void HeroEntityCtl::Achievement(Model::AchievementsModel::AchievementTriggerId triggerId,
                                Model::AchievementsModel::AchievementTriggerContext context) const {
    Model::GameEvents::Events::AchievementTriggerEvent::Fire(
        triggerId, std::make_shared<const Model::AchievementsModel::AchievementTriggerContext>(std::move(context)));
}

}  // namespace Model::Game::Entities
