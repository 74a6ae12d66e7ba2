#pragma once
// A planned action of the ideal player. The object keeps what its last
// execution recorded (the auto-play of the running level reads it).

#include <cstdint>
#include <string>
#include <vector>

#include "level/planning/model/context/PlanningTypes.h"

namespace Model::Director {

class Act {
public:
    virtual ~Act() = default;

    // The places whose guests the action serves.
    virtual std::vector<int32_t> AffectedPlaceIds(const Context& ctx) const = 0;
    // A failure text, or the result of the run.
    virtual Core::Utils::Either<std::string, ActResult> Execute(ContextPlayer& cp) = 0;

    // The text form for the logs.
    virtual std::string ToString() const = 0;
};

}  // namespace Model::Director
