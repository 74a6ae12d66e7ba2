#pragma once
// What every station kind shares: its id and where the hero uses it. Stations
// are held by shared pointers (a station may be its own state, and a state
// refers back to its station).

#include <memory>
#include <optional>

#include "common/EntityId.h"
#include "level/planning/entities/ItemRecipe.h"
#include "level/planning/model/Entity.h"

namespace Model::Director::Entities {

class BaseEntity : public Entity, public std::enable_shared_from_this<BaseEntity> {
public:
    BaseEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos)
        : id_(id), pos_(pos), checkPos_(checkPos) {}

    EntityId id() const override { return id_; }
    Platform::Vector3 pos() const override { return pos_; }
    std::optional<Platform::Vector3> checkPos() const override { return checkPos_; }
    // The station that must take an item in before this one hands it out.
    virtual std::optional<EntityId> GetParentConsumerEntity() const { return std::nullopt; }

protected:
    // This station through a shared pointer of its own kind (a kind derived from this class).
    template <typename Kind>
    std::shared_ptr<const Kind> SharedAs() const {
        return std::shared_ptr<const Kind>(shared_from_this(), static_cast<const Kind*>(this));
    }

private:
    EntityId id_;
    Platform::Vector3 pos_;
    std::optional<Platform::Vector3> checkPos_;
};

}  // namespace Model::Director::Entities
