#pragma once
// Whether the sleep capsules are powered, and until which tick (the power goes off at it).

#include "level/planning/entities/special/SleepCapsuleButtonEntity.h"
#include "level/planning/entities/special/TimedSwitchState.h"

namespace Model::Director::Entities {

extern template class TimedSwitchState<SleepCapsuleButtonEntity>;
using SleepCapsuleButtonState = TimedSwitchState<SleepCapsuleButtonEntity>;

}  // namespace Model::Director::Entities
