#pragma once
// One station use of Zev's run: the item he puts in or takes out.

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/EntityId.h"
#include "common/ItemId.h"

namespace Model::Director::Actions {

struct ConsumeOrProduceItem {
    ItemId itemId{};
    // True: Zev puts the item into the station; false: he takes it out.
    bool isConsume = false;

    bool isProduce() const { return !isConsume; }

    static ConsumeOrProduceItem MakeProduce(ItemId itemId) { return {itemId, false}; }
    static ConsumeOrProduceItem MakeConsume(ItemId itemId) { return {itemId, true}; }

    std::string ToString() const {
        return fmt::format("[{0}, consume:{1}]", Model::Director::ToString(itemId), isConsume ? "True" : "False");
    }

    bool operator==(const ConsumeOrProduceItem&) const = default;
};

// A step of a run: the station and what Zev does there; a chain is steps in order.
using ZevStep = std::pair<EntityId, ConsumeOrProduceItem>;
using ZevSteps = std::vector<ZevStep>;

}  // namespace Model::Director::Actions
