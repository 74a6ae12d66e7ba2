/*
 * Splits the level's orders between side guests and regular guests, draws how many regular guests
 * order nothing, then deals out items one order at a time. The counters and item pools live in the
 * generator's fields, and NextRandomOrderType lowers the food and certain counters as orders are
 * dealt. All the draws come from one random source, so their sequence is part of the result:
 * moving or adding a draw changes what a seed gives.
 */
#include "level/planning/scenario/ScenarioOrdersGenerator.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/core/IntRange.h"
#include "foundation/core/Random.h"
#include "foundation/core/RandomUtils.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/scenario/ScenarioState.h"

namespace Model::Director::Scenario {

namespace {

bool Contains(const std::vector<ItemId>& items, ItemId item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

bool AnyIn(const std::vector<ItemId>& items, const std::vector<ItemId>& within) {
    return std::any_of(items.begin(), items.end(), [&](ItemId item) { return Contains(within, item); });
}

int32_t DrawIn(Core::Utils::Random& random, Core::Utils::IntRange range) {
    // Both ends of the range are included, as Next leaves out its upper bound: a range of 2 to 4
    // calls Next(2, 5) and gives 2, 3 or 4.
    return random.Next(range.min, range.max + 1);
}

}  // namespace

InitialGuestLists<std::vector<ItemId>> ScenarioOrdersGenerator::PrepareGuestOrderTypes(
    const std::map<int32_t, GuestSpecialOrder>& specialOrders) {
    const int32_t maxGuests = cs->maxGuests();
    const int32_t sideGuests = cs->sideGuests();
    const std::vector<ItemId>& guestOrderItems = cs->guestOrderItems();

    potentialOrderIndices.clear();
    for (int32_t index = 0; index < maxGuests; ++index) {
        const auto found = specialOrders.find(index);
        // Sleep capsule guests get no drawn order and are not counted among the sleepers either.
        if (found == specialOrders.end() || found->second != GuestSpecialOrder::sleepCapsule) {
            potentialOrderIndices.push_back(index);
        }
    }

    sideGuestOrders = sideGuests != 0 ? std::min(cs->orders(), DrawIn(*random, cs->sideGuestOrders())) : 0;
    commonGuestOrders = cs->orders() - sideGuestOrders;
    // When the level has no food item the count is 0 and no number is drawn; certain orders follow
    // the same rule.
    foodOrders = AnyIn(cs->foodOrderItems(), guestOrderItems) ? DrawIn(*random, cs->foodOrders()) : 0;
    certainOrders = AnyIn(cs->certainOrderItems(), guestOrderItems) ? DrawIn(*random, cs->certainOrders()) : 0;
    state->ctx->log(fmt::format("SideGuestOrders: {0}, commonGuestOrders: {1}, foodOrders: {2}, certainOrders: {3}",
                                sideGuestOrders, commonGuestOrders, foodOrders, certainOrders));

    const int32_t n = static_cast<int32_t>(potentialOrderIndices.size());
    // Each ordering guest needs at least one order, so at least n - commonGuestOrders guests
    // sleep, and one must stay awake while there are orders to give. With n = 5 and 3 orders the
    // limits are 2 and 4, so a configured 0 to 1 becomes 2 to 2.
    const int32_t lo = std::max(0, n - commonGuestOrders);
    const int32_t hi = commonGuestOrders > 0 ? n - 1 : n;
    const auto clamp = [lo, hi](int32_t v) { return v < lo ? lo : v > hi ? hi : v; };
    const int32_t sleepersMin = clamp(cs->sleepers().min);
    const int32_t sleepersMax = clamp(cs->sleepers().max);
    sleepers = random->Next(sleepersMin, sleepersMax + 1);
    state->ctx->log(fmt::format("Sleepers: {0}, min/max: {1}/{2}.", sleepers, sleepersMin, sleepersMax));

    orderIndices.clear();
    // The draw gives positions in potentialOrderIndices, not guest indices: if guest 1 has a sleep
    // capsule, position 1 is guest 2.
    auto chosen = Core::Utils::RandomUtils::SelectRandomItems(*random, n, n - sleepers);
    while (chosen.MoveNext()) orderIndices.push_back(potentialOrderIndices[static_cast<std::size_t>(chosen.Current())]);

    commonGuestOrderItems = guestOrderItems;
    foodGuestOrderItems.clear();
    certainGuestOrderItems.clear();
    const auto moveOut = [this](const std::vector<ItemId>& items, std::vector<ItemId>& into) {
        for (ItemId item : items) {
            const auto found = std::find(commonGuestOrderItems.begin(), commonGuestOrderItems.end(), item);
            if (found == commonGuestOrderItems.end()) continue;
            commonGuestOrderItems.erase(found);
            into.push_back(item);
        }
    };
    // Food is moved first, so an item found in both lists counts as food only.
    moveOut(cs->foodOrderItems(), foodGuestOrderItems);
    moveOut(cs->certainOrderItems(), certainGuestOrderItems);

    InitialGuestLists<std::vector<ItemId>> lists;
    lists.guests.resize(static_cast<std::size_t>(maxGuests));
    lists.sideGuests.resize(static_cast<std::size_t>(sideGuests));
    const auto addOrderType = [this](std::vector<ItemId>& list) {
        if (const std::optional<ItemId> item = NextRandomOrderType(foodOrders, certainOrders, false)) list.push_back(*item);
    };
    // Side guests get one order each, then regular guests, before any surplus is spread at random.
    // Food runs out in this same sequence: with 2 side guests, 2 side orders and 3 food orders,
    // the third food goes to the first guest in orderIndices.
    for (int32_t index = 0; index < sideGuests && sideGuestOrders > 0; ++index) {
        addOrderType(lists.sideGuests[static_cast<std::size_t>(index)]);
        --sideGuestOrders;
    }
    for (int32_t index : orderIndices) addOrderType(lists.guests[static_cast<std::size_t>(index)]);
    while (sideGuestOrders > 0) {
        addOrderType(lists.sideGuests[static_cast<std::size_t>(random->Next(sideGuests))]);
        --sideGuestOrders;
    }
    if (!orderIndices.empty()) {
        // Not negative, thanks to the lower limit on sleepers: 7 orders for 4 guests leave 3
        // extra.
        const int32_t extra = commonGuestOrders - static_cast<int32_t>(orderIndices.size());
        for (int32_t i = 0; i < extra; ++i) {
            const int32_t j = random->Next(static_cast<int32_t>(orderIndices.size()));
            addOrderType(lists.guests[static_cast<std::size_t>(orderIndices[static_cast<std::size_t>(j)])]);
        }
    }

    // The bag goes in last so that it stands first, on top of the counted orders, even for a guest
    // drawn as a sleeper.
    for (const auto& [index, special] : specialOrders) {
        if (special != GuestSpecialOrder::luggage || index < 0 || index >= maxGuests) continue;
        auto& list = lists.guests[static_cast<std::size_t>(index)];
        list.insert(list.begin(), ItemId::guestBagGeneric);
    }
    return lists;
}

std::optional<ItemId> ScenarioOrdersGenerator::NextRandomOrderType(int32_t& food, int32_t& certain,
                                                                   bool forSecondChance) {
    const std::vector<ItemId>& common = forSecondChance ? cs->guestOrderItems() : commonGuestOrderItems;
    if (food >= 1 && !foodGuestOrderItems.empty()) {
        --food;
        return foodGuestOrderItems[static_cast<std::size_t>(random->Next(static_cast<int32_t>(foodGuestOrderItems.size())))];
    }
    if (certain >= 1 && !certainGuestOrderItems.empty()) {
        --certain;
        return certainGuestOrderItems[static_cast<std::size_t>(
            random->Next(static_cast<int32_t>(certainGuestOrderItems.size())))];
    }
    // The caller then adds nothing to the guest's list, though the order still counts as dealt.
    if (common.empty()) return std::nullopt;
    if (common.size() == 1) return common.front();
    return common[static_cast<std::size_t>(random->Next(static_cast<int32_t>(common.size())))];
}

}  // namespace Model::Director::Scenario
