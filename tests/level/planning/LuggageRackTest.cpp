/*
 * Checks that a luggage rack works as a queue: bags leave in the order they were added, whatever
 * spawn times they carry. A small helper builds a level with only the rack and writes changed
 * states back to it, since adding a bag yields a new state and leaves the old one alone. The first
 * test fills and empties the rack, the second pins down that immutability.
 */
#include <gtest/gtest.h>

#include <optional>

#include "EntityTestLevel.h"
#include "level/planning/entities/special/LuggageRackState.h"

using namespace EntityTests;

namespace {

using HandsPair = std::pair<std::optional<ItemId>, std::optional<ItemId>>;
using Bag = LuggageRackState::Bag;

struct Rack {
    std::shared_ptr<ContextImpl> ctx =
        MakeLevel({std::make_shared<LuggageRackEntity>(EntityId::mbLuggageRack, Platform::Vector3{}, std::nullopt)});

    // Fetched anew on each call, because a pointer kept from before an Add or a Use would still
    // show the old bags.
    std::shared_ptr<const LuggageRackState> State() const {
        return ctx->GetEntityState<LuggageRackState>(EntityId::mbLuggageRack);
    }
    void Add(int32_t guestId, int32_t spawnTime) const {
        Store(*ctx, EntityId::mbLuggageRack, State()->AddBag(guestId, spawnTime));
    }
};

}  // namespace

TEST(LuggageRack, HandsOutBagsInArrivalOrder) {
    const Rack rack;
    EXPECT_TRUE(rack.State()->bags().empty());
    EXPECT_EQ(rack.State()->GetNextBagSpawnTime(), std::nullopt);
    rack.Add(4, 120);
    rack.Add(7, 95);

    // The front bag decides, not the earliest time: guest 4 came first with 120, so 95 is not
    // reported until that bag is taken.
    EXPECT_EQ(rack.State()->GetNextBagSpawnTime(), 120);
    EXPECT_TRUE(rack.State()->IsNextBagForGuest(4));
    EXPECT_FALSE(rack.State()->IsNextBagForGuest(7));
    EXPECT_TRUE(rack.State()->IsNextBagsFor2Guest(7, 4));
    EXPECT_TRUE(rack.State()->IsNextBagsFor2Guest(4, 7));
    EXPECT_FALSE(rack.State()->IsNextBagsFor2Guest(4, 5));

    // The wait is 0 although the front bag carries spawn time 120.
    EXPECT_EQ(rack.State()->WaitForItemGenerated(*rack.ctx), 0);
    EXPECT_FALSE(Use(*rack.ctx, EntityId::mbLuggageRack).fail());
    EXPECT_EQ(HandsOf(*rack.ctx), HandsPair(ItemId::guestBagGeneric, std::nullopt));
    EXPECT_EQ(rack.State()->bags(), (std::vector<Bag>{Bag{7, 95}}));
    EXPECT_EQ(rack.State()->GetNextBagSpawnTime(), 95);
    // A single bag is never the next bags of two guests.
    EXPECT_FALSE(rack.State()->IsNextBagsFor2Guest(7, 4));
    EXPECT_FALSE(rack.State()->IsNextBagsFor2Guest(7, 7));

    rack.ctx->NextTicks(200);
    EXPECT_EQ(rack.State()->bags().size(), 1u);
    Use(*rack.ctx, EntityId::mbLuggageRack);
    EXPECT_EQ(HandsOf(*rack.ctx), HandsPair(ItemId::guestBagGeneric, ItemId::guestBagGeneric));
    EXPECT_TRUE(rack.State()->bags().empty());
    // Taking from an empty rack leaves it empty.
    EXPECT_TRUE(std::dynamic_pointer_cast<const LuggageRackState>(rack.State()->UpdateAfterInteraction(*rack.ctx))
                    ->bags()
                    .empty());
}

TEST(LuggageRack, AddingABagLeavesTheOldStateAsItWas) {
    const Rack rack;
    const auto before = rack.State();
    const auto after = before->AddBag(3, 10);
    EXPECT_TRUE(before->bags().empty());
    EXPECT_EQ(after->bags(), (std::vector<Bag>{Bag{3, 10}}));
}
