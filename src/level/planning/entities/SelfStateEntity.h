#pragma once
// A station whose behaviour needs no memory: it is its own state, so a new
// level, a tick and a use all leave the station itself as the state.

#include "level/planning/entities/BaseEntity.h"
#include "level/planning/model/EntityState.h"

namespace Model::Director::Entities {

class SelfStateEntity : public BaseEntity, public EntityState {
public:
    using BaseEntity::BaseEntity;

    EntityStatePtr MakeState() const override { return Self(); }
    EntityStatePtr NextTickUpdate(const Context&) const override { return Self(); }
    bool ChangesWithTicks() const final { return false; }
    EntityStatePtr UpdateAfterInteraction(const Context&) const override { return Self(); }

protected:
    EntityStatePtr Self() const { return EntityStatePtr(shared_from_this(), static_cast<const EntityState*>(this)); }
};

}  // namespace Model::Director::Entities
