/*
 * Checks how stations give out items: at once, after the hero's work, or from slots that fill by
 * themselves. Interaction runs either through Use, which lets the work time pass on the level's
 * clock, or through InteractAction stepped by hand, which shows the hands between the steps.
 * Factory states in the level are read anew after the clock moves, because a change gives a new
 * state object and leaves the old one as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "EntityTestLevel.h"
#include "level/planning/entities/factory/FactoryState.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/entities/storage/StorageState.h"
#include "level/planning/model/ZevState.h"
#include "level/planning/scenario/WaitForZevState.h"

using namespace EntityTests;

namespace {

using HandsPair = std::pair<std::optional<ItemId>, std::optional<ItemId>>;
const Platform::Vector3 at{0, 0, 0};

std::shared_ptr<ContextImpl> FactoryLevel(int32_t slots, int32_t time) {
    return MakeLevel(
        {std::make_shared<FactoryEntity>(EntityId::esCoffeeMaker, at, std::nullopt, ItemId::esCoffee, slots, time)});
}

std::shared_ptr<const FactoryState> Factory(const Context& ctx) {
    return ctx.GetEntityState<FactoryState>(EntityId::esCoffeeMaker);
}

// Takes an absolute tick, so calls on one level go in rising order; from tick 40, TickTo(45) moves
// 5 ticks.
void TickTo(MutableContext& ctx, int32_t tick) { ctx.NextTicks(tick - ctx.time()); }

}  // namespace

TEST(UnlimitedProvider, HandsOutItsItemAtOnce) {
    const auto ctx = MakeLevel({std::make_shared<UnlimitedProviderEntity>(EntityId::esLaundry, at, std::nullopt,
                                                                          ItemId::esCleaner)});
    Hold(*ctx, ItemId::esCoffee);
    EntityInteractContext r;
    // A null routine means there is nothing to wait for: the item is already in the free right
    // hand when the call returns.
    EXPECT_TRUE(ctx->GetEntityState(EntityId::esLaundry)->InteractAction(*ctx, r).IsNull());
    EXPECT_EQ(HandsOf(*ctx), HandsPair(ItemId::esCoffee, ItemId::esCleaner));
    EXPECT_EQ(ctx->GetEntityState(EntityId::esLaundry)->WaitForItemGenerated(*ctx), 0);
}

TEST(ManualProvider, TheItemIsInHandOnlyAfterTheHeroHasWorked) {
    for (int32_t time : {20, 0}) {
        SCOPED_TRACE(time);
        const auto ctx = MakeLevel({std::make_shared<ManualProviderEntity>(EntityId::esSandwichMaker, at, std::nullopt,
                                                                           ItemId::esSandwich, time)});
        EntityInteractContext r;
        // Stepping the routine by hand leaves the level's clock alone, so the hands can be seen
        // before and after the wait.
        auto steps = Core::Utils::EnumeratorExtensions::Flatten(
            ctx->GetEntityState(EntityId::esSandwichMaker)->InteractAction(*ctx, r));

        // The routine stops at its wait with the hands still empty. A work time of 0 gives a wait
        // too, not a shortcut.
        ASSERT_TRUE(steps.MoveNext());
        const auto* wait = dynamic_cast<const Tools::WaitForZevState*>(steps.Current().get());
        ASSERT_NE(wait, nullptr);
        EXPECT_EQ(wait->time(), time);
        EXPECT_EQ(wait->zevState(), ZevState::makingSomething);
        EXPECT_EQ(HandsOf(*ctx), HandsPair());

        // Asking for the next step runs the code after the wait, which hands over the sandwich,
        // and then the routine ends.
        EXPECT_FALSE(steps.MoveNext());
        EXPECT_EQ(HandsOf(*ctx), HandsPair(ItemId::esSandwich, std::nullopt));
    }
}

TEST(ManualProvider, UseTakesTheWorkTime) {
    const auto ctx = MakeLevel({std::make_shared<ManualProviderEntity>(EntityId::esSandwichMaker, at, std::nullopt,
                                                                       ItemId::esSandwich, 20)});
    ctx->NextTicks(3);
    Use(*ctx, EntityId::esSandwichMaker);
    EXPECT_EQ(ctx->time(), 23);
    EXPECT_EQ(HandsOf(*ctx), HandsPair(ItemId::esSandwich, std::nullopt));
}

TEST(Factory, FillsItsSlotsOneAfterAnother) {
    struct Expect {
        int32_t tick;
        int32_t count;
        std::optional<int32_t> nextSpawnTime;
    };
    // With 2 slots and a time of 30, tick 1 starts the first item for 31, tick 31 counts it and
    // starts the next for 61, and tick 61 fills the factory, which clears the spawn tick.
    const struct {
        int32_t slots;
        std::vector<Expect> expects;
    } cases[] = {
        {2, {{0, 0, std::nullopt}, {1, 0, 31}, {30, 0, 31}, {31, 1, 61}, {60, 1, 61}, {61, 2, std::nullopt},
             {200, 2, std::nullopt}}},
        {1, {{1, 0, 31}, {31, 1, std::nullopt}, {100, 1, std::nullopt}}},
    };
    for (const auto& c : cases) {
        const auto ctx = FactoryLevel(c.slots, 30);
        for (const Expect& e : c.expects) {
            SCOPED_TRACE("slots " + std::to_string(c.slots) + " tick " + std::to_string(e.tick));
            TickTo(*ctx, e.tick);
            EXPECT_EQ(Factory(*ctx)->count(), e.count);
            EXPECT_EQ(Factory(*ctx)->nextSpawnTime(), e.nextSpawnTime);
        }
    }
}

// A tick skips a factory until the tick its state names: before it the state must
// give itself, and at it (when the factory is not full) another.
TEST(Factory, StaysAsItIsUntilTheTickItNames) {
    for (const int32_t slots : {1, 2}) {
        const auto entity =
            std::make_shared<const FactoryEntity>(EntityId::esCoffeeMaker, at, std::nullopt, ItemId::esCoffee, slots, 30);
        const std::optional<int32_t> nexts[] = {std::nullopt, 5, 40};
        for (int32_t count = 0; count <= slots; ++count)
            for (const std::optional<int32_t> next : nexts) {
                SCOPED_TRACE("slots " + std::to_string(slots) + " count " + std::to_string(count) + " next " +
                             (next ? std::to_string(*next) : "none"));
                // This state is never put into the level, whose own factory goes its own way; the
                // level only supplies the clock for the calls on it.
                const auto state = std::make_shared<const FactoryState>(entity, count, next);
                const auto ctx = FactoryLevel(slots, 30);
                const int32_t until = state->SameUntil(*ctx);
                EXPECT_GE(until, ctx->time());
                for (int32_t tick = 1; tick <= 60; ++tick) {
                    ctx->NextTick();
                    // For a next tick of 40 on a factory with room, ticks 1 to 39 must give back
                    // the same pointer and tick 40 another; the later ticks are not checked. An
                    // answer of 0 is checked at tick 1, the first one run.
                    if (tick < until) {
                        EXPECT_EQ(state->NextTickUpdate(*ctx), state) << "tick " << tick;
                    } else if (tick == std::max(until, 1)) {
                        EXPECT_NE(state->NextTickUpdate(*ctx), state) << "tick " << tick;
                    }
                }
            }
    }
}

TEST(Factory, TakingFromAFullFactoryRestartsItAtOnce) {
    const auto ctx = FactoryLevel(2, 30);
    // Full since tick 61 and idle, so the take at 70 starts a new item that is due at 70 + 30 =
    // 100.
    TickTo(*ctx, 70);
    Use(*ctx, EntityId::esCoffeeMaker);
    EXPECT_EQ(HandsOf(*ctx), HandsPair(ItemId::esCoffee, std::nullopt));
    EXPECT_EQ(Factory(*ctx)->count(), 1);
    EXPECT_EQ(Factory(*ctx)->nextSpawnTime(), 100);
    TickTo(*ctx, 99);
    EXPECT_EQ(Factory(*ctx)->count(), 1);
    TickTo(*ctx, 100);
    EXPECT_EQ(Factory(*ctx)->count(), 2);
    EXPECT_EQ(Factory(*ctx)->nextSpawnTime(), std::nullopt);
}

TEST(Factory, TakingWhileMakingKeepsTheItemInTheMakingOnTime) {
    const auto ctx = FactoryLevel(2, 30);
    // One item is ready and the second is due at 61. Taking the first must not move that tick, so
    // at 45 the wait is 61 - 45 = 16.
    TickTo(*ctx, 40);
    EXPECT_EQ(Factory(*ctx)->WaitForItemGenerated(*ctx), 0);
    Use(*ctx, EntityId::esCoffeeMaker);
    EXPECT_EQ(Factory(*ctx)->count(), 0);
    EXPECT_EQ(Factory(*ctx)->nextSpawnTime(), 61);
    TickTo(*ctx, 45);
    EXPECT_EQ(Factory(*ctx)->WaitForItemGenerated(*ctx), 16);
}

TEST(Factory, AnIdleEmptyFactoryWaitsAWholeWorkTime) {
    const auto ctx = FactoryLevel(2, 30);
    EXPECT_EQ(Factory(*ctx)->WaitForItemGenerated(*ctx), 30);
    // A used factory that had been idle starts from the tick of the use.
    const auto idle = Factory(*ctx)->WithNewState(1, std::nullopt);
    // The level is still at tick 0, so the next item is due at 0 + 30. The state used stays at
    // count 1, as the interaction returns a new one.
    const auto used = std::dynamic_pointer_cast<const FactoryState>(idle->UpdateAfterInteraction(*ctx));
    EXPECT_EQ(used->count(), 0);
    EXPECT_EQ(used->nextSpawnTime(), 30);
    EXPECT_EQ(idle->count(), 1);
}

TEST(Storage, HandsOutAtOnceAndIsFullAfterEveryUse) {
    const auto ctx = MakeLevel(
        {std::make_shared<StorageEntity>(EntityId::bcCheeseStorage, at, std::nullopt, ItemId::bcCheese, 3)});
    const auto storage = [&] { return ctx->GetEntityState<StorageState>(EntityId::bcCheeseStorage); };
    EXPECT_EQ(storage()->count(), 0);
    EXPECT_EQ(storage()->WaitForItemGenerated(*ctx), 0);
    ctx->NextTicks(10);
    EXPECT_EQ(storage()->count(), 0);

    // The count of 3 is reached by use, not by ticks, and a second use leaves it at 3. The two
    // uses fill both hands without moving the clock.
    for (int use = 0; use < 2; ++use) {
        Use(*ctx, EntityId::bcCheeseStorage);
        EXPECT_EQ(storage()->count(), 3);
        EXPECT_EQ(storage()->WaitForItemGenerated(*ctx), 0);
    }
    EXPECT_EQ(ctx->time(), 10);
    EXPECT_EQ(HandsOf(*ctx), HandsPair(ItemId::bcCheese, ItemId::bcCheese));
}
