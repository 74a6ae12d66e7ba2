#pragma once
// Zev fetches an ingredient and puts it into a conveyor's input, two at once
// when he can.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/EntityId.h"
#include "common/ItemId.h"
#include "level/planning/actions/RunToEntityAndInteractChain.h"
#include "level/planning/model/Act.h"

namespace Model::Director::Actions {

class RefillAction final : public Act {
public:
    RefillAction(EntityId entityId, ItemId itemId) : entityId(entityId), itemId(itemId) {}

    std::vector<int32_t> AffectedPlaceIds(const Context&) const override { return {}; }
    // The station must be a conveyor (an invalid-cast error otherwise).
    Core::Utils::Either<std::string, ActResult> Execute(ContextPlayer& cp) override;
    std::string ToString() const override;

    const EntityId entityId;
    const ItemId itemId;

    // Of the last execution.
    std::optional<RunToEntityAndInteractChain> refillActions;
};

}  // namespace Model::Director::Actions
