// The two operations the plan generator repeats most: advancing the planned
// level by a tick and deep-copying it to try a candidate action. The level is
// a full castle-sized one: nine rooms and three seats, all taken, orders
// running out over the measured ticks, its stations, and a queue of guests.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/tables/LevelMetaImpl.h"
#include "foundation/core/log/TypeName.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/context/ContextImpl.h"
#include "level/planning/model/context/ContextStaticImpl.h"
#include "level/planning/model/guests/GuestImpl.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "level/planning/model/timings/SimpleDistanceCalculator.h"
#include "level/planning/model/timings/TimingsImpl.h"

using namespace Model::Director;
using Entities::FactoryEntity;
using Entities::TransformEntity;
using Entities::UnlimitedProviderEntity;
using Upgrades::UpgradeId;

namespace {

// Nine rooms and three seats make 12 places, so a queue of 30 guests is longer than the places can
// take at once.
constexpr int32_t roomCount = 9;
constexpr int32_t seatCount = 3;
constexpr int32_t queuedGuests = 30;

// An enabled upgrade of tier 1 in which only patience and time vary; a time left out is 0.
Model::GameData::Upgrade Row(UpgradeId id, int32_t patience, int32_t time = 0) {
    Model::GameData::Upgrade row;
    row.id = id;
    row.tier = 1;
    row.enabled = true;
    row.patience = patience;
    row.time = time;
    return row;
}

// Builds the part of the level that stays the same while it is played. The result is const and
// shared, so a benchmark makes it once, outside its measured loop.
std::shared_ptr<const ContextStatic> CastleLevel() {
    const std::vector<UpgradeId> roomKinds = {UpgradeId::bcRoomBlue, UpgradeId::bcRoomGreen, UpgradeId::bcRoomMagenta};
    const Upgrades::ActiveUpgrades upgrades({Row(UpgradeId::bcCleaner, 0, 30), Row(UpgradeId::bcReception, 20),
                                             Row(UpgradeId::bcRoomBlue, 0), Row(UpgradeId::bcRoomGreen, 10),
                                             Row(UpgradeId::bcRoomMagenta, 20)});
    // The arguments go by position, many of them plain flags and numbers, so a change in their
    // order can still compile. The guest count given here is the same constant as v.maxGuests
    // below.
    const Model::Level::LevelMetaImpl meta(1, 1, false, false, {}, queuedGuests, 40, false, 5, 300, false, false,
                                           false, false, false, true, {}, 300, {}, 0, {}, {}, {}, {}, {}, {});

    ContextStaticImpl::Values v;
    v.timings = std::make_shared<const TimingsImpl>(
        std::make_shared<SimpleDistanceCalculator>(),
        TimingsImpl::HotelFacts{UpgradeId::bcCleaner, UpgradeId::bcReception, roomKinds}, upgrades,
        TimingsImpl::BoosterFacts{}, meta, TimingsImpl::AdmTweaks{});
    for (int32_t i = 0; i < roomCount; ++i) {
        const int32_t id = i + 1;
        v.roomIds.push_back(id);
        // Colours go round by index: rooms 1, 4 and 7 get 0, rooms 2, 5 and 8 get 1, rooms 3, 6
        // and 9 get 2. Each of these is an index into the three prices below.
        v.checkinableColors[id] = i % 3;
    }
    // Seats get the ids 100 to 102, clear of the room ids 1 to 9, since places are looked up by
    // id.
    for (int32_t i = 0; i < seatCount; ++i) v.orderPlaceOnlyIds.push_back(100 + i);
    v.checkinableColorPrices = {10, 20, 30};
    // Runs after the room ids are filled in. Each room gets two positions at its own x, on either
    // side of y = 0; the seats get no entry.
    for (int32_t id : v.roomIds) v.placeDeliveryPositions[id] = {{float(id), 2, 0}, {float(id), -2, 0}};
    const Platform::Vector3 none;
    // The stations stand in a row at y = 5 and form short chains: the pot's wine can be turned
    // into a cupcake or a cake, and the kitchen turns chicken into cordon bleu and cheese into
    // raclette. Together they cover all three items that the guests below order.
    v.entities = {
        std::make_shared<UnlimitedProviderEntity>(EntityId::bcCleaner, Platform::Vector3(0, 5, 0), none,
                                                  ItemId::bcCleaner),
        std::make_shared<FactoryEntity>(EntityId::bcMulledWinePot, Platform::Vector3(2, 5, 0), none,
                                        ItemId::bcMulledWine, 3, 40),
        std::make_shared<TransformEntity>(EntityId::bcMulledWineCupcake, Platform::Vector3(3, 5, 0), none,
                                          Entities::TransformPairs({{ItemId::bcMulledWine, ItemId::bcMulledWineCupcake}}),
                                          10),
        std::make_shared<TransformEntity>(EntityId::bcMulledWineCake, Platform::Vector3(4, 5, 0), none,
                                          Entities::TransformPairs({{ItemId::bcMulledWine, ItemId::bcMulledWineCake}}), 10),
        std::make_shared<UnlimitedProviderEntity>(EntityId::bcChickenFreezer, Platform::Vector3(5, 5, 0), none,
                                                  ItemId::bcChicken),
        std::make_shared<UnlimitedProviderEntity>(EntityId::bcCheeseStorage, Platform::Vector3(6, 5, 0), none,
                                                  ItemId::bcCheese),
        std::make_shared<TransformEntity>(EntityId::bcKitchen, Platform::Vector3(7, 5, 0), none,
                                          Entities::TransformPairs({{ItemId::bcChicken, ItemId::bcCordonBlue},
                                                                    {ItemId::bcCheese, ItemId::bcRaclette}}),
                                          20),
    };
    v.maxGuests = queuedGuests;
    v.guestSpecialOrders = std::make_shared<NoSpecialOrders>();
    // The values are moved out, so v must not be read after this.
    return std::make_shared<ContextStaticImpl>(std::move(v));
}

// All guests have the same three orders and differ only by id, so the load does not depend on
// which guest lands in which place.
GuestPtr Guest(int32_t id) {
    return std::make_shared<const GuestImpl>(
        id, std::vector<ItemId>{ItemId::bcMulledWine, ItemId::bcCordonBlue, ItemId::bcRaclette}, std::nullopt);
}

// Every place taken; every other one waiting for an order that fails within
// the measured ticks, the rest between two orders.
std::shared_ptr<ContextImpl> FullLevel(const std::shared_ptr<const ContextStatic>& stat) {
    // Brings a fresh context to the state both benchmarks start from. The queue must be filled
    // before the loop, which takes its guests from it.
    auto ctx = std::make_shared<ContextImpl>(stat, false);
    InitialGuestLists<GuestPtr> guests;
    for (int32_t i = 0; i < queuedGuests; ++i) guests.guests.push_back(Guest(1000 + i));
    ctx->InitGuestsToSpawn(guests);
    int32_t n = 0;
    for (int32_t id : stat->placeIds()) {
        // The callback gets the current place and returns the changed one. The guest is spawned
        // inside it, on the same context whose place is being updated.
        ctx->UpdatePlace(id, [&](const PlacePtr& place) {
            return place->WithCheckingInAndOccupied(ctx->SpawnGuestSomewhere(), 0, std::nullopt);
        });
        // n counts places, not ids: the first, third, fifth and so on are moved on to waiting for
        // an order.
        if (n++ % 2 == 0) ctx->UpdatePlace(id, [](const PlacePtr& place) { return place->WithGuestOrderState(false); });
        // Three ticks after each place stagger the level. With 12 places the first is 36 ticks
        // along at the end and the last only 3, so their timers do not all run out on the same
        // tick.
        ctx->NextTicks(3);
    }
    return ctx;
}

// Measures ticks in batches of 300, which also makes the cost of pausing and resuming the timer
// small beside the work.
void NextTick(benchmark::State& state) {
    const auto stat = CastleLevel();
    const auto level = FullLevel(stat);
    constexpr int32_t ticks = 300;
    for (auto _ : state) {
        state.PauseTiming();
        // Ticking changes the context, so each iteration starts from its own copy; otherwise later
        // iterations would measure a level that has already run on. The copy is made with the
        // timer stopped but destroyed at the end of the body, with the timer running.
        const MutableContextPtr ctx = level->CloneDeep(false);
        state.ResumeTiming();
        ctx->NextTicks(ticks);
        benchmark::DoNotOptimize(ctx->time());
    }
    // Counts ticks, not iterations, so the reported rate is ticks per second.
    state.SetItemsProcessed(state.iterations() * ticks);
    state.SetLabel(Core::Utils::ShortTypeName<ContextImpl>() + " ticks");
}
BENCHMARK(NextTick);

// The source level is never advanced here, so every iteration copies the same state. The copy dies
// at the end of the body, so the time covers both making and freeing it, as the generator pays for
// a candidate it drops.
void CloneDeep(benchmark::State& state) {
    const auto stat = CastleLevel();
    const auto level = FullLevel(stat);
    for (auto _ : state) {
        const MutableContextPtr copy = level->CloneDeep(false);
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(CloneDeep);

}  // namespace
