#pragma once
// The ideal player serves a guest's next order: Zev makes or fetches the item
// and runs it to the guest.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ItemId.h"
#include "level/planning/actions/OneOrderSubAction.h"
#include "level/planning/actions/RunToEntityAndInteractChain.h"
#include "level/planning/model/Act.h"

namespace Model::Director::Actions {

class OrderAction final : public Act {
public:
    OrderAction(ItemId itemId, int32_t placeId) : itemId(itemId), placeId(placeId) {}

    std::vector<int32_t> AffectedPlaceIds(const Context&) const override { return {placeId}; }
    Core::Utils::Either<std::string, ActResult> Execute(ContextPlayer& cp) override;
    std::string ToString() const override;

    const ItemId itemId;
    const int32_t placeId;

    // Of the last execution: offsets from the action's start.
    int32_t guestOrderStart = 0;
    std::optional<RunToEntityAndInteractChain> makeItemActions;
    int32_t deliveryStart = 0;
    OneOrderSubAction subOrder;
};

}  // namespace Model::Director::Actions
