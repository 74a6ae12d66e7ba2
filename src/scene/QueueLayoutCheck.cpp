/*
 * Walks the hotel's queue layouts in index order, remembering which one first claimed each order
 * type and reporting every later claim.
 */
#include "scene/QueueLayoutCheck.h"

#include <map>

#include <fmt/format.h>

#include "foundation/core/EnumNames.h"
#include "scene/hotels/HotelObj.h"

namespace World::Hotel {

std::vector<std::string> QueueLayoutProblems(const Hotels::HotelObj& hotel) {
    std::vector<std::string> problems;
    std::map<Model::Director::QueueOrderType, size_t> servedBy;
    for (size_t i = 0; i < hotel.guestQueueInfos.size(); ++i) {
        const Queue::GuestQueueInfo* layout = hotel.guestQueueInfos[i].Get();
        if (!layout) continue;
        for (const auto orderType : layout->GetOrderTypes()) {
            // emplace keeps the first owner: if layouts 0, 2 and 3 share a type, 2 and 3 are each
            // reported against 0.
            const auto [first, added] = servedBy.emplace(orderType, i);
            if (added) continue;
            problems.push_back(fmt::format("guestQueueInfos[{1}] serves {0}, which guestQueueInfos[{2}] serves already",
                                           ::Core::Utils::EnumToString(orderType), i, first->second));
        }
    }
    return problems;
}

}  // namespace World::Hotel
