#pragma once
// Whether a fireplace burns, and until which tick (the fire goes out at it).

#include "level/planning/entities/special/FireplaceEntity.h"
#include "level/planning/entities/special/TimedSwitchState.h"

namespace Model::Director::Entities {

extern template class TimedSwitchState<FireplaceEntity>;
using FireplaceState = TimedSwitchState<FireplaceEntity>;

}  // namespace Model::Director::Entities
