#pragma once
// The small level of the planning tests with stations, for the planned actions:
// a laundry handing out cleaners at x 8, a sandwich factory (one slot, 7 ticks)
// at x 12, a coffee maker Zev works at for 5 ticks at x 16; guests come in at
// x -15 and check in at x 0, where Zev also starts. Straight-line distances, so
// Zev runs 8 units a second (ceil(d / 8 x 10) ticks) and guests walk 3.

#include <memory>
#include <optional>
#include <vector>

#include "PlanningFixtures.h"
#include "foundation/core/Either.h"
#include "level/planning/entities/consumer/ConsumerEntity.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/entities/transform/ConveyorEntity.h"
#include "level/planning/entities/transform/ConveyorOutputEntity.h"
#include "level/planning/entities/transform/ConveyorState.h"
#include "level/planning/model/Hands.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/guests/InitialGuestLists.h"
#include "level/planning/scenario/LocalContextPlayer.h"

namespace ActionFixtures {

using namespace Model::Director;
using PlanningFixtures::At;

inline ContextStaticImpl::Values ActionLevel() {
    ContextStaticImpl::Values v = PlanningFixtures::SmallLevel();
    v.guestSpawnPos = At(-15);
    v.checkInPos = At(0);
    v.checkInAverageQueuePos = At(0);
    v.guestOrderItems = {ItemId::esCoffee, ItemId::esSandwich};
    v.entities = {
        std::make_shared<Entities::UnlimitedProviderEntity>(EntityId::esLaundry, At(8), std::nullopt, ItemId::esCleaner),
        std::make_shared<Entities::FactoryEntity>(EntityId::esSandwichMaker, At(12), std::nullopt, ItemId::esSandwich,
                                                  1, 7),
        std::make_shared<Entities::ManualProviderEntity>(EntityId::esCoffeeMaker, At(16), std::nullopt,
                                                         ItemId::esCoffee, 5),
    };
    v.sideGuests = 0;
    // Every item is worth 5 coins at its upgrade.
    for (const auto& entry : Core::Utils::NamesOf<Upgrades::UpgradeId>().entries()) v.coinsForUpgrade[entry.value] = 5;
    return v;
}

// The same level whose rooms leave a garbage bag, recycled at x 4.
inline ContextStaticImpl::Values GarbageLevel() {
    ContextStaticImpl::Values v = ActionLevel();
    v.cleanStrategy = CleanStrategy::garbageRecycling;
    v.cleanerItemId = ItemId::riGarbageBag;
    v.entities.push_back(std::make_shared<Entities::ConsumerEntity>(EntityId::riGarbageRecycling, At(4), std::nullopt,
                                                                    ItemId::riGarbageBag, 0));
    return v;
}

// The same level with an oven (a conveyor of the given slots at x 20, 10 ticks
// to turn meatballs into tomato meatballs), its output end at x 24, and
// meatballs at x 8.
inline ContextStaticImpl::Values ConveyorLevel(int32_t slots = 3) {
    ContextStaticImpl::Values v = ActionLevel();
    v.entities.push_back(std::make_shared<Entities::UnlimitedProviderEntity>(EntityId::nlLaundry, At(-8), std::nullopt,
                                                                             ItemId::nlMeatballs));
    v.entities.push_back(std::make_shared<Entities::ConveyorEntity>(
        EntityId::nlOven, At(20), std::nullopt,
        Entities::TransformPairs({{ItemId::nlMeatballs, ItemId::nlTomatoMeatballs}}), slots, 10));
    v.entities.push_back(std::make_shared<Entities::ConveyorOutputEntity>(
        EntityId::nlTomatoKitchen, At(24), std::nullopt, ItemId::nlTomatoMeatballs, ItemId::nlMeatballs,
        EntityId::nlOven));
    v.entityInfo.conveyorEntityId = EntityId::nlOven;
    v.entityInfo.conveyorConsumeItems = {ItemId::nlMeatballs};
    v.entityInfo.conveyorProduceItems = {ItemId::nlTomatoMeatballs};
    return v;
}

// A context of the level with its guests queued, and a player over it.
struct Play {
    explicit Play(ContextStaticImpl::Values values = ActionLevel(), std::vector<GuestPtr> guests = {})
        : cs(PlanningFixtures::MakeStatic(std::move(values))), ctx(std::make_shared<ContextImpl>(cs, false)) {
        if (!guests.empty()) ctx->InitGuestsToSpawn(InitialGuestLists<GuestPtr>{std::move(guests), {}});
    }

    void TickTo(int32_t time) { ctx->NextTicks(time - ctx->time()); }
    void Hold(ItemId item) {
        ctx->UpdateHands([item](const HandsPtr& hands) { return hands->WithGrabItem(item); });
    }
    // The guest checked into the place, in it from occupiedTime on.
    void Seat(int32_t placeId, GuestPtr guest, int32_t occupiedTime) {
        ctx->UpdatePlace(placeId, [&](const PlacePtr& place) {
            return place->WithCheckingInAndOccupied(guest, occupiedTime, std::nullopt);
        });
    }
    Scenario::LocalContextPlayer Player() { return Scenario::LocalContextPlayer(*ctx, {}); }

    std::shared_ptr<ContextStaticImpl> cs;
    std::shared_ptr<ContextImpl> ctx;
};

}  // namespace ActionFixtures
