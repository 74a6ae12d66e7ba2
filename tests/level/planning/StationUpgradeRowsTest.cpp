/*
 * Makes one station of every kind listed from the same upgrade row, once without boosters and once
 * with the timer booster, and compares time and slots with the expected pair. A table row holds a
 * function that builds the station and reads it, so that one loop can check types whose
 * constructors differ.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EntityTestLevel.h"
#include "common/ActiveBoosters.h"
#include "level/planning/entities/consumer/ConsumerEntity.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/special/FireplaceEntity.h"
#include "level/planning/entities/special/SleepCapsuleButtonEntity.h"
#include "level/planning/entities/storage/StorageEntity.h"
#include "level/planning/entities/transform/ConveyorEntity.h"
#include "level/planning/entities/transform/CookingTableEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"

using namespace EntityTests;

// A station made from its upgrade's row takes the row's slots as they are and
// the row's time, halved (toward zero) by the timer booster where the station's
// work can be hurried.
TEST(StationFromUpgrade, TakesSlotsAndTimesOfTheRow) {
    const Platform::Vector3 at{0, 0, 0};
    // 3 slots and a time of 25, an odd number that shows the rounding: 25 / 2 gives 12. The row's
    // own upgrade id does not matter to the constructors, so one row serves them all.
    const Upgrade row = UpgradeRow(UpgradeId::mbOven, 3, 25);
    const TransformPairs pairs({{ItemId::mbLobster, ItemId::mbBakedLobster}});
    // What is read back from a station; the storage case puts 0 for the time, as it reads only
    // slots.
    struct Made {
        int32_t time;
        int32_t slots;  // -1: the kind has none
    };
    // The fireplace and the capsule button take no boosters, so both their expected times are 25.
    // Storage takes none either and keeps its 3 slots.
    const struct {
        const char* kind;
        std::function<Made(const Model::Game::ActiveBoosters&)> make;
        Made plain;
        Made boosted;
    } cases[] = {
        {"manual",
         [&](const auto& b) {
             return Made{ManualProviderEntity(EntityId::esSandwichMaker, at, {}, ItemId::esSandwich, row, b).time(), -1};
         },
         {25, -1}, {12, -1}},
        {"factory",
         [&](const auto& b) {
             const FactoryEntity e(EntityId::esCoffeeMaker, at, {}, ItemId::esCoffee, row, b);
             return Made{e.time(), e.slots()};
         },
         {25, 3}, {12, 3}},
        {"storage",
         [&](const auto&) { return Made{0, StorageEntity(EntityId::bcCheeseStorage, at, {}, ItemId::bcCheese, row).slots()}; },
         {0, 3}, {0, 3}},
        {"transform",
         [&](const auto& b) { return Made{TransformEntity(EntityId::bcKitchen, at, {}, pairs, row, b).time(), -1}; },
         {25, -1}, {12, -1}},
        {"consumer",
         [&](const auto& b) {
             return Made{ConsumerEntity(EntityId::riGarbageRecycling, at, {}, ItemId::riGarbageBag, row, b).time(), -1};
         },
         {25, -1}, {12, -1}},
        {"conveyor",
         [&](const auto& b) {
             const ConveyorEntity e(EntityId::mbOven, at, {}, pairs, row, b);
             return Made{e.time(), e.slots()};
         },
         {25, 3}, {12, 3}},
        {"cooking table",
         [&](const auto& b) {
             return Made{CookingTableEntity(EntityId::mbSnackTable, at, {}, ItemId::mbArepa, EntityId::mbSnackStorage, row, b)
                             .time(),
                         -1};
         },
         {25, -1}, {12, -1}},
        {"fireplace",
         [&](const auto&) { return Made{FireplaceEntity(EntityId::bcFireplace, at, {}, EntityId::bcFirebox, row).time(), -1}; },
         {25, -1}, {25, -1}},
        {"capsule button",
         [&](const auto&) { return Made{SleepCapsuleButtonEntity(EntityId::nlSleepCapsuleButton, at, {}, row).time(), -1}; },
         {25, -1}, {25, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const Made plain = c.make(Model::Game::ActiveBoosters{});
        // The second flag is the timer booster; the others stay off, so that a changed time can
        // only come from it. Slots must be the same in both runs.
        const Made boosted = c.make(Model::Game::ActiveBoosters{false, true, false});
        EXPECT_EQ(plain.time, c.plain.time);
        EXPECT_EQ(plain.slots, c.plain.slots);
        EXPECT_EQ(boosted.time, c.boosted.time);
        EXPECT_EQ(boosted.slots, c.boosted.slots);
    }
}
