#pragma once
// The ideal player makes two guests' items in one merged run and delivers both,
// the nearer guest first.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/ItemId.h"
#include "level/planning/actions/ConsumeOrProduceItem.h"
#include "level/planning/actions/OneOrderSubAction.h"
#include "level/planning/actions/RunToEntityAndInteractChain.h"
#include "level/planning/model/Act.h"

namespace Model::Director::Actions {

class DoubleOrderAction final : public Act {
public:
    DoubleOrderAction(ItemId itemId1, int32_t placeId1, ItemId itemId2, int32_t placeId2, int32_t delay)
        : itemId1(itemId1), placeId1(placeId1), itemId2(itemId2), placeId2(placeId2), delay(delay) {}

    std::vector<int32_t> AffectedPlaceIds(const Context&) const override { return {placeId1, placeId2}; }
    Core::Utils::Either<std::string, ActResult> Execute(ContextPlayer& cp) override;
    std::string ToString() const override;

    // No conveyor output used twice whose conveyor has fewer than 2 slots or does
    // not hold both items ready.
    bool IsConveyorFriendlyChain(const Context& ctx, const ZevSteps& chain) const;
    // No factory used twice that has fewer than 2 slots.
    static bool IsFactoryFriendlyChain(const Context& ctx, const ZevSteps& chain);

    const ItemId itemId1;
    const int32_t placeId1;
    const ItemId itemId2;
    const int32_t placeId2;
    // Ticks by which one of the two guests orders later.
    const int32_t delay;

    // Of the last execution.
    int32_t guestOrderStart = 0;
    std::optional<RunToEntityAndInteractChain> makeItemActions;
    int32_t deliveryStart = 0;
    bool deliver1First = false;
    OneOrderSubAction subOrder1;
    OneOrderSubAction subOrder2;
};

}  // namespace Model::Director::Actions
