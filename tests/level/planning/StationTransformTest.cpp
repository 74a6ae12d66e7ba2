/*
 * Checks stations that turn or use up an item in the hero's hands once their work time has passed.
 * Use lets that time run on the level's clock, while Flatten and Steps walk through the routine of
 * InteractAction without moving it, which is how the wait itself is examined. Hold sets the hands
 * before an interaction and HandsOf reads them after it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EntityTestLevel.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/entities/consumer/ConsumerEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/scenario/WaitForZevState.h"

using namespace EntityTests;

namespace {

using HandsPair = std::pair<std::optional<ItemId>, std::optional<ItemId>>;
const Platform::Vector3 at{0, 0, 0};

std::shared_ptr<ContextImpl> KitchenLevel(int32_t time) {
    return MakeLevel({std::make_shared<TransformEntity>(
        EntityId::bcKitchen, at, std::nullopt,
        TransformPairs({{ItemId::bcChicken, ItemId::bcCordonBlue}, {ItemId::bcCheese, ItemId::bcRaclette}}), time)});
}

}  // namespace

TEST(TransformStation, TurnsTheInputInTheChosenHandIntoItsOutput) {
    // The left hand is looked at first: with cheese left and chicken right only the cheese is
    // turned. Firewood has no pair here, so the station goes on to the right hand.
    const struct {
        HandsPair before;
        HandsPair after;
    } cases[] = {
        {{ItemId::bcChicken, std::nullopt}, {ItemId::bcCordonBlue, std::nullopt}},
        // The right hand's input is used up and the output goes to the free left hand.
        {{std::nullopt, ItemId::bcCheese}, {ItemId::bcRaclette, std::nullopt}},
        {{ItemId::bcFirewood, ItemId::bcChicken}, {ItemId::bcFirewood, ItemId::bcCordonBlue}},
        {{ItemId::bcCheese, ItemId::bcChicken}, {ItemId::bcRaclette, ItemId::bcChicken}},
        {{ItemId::bcChicken, ItemId::bcChicken}, {ItemId::bcCordonBlue, ItemId::bcChicken}},
    };
    for (const auto& c : cases) {
        const auto ctx = KitchenLevel(30);
        Hold(*ctx, c.before.first, c.before.second);
        Use(*ctx, EntityId::bcKitchen);
        EXPECT_EQ(HandsOf(*ctx), c.after);
        EXPECT_EQ(ctx->time(), 30);
    }
}

TEST(TransformStation, AZeroWorkTimeIsStillOneWaitBeforeTheSwap) {
    const auto ctx = KitchenLevel(0);
    Hold(*ctx, ItemId::bcChicken);
    EntityInteractContext r;
    auto steps = Core::Utils::EnumeratorExtensions::Flatten(ctx->GetEntityState(EntityId::bcKitchen)->InteractAction(*ctx, r));
    // The first step is the wait, at which the chicken is still held; the second call does the
    // swap and ends the routine.
    ASSERT_TRUE(steps.MoveNext());
    EXPECT_EQ(steps.Current()->time(), 0);
    EXPECT_EQ(HandsOf(*ctx), HandsPair(ItemId::bcChicken, std::nullopt));
    EXPECT_FALSE(steps.MoveNext());
    EXPECT_EQ(HandsOf(*ctx), HandsPair(ItemId::bcCordonBlue, std::nullopt));
}

TEST(TransformStation, WithoutAnInputInHandFailsAfterTheWork) {
    const auto ctx = KitchenLevel(30);
    Hold(*ctx, ItemId::bcFirewood, ItemId::bcCordonBlue);
    try {
        // The error comes only after the 30 ticks of work, so the time is spent although the call
        // fails, and the hands keep what they held.
        Use(*ctx, EntityId::bcKitchen);
        FAIL() << "no error";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "No item to transform in hands");
    }
    EXPECT_EQ(ctx->time(), 30);
    EXPECT_EQ(HandsOf(*ctx), HandsPair(ItemId::bcFirewood, ItemId::bcCordonBlue));
}

TEST(ConsumerStation, UsesUpItsItemAfterTheWork) {
    const auto ctx = MakeLevel(
        {std::make_shared<ConsumerEntity>(EntityId::riGarbageRecycling, at, std::nullopt, ItemId::riGarbageBag, 15)});
    Hold(*ctx, ItemId::riTuna, ItemId::riGarbageBag);
    EntityInteractContext r;
    const auto steps = Steps(ctx->GetEntityState(EntityId::riGarbageRecycling)->InteractAction(*ctx, r));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]->time(), 15);
    EXPECT_EQ(HandsOf(*ctx), HandsPair(ItemId::riTuna, std::nullopt));

    Hold(*ctx, ItemId::riGarbageBag);
    Use(*ctx, EntityId::riGarbageRecycling);
    // Only Use moved the clock. The Steps run above left it at 0, or this would be 30.
    EXPECT_EQ(ctx->time(), 15);
    EXPECT_EQ(HandsOf(*ctx), HandsPair());
}
