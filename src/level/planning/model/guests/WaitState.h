#pragma once
// One wait step of an action: a number of ticks, with work at its start and end.

#include <cstdint>

#include "level/planning/model/context/PlanningTypes.h"

namespace Model::Director::Tools {

class WaitState {
public:
    virtual ~WaitState() = default;

    virtual int32_t time() const = 0;
    virtual void OnStart(MutableContext& ctx) const = 0;
    virtual void OnFinish(MutableContext& ctx) const = 0;
};

}  // namespace Model::Director::Tools
