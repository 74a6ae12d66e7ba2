#pragma once
// Something that happens beside the ideal player's actions, one tick at a time.

#include <string>

#include "level/planning/model/context/PlanningTypes.h"

namespace Model::Director {

class BackgroundAct {
public:
    virtual ~BackgroundAct() = default;

    // This tick's work; true while it must be called again, false once done.
    virtual bool ExecuteTick(MutableContext& ctx) = 0;

    // The text form for the logs.
    virtual std::string ToString() const = 0;
};

}  // namespace Model::Director
