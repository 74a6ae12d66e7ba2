/*
 * Tests a conveyor station that turns queued inputs into outputs one at a time, and the separate
 * output end from which finished items are taken. The output end keeps no queue of its own: it is
 * tied to the oven by id, and its answers follow the oven's stored state. Some tests load items
 * through the hands and let ticks do the work; others store a chosen state directly to reach late,
 * full or mixed queues. The states are immutable values, so a change means a new state stored in
 * the context.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EntityTestLevel.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/entities/transform/ConveyorOutputEntity.h"
#include "level/planning/entities/transform/ConveyorState.h"

using namespace EntityTests;

namespace {

using HandsPair = std::pair<std::optional<ItemId>, std::optional<ItemId>>;
using Items = std::vector<ItemId>;
const Platform::Vector3 at{0, 0, 0};
constexpr ItemId lobster = ItemId::mbLobster;
constexpr ItemId baked = ItemId::mbBakedLobster;
constexpr ItemId arepa = ItemId::mbArepa;
constexpr ItemId batido = ItemId::mbBatido;

// An oven baking lobsters and turning arepas into batidos, with the output end of
// the baked lobsters.
struct Oven {
    // The 2 limits each queue: one waiting item leaves one free input, and two finished items
    // leave no free output. The 50 is the number of ticks that one transform takes.
    std::shared_ptr<const ConveyorEntity> entity = std::make_shared<ConveyorEntity>(
        EntityId::mbOven, at, std::nullopt, TransformPairs({{lobster, baked}, {arepa, batido}}), 2, 50);
    std::shared_ptr<ContextImpl> ctx = MakeLevel(
        {entity, std::make_shared<ConveyorOutputEntity>(EntityId::mbOvenStorage, at, std::nullopt, baked, lobster,
                                                        EntityId::mbOven)});

    std::shared_ptr<const ConveyorState> State() const { return ctx->GetEntityState<ConveyorState>(EntityId::mbOven); }
    // Builds a state without storing it, for questions put to the state alone. Use Set when the
    // context or the output end has to see it.
    std::shared_ptr<const ConveyorState> Make(std::optional<int32_t> next, Items in, Items out) const {
        return std::make_shared<const ConveyorState>(entity, next, std::move(in), std::move(out));
    }
    void Set(std::optional<int32_t> next, Items in, Items out) const {
        Store(*ctx, EntityId::mbOven, Make(next, std::move(in), std::move(out)));
    }
    // Goes through the hands and the station's own interaction, so it obeys the same rules as a
    // player's use, including the refusal of items that are not inputs.
    void PutIn(ItemId item) const {
        Hold(*ctx, item);
        Use(*ctx, EntityId::mbOven);
    }
    // Takes an absolute tick, not a count. Time cannot run back, so the ticks of a test must be
    // given in rising order.
    void TickTo(int32_t tick) const { ctx->NextTicks(tick - ctx->time()); }
};

}  // namespace

TEST(Conveyor, SchedulesWaitingItemsFromThePreviousScheduledTickAndIdlesWhenNoneWait) {
    const Oven oven;
    oven.TickTo(10);
    oven.PutIn(lobster);
    EXPECT_EQ(oven.State()->inQueue(), Items{lobster});
    // Loading only queues the lobster. The next tick does the scheduling, so the bake runs from
    // tick 11 to 11 + 50 = 61.
    EXPECT_EQ(oven.State()->nextSpawnTime(), std::nullopt);

    oven.TickTo(11);
    EXPECT_EQ(oven.State()->nextSpawnTime(), 61);
    oven.TickTo(60);
    EXPECT_EQ(oven.State()->outQueue(), Items{});
    oven.TickTo(61);
    EXPECT_EQ(oven.State()->inQueue(), Items{});
    EXPECT_EQ(oven.State()->outQueue(), Items{baked});
    // Nothing waits, so the oven idles: a lobster loaded later bakes its whole time.
    EXPECT_EQ(oven.State()->nextSpawnTime(), std::nullopt);

    oven.TickTo(130);
    oven.PutIn(lobster);
    oven.TickTo(131);
    // Counted from tick 131, when the idle oven picked the lobster up, not from the earlier
    // transform at 61.
    EXPECT_EQ(oven.State()->nextSpawnTime(), 181);
    oven.TickTo(180);
    EXPECT_EQ(oven.State()->outQueue(), Items{baked});
    oven.TickTo(181);
    EXPECT_EQ(oven.State()->outQueue(), (Items{baked, baked}));
    EXPECT_EQ(oven.State()->nextSpawnTime(), std::nullopt);
    oven.TickTo(300);
    EXPECT_EQ(oven.State()->outQueue(), (Items{baked, baked}));
}

TEST(Conveyor, ALateTransformKeepsTheScheduleOfTheMissedTick) {
    const Oven oven;
    oven.TickTo(60);
    // The transform was due at tick 40 but can only happen at 61. The next one is due at 40 + 50 =
    // 90, not 61 + 50 = 111, so the delay is not passed on to later items.
    oven.Set(40, {arepa, lobster}, {});
    oven.TickTo(61);
    EXPECT_EQ(oven.State()->outQueue(), Items{batido});
    EXPECT_EQ(oven.State()->nextSpawnTime(), 90);
    oven.TickTo(90);
    EXPECT_EQ(oven.State()->outQueue(), (Items{batido, baked}));
    EXPECT_EQ(oven.State()->nextSpawnTime(), std::nullopt);
}

TEST(Conveyor, AFullOutputHoldsTheInputsBack) {
    const Oven oven;
    // Overdue since tick 40, but with both output places taken the arepa stays in the input queue
    // and the due tick is not moved.
    oven.Set(40, {arepa}, {baked, baked});
    oven.TickTo(60);
    EXPECT_EQ(oven.State()->inQueue(), Items{arepa});
    EXPECT_EQ(oven.State()->nextSpawnTime(), 40);
    EXPECT_EQ(oven.State()->freeInputSize(), 1);
    EXPECT_EQ(oven.State()->freeOutputSize(), 0);
}

TEST(Conveyor, PuttingInUsesTheLeftHandsInputFirstAndAtOnce) {
    const struct {
        HandsPair before;
        HandsPair after;
        Items in;
    } cases[] = {
        {{lobster, arepa}, {std::nullopt, arepa}, {lobster}},
        {{ItemId::mbCleaner, arepa}, {ItemId::mbCleaner, std::nullopt}, {arepa}},
    };
    for (const auto& c : cases) {
        const Oven oven;
        Hold(*oven.ctx, c.before.first, c.before.second);
        EntityInteractContext r;
        // The null result means that no action is left to wait for: the item has moved during the
        // call, and the clock still reads 0.
        EXPECT_TRUE(oven.State()->InteractAction(*oven.ctx, r).IsNull());
        EXPECT_EQ(HandsOf(*oven.ctx), c.after);
        EXPECT_EQ(oven.State()->inQueue(), c.in);
        EXPECT_EQ(oven.ctx->time(), 0);
    }

    const Oven oven;
    Hold(*oven.ctx, baked);
    // A baked lobster is an output of the oven, never an input, so with nothing else in hand the
    // use throws.
    EXPECT_THROW(oven.PutIn(baked), Core::Utils::InvalidOperationError);
}

TEST(Conveyor, OutputEndHandsOutAFinishedItemOrFailsWithAReason) {
    const Oven oven;
    oven.Set(111, {}, {batido, baked});
    // The baked lobster is taken although the batido was finished first, so the output end picks
    // by item and not by queue position.
    EXPECT_FALSE(Use(*oven.ctx, EntityId::mbOvenStorage).fail());
    EXPECT_EQ(HandsOf(*oven.ctx), HandsPair(baked, std::nullopt));
    EXPECT_EQ(oven.State()->outQueue(), Items{batido});
    // Taking an item leaves the schedule as it was.
    EXPECT_EQ(oven.State()->nextSpawnTime(), 111);

    oven.Set(std::nullopt, {}, {});
    // Kept as a pointer, so the last check proves that the failed use stored no new state at all,
    // not merely an equal one.
    const EntityStatePtr before = oven.State();
    const EntityInteractContext r = Use(*oven.ctx, EntityId::mbOvenStorage);
    EXPECT_EQ(r.failReason(), "Entity mbOven is not ready to produce mbBakedLobster.");
    EXPECT_EQ(HandsOf(*oven.ctx), HandsPair(baked, std::nullopt));
    EXPECT_EQ(EntityStatePtr(oven.State()), before);
}

TEST(Conveyor, WaitForAnItem) {
    // All waits are taken at tick 150. With the next transform due at 200, a lobster third in line
    // needs 50 + 50 + 50 = 150 ticks. With nothing scheduled, a full 50 is counted for each item,
    // so a lobster in second place needs 100. A ready item gives 0, and an item that is neither
    // ready nor queued gives no value.
    const struct {
        std::optional<int32_t> next;
        Items in;
        Items out;
        ItemId item;
        std::optional<int32_t> wait;
    } cases[] = {
        {200, {arepa, arepa, lobster}, {}, baked, 150},
        {200, {lobster, arepa, lobster}, {}, baked, 50},
        {std::nullopt, {arepa, lobster}, {}, baked, 100},
        {200, {lobster}, {batido, baked}, baked, 0},
        {200, {arepa}, {}, baked, std::nullopt},
        {200, {}, {batido}, baked, std::nullopt},
    };
    for (const auto& c : cases) {
        const Oven oven;
        oven.TickTo(150);
        const auto state = oven.Make(c.next, c.in, c.out);
        EXPECT_EQ(state->WaitForItemGenerated(*oven.ctx, c.item), c.wait);
        oven.Set(c.next, c.in, c.out);
        // The output end is asked without naming an item and must give the oven's answer for the
        // baked lobster.
        EXPECT_EQ(oven.ctx->GetEntityState(EntityId::mbOvenStorage)->WaitForItemGenerated(*oven.ctx), c.wait);
    }
}

TEST(Conveyor, WaitForAnyItemOnlyWhileNothingIsReady) {
    // With a transform due at 180 the wait from tick 150 is 30, and an unscheduled oven counts the
    // full 50. Zero has two meanings here: something is ready, or nothing is coming at all.
    const struct {
        std::optional<int32_t> next;
        Items in;
        Items out;
        int32_t wait;
    } cases[] = {
        {180, {arepa}, {}, 30},
        {std::nullopt, {arepa}, {}, 50},
        {180, {arepa}, {batido}, 0},
        {std::nullopt, {}, {}, 0},
    };
    for (const auto& c : cases) {
        const Oven oven;
        oven.TickTo(150);
        EXPECT_EQ(oven.Make(c.next, c.in, c.out)->WaitForItemGenerated(*oven.ctx), c.wait);
    }
}

TEST(Conveyor, ReadyAndInProductionItems) {
    const Oven oven;
    const struct {
        Items in;
        Items out;
        ItemId item;
        bool ready;
        bool inProduction;
    } cases[] = {
        {{lobster}, {}, baked, false, true},
        {{}, {baked}, baked, true, false},
        {{arepa}, {batido}, baked, false, false},
        // An input is not an item in production of itself.
        {{lobster}, {}, lobster, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.item));
        const auto state = oven.Make(std::nullopt, c.in, c.out);
        EXPECT_EQ(state->HasReadyItem(c.item), c.ready);
        // Production is judged by what a waiting input turns into: a queued lobster counts as a
        // baked one on the way, while a queued arepa does not.
        EXPECT_EQ(state->HasInProductionItem(c.item), c.inProduction);
        EXPECT_EQ(state->HasReadyOrInProductionItem(*oven.ctx, c.item), c.ready || c.inProduction);
        oven.Set(std::nullopt, c.in, c.out);
        EXPECT_EQ(oven.ctx->GetEntityState(EntityId::mbOvenStorage)->HasReadyOrInProductionItem(*oven.ctx, c.item),
                  c.ready || c.inProduction);
    }
}

TEST(Conveyor, TwoReadyItemsForADoubleOrder) {
    const Oven oven;
    const struct {
        Items out;
        ItemId first;
        ItemId second;
        bool ready;
    } cases[] = {
        {{baked, baked}, baked, baked, true},
        {{baked, baked, baked}, baked, baked, false},
        {{baked}, baked, baked, false},
        {{batido, baked}, baked, batido, true},
        {{baked, baked}, baked, batido, false},
    };
    for (const auto& c : cases) {
        // The pair may lie in the queue in either order, but a double order of one item needs two
        // of it.
        EXPECT_EQ(oven.Make(std::nullopt, {}, c.out)->HasReadyItems(c.first, c.second), c.ready);
    }
}

TEST(Conveyor, CopiesLeaveTheStateTheyCameFrom) {
    const Oven oven;
    const auto state = oven.Make(70, {lobster, arepa}, {baked, batido, baked});

    // Removes only the first match, so the second baked lobster stays behind the batido.
    const auto taken = state->WithNewStateTakeItem(baked);
    EXPECT_EQ(taken->outQueue(), (Items{batido, baked}));
    // The copy takes a third input although the oven is set to 2, so the limit has to be checked
    // before this call.
    const auto put = state->WithNewStatePutItem(lobster);
    EXPECT_EQ(put->inQueue(), (Items{lobster, arepa, lobster}));
    // Takes the first input, adds its product at the end of the output and sets the given tick as
    // the next due one.
    const auto transformed = state->WithNewStateTransformItem(120);
    EXPECT_EQ(transformed->inQueue(), Items{arepa});
    EXPECT_EQ(transformed->outQueue(), (Items{baked, batido, baked, baked}));
    EXPECT_EQ(transformed->nextSpawnTime(), 120);
    EXPECT_EQ(state->WithNewStateProducing(std::nullopt)->nextSpawnTime(), std::nullopt);
    for (const auto& copy : {taken, put}) EXPECT_EQ(copy->nextSpawnTime(), 70);

    EXPECT_EQ(state->inQueue(), (Items{lobster, arepa}));
    EXPECT_EQ(state->outQueue(), (Items{baked, batido, baked}));
    EXPECT_EQ(state->nextSpawnTime(), 70);
}
