#pragma once
// The fixed definition of one station of a level.

#include <optional>
#include <vector>

#include "common/ItemId.h"
#include "level/planning/model/context/PlanningTypes.h"
#include "platform/math/Vector.h"

namespace Model::Director::Entities {

class Entity {
public:
    virtual ~Entity() = default;

    virtual EntityId id() const = 0;
    // Where the hero stands to use the station.
    virtual Platform::Vector3 pos() const = 0;
    virtual std::optional<Platform::Vector3> checkPos() const = 0;
    // The station's state at the start of a level.
    virtual EntityStatePtr MakeState() const = 0;
    virtual ItemRecipe SourceItemFor(ItemId itemId) const = 0;
    virtual std::vector<ItemId> ProducesItems() const = 0;
    virtual std::vector<ItemId> ConsumesItems() const = 0;
};

}  // namespace Model::Director::Entities
