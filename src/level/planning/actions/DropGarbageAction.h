#pragma once
// Zev takes the garbage bags in his hands to the recycling station.

#include <optional>
#include <string>
#include <vector>

#include "level/planning/actions/RunToEntityAndInteractChain.h"
#include "level/planning/model/Act.h"

namespace Model::Director::Actions {

class DropGarbageAction final : public Act {
public:
    std::vector<int32_t> AffectedPlaceIds(const Context&) const override { return {}; }
    Core::Utils::Either<std::string, ActResult> Execute(ContextPlayer& cp) override;
    std::string ToString() const override { return "DropGarbageAction"; }

    // Of the last execution.
    std::optional<RunToEntityAndInteractChain> garbageRecycleActions;
};

}  // namespace Model::Director::Actions
