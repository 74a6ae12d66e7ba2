/*
 * Carries a wait length and its reason, both fixed at construction, so one action can be executed
 * or printed repeatedly with the same values.
 */
#pragma once
// Zev stands idle for a number of ticks.

#include <cstdint>
#include <string>
#include <vector>

#include "level/planning/actions/WaitReason.h"
#include "level/planning/model/Act.h"

namespace Model::Director::Actions {

class WaitAction final : public Act {
public:
    WaitAction(int32_t time, WaitReason reason) : time(time), reason(reason) {}

    // Idling touches no place, hence the empty list.
    std::vector<int32_t> AffectedPlaceIds(const Context&) const override { return {}; }
    Core::Utils::Either<std::string, ActResult> Execute(ContextPlayer& cp) override;
    std::string ToString() const override;

    const int32_t time;
    const WaitReason reason;
};

}  // namespace Model::Director::Actions
