#pragma once
// The wait steps of a use during which the hero works at a station.

#include <cstdint>
#include <functional>

#include "level/planning/model/context/PlanningTypes.h"

namespace Model::Director::Entities {

// One wait step with the hero busy making something for `time` ticks (a wait of
// 0 ticks included); `work` runs on the context only once that wait has been
// played. The sequence refers to `ctx`, which must outlive it.
StepSequence WorkThen(MutableContext& ctx, int32_t time, std::function<void(MutableContext&)> work);

}  // namespace Model::Director::Entities
