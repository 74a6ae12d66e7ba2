/*
 * Answers two questions about the current context: how many queued guests may enter, and which
 * places suit a given one of them. The count compares occupied places with the plan's minimum, and
 * the places come as a lazy sequence backed by RandomOrder. Both draw from the caller's random
 * source, so an added, dropped or reordered draw changes the results that follow for the same
 * seed.
 */
#include "level/planning/scenario/GuestSpawnPlanner.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/Random.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/model/CleanStrategy.h"
#include "level/planning/model/Hands.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/context/Context.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/guests/Guest.h"

namespace Model::Director::Scenario {

using Core::Utils::Enumerator;
using Core::Utils::Random;

namespace {

// Draws the ids one at a time; the id given is removed when the next is asked for.
class RandomOrder {
public:
    explicit RandomOrder(std::vector<int32_t> ids) : ids(std::move(ids)) {}

    // Draws without replacement: from ids 4, 7, 9 a draw of 1 gives 7, and the next call erases 7
    // and draws among 4 and 9. An empty list ends the sequence without using up a random number.
    std::optional<int32_t> Next(Random& random) {
        if (taken) {
            ids.erase(ids.begin() + *taken);
            taken.reset();
        }
        if (ids.empty()) return std::nullopt;
        taken = random.Next(static_cast<int32_t>(ids.size()));
        return ids[static_cast<std::size_t>(*taken)];
    }

private:
    std::vector<int32_t> ids;
    std::optional<int32_t> taken;
};

}  // namespace

int32_t GuestSpawnPlanner::CanSpawnSomeGuestsNow(const Context& ctx, Random& random, int32_t maxSpawn) const {
    int32_t n = static_cast<int32_t>(ctx.guestsToSpawn().size());
    if (n == 0) return 0;
    n = std::min(n, maxSpawn);
    int32_t present = 0;
    for (const PlacePtr& place : ctx.places()) {
        if (place->isCheckinable() && place->hasGuest()) ++present;
    }
    const int32_t needed = std::max(0, plan.minGuests - present);
    // This path neither draws a number nor looks at free places, so a positive answer doesn't
    // promise a place and the caller must still handle an empty sequence.
    if (needed >= n) return n;
    const int32_t free = ctx.stat().checkinablePlaceCount() - present;
    if (free < 1) return 0;
    // With a minimum of 3, 3 places taken, 5 in total and n = 2, needed is 0 and free is 2: a
    // successful draw gives 2, a failed one 0.
    if (random.Next(100) < plan.spawnProbability) return std::min(n, std::max(needed, free));
    return needed;
}

int32_t GuestSpawnPlanner::GetMaxDirtyRoomsToSpawn(const Context& ctx) {
    switch (ctx.stat().cleanStrategy()) {
        case CleanStrategy::common: return std::numeric_limits<int32_t>::max();
        // Under garbage recycling the number of empty hands is the limit, so full hands mean no
        // dirty place is offered.
        case CleanStrategy::garbageRecycling: return ctx.hands()->emptyHandsCount();
    }
    throw Core::Utils::ArgumentOutOfRangeError("cleanStrategy");
}

Enumerator<int32_t> GuestSpawnPlanner::GetPlacesToSpawn(const Context& ctx, Random& random, bool allowInAnyState,
                                                       int32_t skipGuests) const {
    const auto& queue = ctx.guestsToSpawn();
    // Capsule guests match capsule places alone and other guests the rest. A position past the end
    // of the queue counts as an ordinary guest.
    const bool forCapsule = skipGuests < static_cast<int32_t>(queue.size()) &&
                            queue[static_cast<std::size_t>(skipGuests)]->specialOrder() ==
                                GuestSpecialOrder::sleepCapsule;
    const auto fits = [forCapsule](const PlacePtr& place) { return place->isSleepCapsule() == forCapsule; };
    const auto idsWhere = [&ctx, fits](auto&& keep, int32_t limit) {
        std::vector<int32_t> ids;
        for (const PlacePtr& place : ctx.places()) {
            // The limit cuts the list in the context's place order, before any shuffling: with
            // limit 2 and five dirty places, the first two are the ones drawn from.
            if (static_cast<int32_t>(ids.size()) >= limit) break;
            if (place->isCheckinable() && fits(place) && keep(*place)) ids.push_back(place->id());
        }
        return ids;
    };
    constexpr int32_t noLimit = std::numeric_limits<int32_t>::max();

    if (allowInAnyState) {
        auto order = std::make_shared<RandomOrder>(idsWhere([](const Place&) { return true; }, noLimit));
        return Enumerator<int32_t>([order, &random]() { return order->Next(random); });
    }

    struct Stages {
        std::optional<RandomOrder> clean;
        std::optional<RandomOrder> dirty;
    };
    // Shared state lets copies of the lambda continue the same sequence. A filled dirty member
    // marks the second stage; its list is built when the clean places run out, from the context as
    // it is at that moment.
    auto stages = std::make_shared<Stages>();
    return Enumerator<int32_t>([stages, idsWhere, &ctx, &random]() -> std::optional<int32_t> {
        if (!stages->dirty) {
            if (!stages->clean) stages->clean.emplace(idsWhere([](const Place& p) { return p.isClean(); }, noLimit));
            if (auto id = stages->clean->Next(random)) return id;
            stages->dirty.emplace(idsWhere([](const Place& p) { return p.isDirty(); }, GetMaxDirtyRoomsToSpawn(ctx)));
        }
        return stages->dirty->Next(random);
    });
}

}  // namespace Model::Director::Scenario
