#pragma once
// The station controllers of a running level: one for every station of the level
// model, of the kind its definition asks for, owned by a component on the level's
// object and entered into the level's map of stations.

#include <vector>

#include "level/runtime/stations/HeroEntityCtl.h"
#include "platform/scene/Component.h"

namespace Model::Game::Entities {

class LevelStations : public Platform::Component {
public:
    // Replaces the controllers of an earlier preparation; fails with "No station
    // controller for {0}" for a station kind the level cannot run.
    static LevelStations& Install(Game& game);

    std::vector<EntityCtlPtr> controllers;

    // The controller of the kind, or null.
    template <class Kind>
    Kind* Find(Model::Director::EntityId id) const {
        for (const auto& ctl : controllers) {
            if (ctl->entityId() == id) return dynamic_cast<Kind*>(ctl.get());
        }
        return nullptr;
    }
};

// One controller for the station definition; null for a kind without one.
EntityCtlPtr CreateEntityController(Game& game, const Model::Director::Entities::Entity& entity,
                                    const std::vector<EntityCtlPtr>& madeBefore);

}  // namespace Model::Game::Entities
