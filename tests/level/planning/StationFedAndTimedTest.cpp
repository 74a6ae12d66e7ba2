/*
 * Drives a fireplace, a capsule button, a stockpile and a cooking table through small test levels
 * and checks what state they are in after given ticks. A test builds its entities, gives them to
 * MakeLevel, moves the clock with NextTicks and reads the state back from the level. Changes come
 * from ticks, from Use, or from a state put in directly with Store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "EntityTestLevel.h"
#include "level/planning/entities/special/FireplaceState.h"
#include "level/planning/entities/special/SleepCapsuleButtonState.h"
#include "level/planning/entities/storage/StockpileState.h"
#include "level/planning/entities/transform/CookingTableEntity.h"

using namespace EntityTests;

namespace {

using HandsPair = std::pair<std::optional<ItemId>, std::optional<ItemId>>;
const Platform::Vector3 at{0, 0, 0};

}  // namespace

TEST(TimedStation, StartsOffAndGoesOffAtItsTick) {
    const auto fireplace = std::make_shared<FireplaceEntity>(EntityId::bcFireplace, at, std::nullopt, EntityId::bcFirebox, 200);
    const auto button = std::make_shared<SleepCapsuleButtonEntity>(EntityId::nlSleepCapsuleButton, at, std::nullopt, 300);
    const auto ctx = MakeLevel({fireplace, button});
    using Active = std::function<bool()>;
    const Active fireplaceActive = [&] { return ctx->GetEntityState<FireplaceState>(EntityId::bcFireplace)->active(); };
    const Active buttonActive = [&] { return ctx->GetEntityState<SleepCapsuleButtonState>(EntityId::nlSleepCapsuleButton)->active(); };

    ctx->NextTicks(5);
    EXPECT_FALSE(fireplaceActive());
    EXPECT_FALSE(buttonActive());
    // The off tick 300 is set directly, so the work times 200 and 300 given above play no part in
    // the result.
    Store(*ctx, EntityId::bcFireplace, ctx->GetEntityState<FireplaceState>(EntityId::bcFireplace)->WithNewState(300));
    Store(*ctx, EntityId::nlSleepCapsuleButton,
          ctx->GetEntityState<SleepCapsuleButtonState>(EntityId::nlSleepCapsuleButton)->WithNewState(300));

    for (const auto& [tick, active] : {std::pair(299, true), std::pair(300, false), std::pair(301, false)}) {
        SCOPED_TRACE(tick);
        // Ticks are absolute in the table but NextTicks wants a difference: the first row moves
        // 299 - 5 = 294 ticks, the others one each.
        ctx->NextTicks(tick - ctx->time());
        EXPECT_EQ(fireplaceActive(), active);
        EXPECT_EQ(buttonActive(), active);
    }
    EXPECT_EQ(ctx->GetEntityState<FireplaceState>(EntityId::bcFireplace)->offTime(), std::nullopt);
}

TEST(Stockpile, StartsEmptyAndIsFullAfterTheHeroBringsItsItem) {
    const auto ctx = MakeLevel(
        {std::make_shared<StockpileEntity>(EntityId::bcFirebox, at, std::nullopt, ItemId::bcFirewood, 4)});
    const auto stockpile = [&] { return ctx->GetEntityState<StockpileState>(EntityId::bcFirebox); };
    ctx->NextTicks(50);
    EXPECT_EQ(stockpile()->count(), 0);
    EXPECT_EQ(stockpile()->WaitForItemGenerated(*ctx), 0);

    // The firewood is in the right hand, next to an item the stockpile does not take. One piece
    // fills all 4 places and no tick passes.
    Hold(*ctx, ItemId::bcCheese, ItemId::bcFirewood);
    Use(*ctx, EntityId::bcFirebox);
    EXPECT_EQ(HandsOf(*ctx), HandsPair(ItemId::bcCheese, std::nullopt));
    EXPECT_EQ(stockpile()->count(), 4);
    EXPECT_EQ(ctx->time(), 50);
}

TEST(CookingTable, OnlyTicksInAPlan) {
    const auto table = std::make_shared<CookingTableEntity>(EntityId::mbSnackTable, at, std::nullopt, ItemId::mbArepa,
                                                            EntityId::mbSnackStorage, 40);
    const auto ctx = MakeLevel({table});
    const EntityStatePtr state = ctx->GetEntityState(EntityId::mbSnackTable);
    ctx->NextTicks(100);
    // Equal pointers mean that 100 ticks left the very same state object in the level.
    EXPECT_EQ(ctx->GetEntityState(EntityId::mbSnackTable), state);
    EXPECT_EQ(table->storageEntityId(), EntityId::mbSnackStorage);
}
