#include "scene/entities/ShowObj.h"

#include "foundation/events/EventsTutorial.h"
#include "level/runtime/LevelTriggerIds.h"

namespace World::Hotel::Entities {

void ShowObj::CreateZidudiOrder(const Model::Director::GuestTimer& timer, int32_t show) {
    zidudiOrder = ZidudiOrder{timer, show};
    Model::GameEvents::Events::TutorialTriggerEvent::Fire(Model::Game::LevelTriggerIds::showOrderCreated);
}

}  // namespace World::Hotel::Entities
