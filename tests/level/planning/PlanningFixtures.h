/*
 * Builds the static data, timings and guests that the planning tests start from. SmallLevel fills
 * a plain set of values, MakeStatic turns it into the static context, and a test may change the
 * values in between. Numbers set here, such as patience, sleep time and positions, return in the
 * expected ticks of the tests, so a change here shifts results there. The functions are inline so
 * that several test sources can include the header without clashing definitions.
 */
#pragma once
// A small level for the planning model's tests: three rooms (1 and 3 of colour
// 0, 2 of colour 1), a sleep capsule 10 (colour 2) and an order place 20, with
// every point on the x axis, so the straight-line distances are exact.

#include <memory>
#include <optional>
#include <vector>

#include "data/tables/LevelMetaImpl.h"
#include "level/planning/model/context/ContextImpl.h"
#include "level/planning/model/context/ContextStaticImpl.h"
#include "level/planning/model/guests/GuestImpl.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "level/planning/model/timings/SimpleDistanceCalculator.h"
#include "level/planning/model/timings/TimingsImpl.h"
#include "level/planning/upgrades/ActiveUpgrades.h"

namespace PlanningFixtures {

using Model::Director::Upgrades::UpgradeId;

// Makes an enabled row of tier 1. Patience is the only effect without a default, as it feeds the
// guest timers.
inline Model::GameData::Upgrade UpgradeRow(UpgradeId id, int32_t patience, int32_t time = 0, int32_t itemPrice = 0) {
    Model::GameData::Upgrade row;
    row.id = id;
    row.tier = 1;
    row.enabled = true;
    row.patience = patience;
    row.time = time;
    row.itemPrice = itemPrice;
    return row;
}

// Only the time limit and the sleep time can be chosen. The other arguments are positional, with
// long runs of plain booleans, so a parameter added in the middle of the constructor could shift
// them without a compile error.
inline Model::Level::LevelMetaImpl Meta(int32_t timeLimitSeconds = 300, int32_t sleepTime = 300) {
    using Core::Utils::IntRange;
    return Model::Level::LevelMetaImpl(1, 1, false, false, {}, 4, 4, false, 0, timeLimitSeconds, false, false, false,
                                       false, false, false, {}, sleepTime, IntRange(), 0, IntRange(), IntRange(),
                                       IntRange(), IntRange(), IntRange(), IntRange());
}

// Cleaner esCleaner (work time 30), reception esReception (patience 20), and
// the colours 0, 1, 2 of llRoomRed (patience 0), llRoomGreen (10) and
// nlSleepCapsules (0).
struct TimingsSetup {
    // Appended after the five standard rows and not merged with them, so a row with an id already
    // listed there would be a second entry.
    std::vector<Model::GameData::Upgrade> extraUpgrades;
    Model::Director::TimingsImpl::BoosterFacts boosters;
    Model::Director::TimingsImpl::AdmTweaks admTweaks;
    Model::Director::DistanceCalculatorPtr distances = std::make_shared<Model::Director::SimpleDistanceCalculator>();
    // Read by room check-outs: a guest without orders who arrives at 130 leaves at 130 + 300 =
    // 430.
    int32_t sleepTime = 300;
};

inline std::shared_ptr<const Model::Director::TimingsImpl> MakeTimings(const TimingsSetup& setup = {}) {
    std::vector<Model::GameData::Upgrade> rows = {
        UpgradeRow(UpgradeId::esCleaner, 0, 30),     UpgradeRow(UpgradeId::esReception, 20),
        UpgradeRow(UpgradeId::llRoomRed, 0),         UpgradeRow(UpgradeId::llRoomGreen, 10),
        UpgradeRow(UpgradeId::nlSleepCapsules, 0),
    };
    rows.insert(rows.end(), setup.extraUpgrades.begin(), setup.extraUpgrades.end());
    // The position in this last list is the colour number, so the order must agree with
    // checkinableColors in SmallLevel: room 2 has colour 1 and thus the patience of llRoomGreen.
    const Model::Director::TimingsImpl::HotelFacts hotel{
        UpgradeId::esCleaner, UpgradeId::esReception,
        {UpgradeId::llRoomRed, UpgradeId::llRoomGreen, UpgradeId::nlSleepCapsules}};
    return std::make_shared<const Model::Director::TimingsImpl>(setup.distances, hotel,
                                                                Model::Director::Upgrades::ActiveUpgrades(rows),
                                                                setup.boosters, Meta(300, setup.sleepTime),
                                                                setup.admTweaks);
}

inline Platform::Vector3 At(float x) { return {x, 0, 0}; }

// Returns the values by copy, so a test can alter its own set, for example the number of side
// guests, without touching other tests.
inline Model::Director::ContextStaticImpl::Values SmallLevel() {
    using namespace Model::Director;
    ContextStaticImpl::Values v;
    v.timings = MakeTimings();
    v.roomIds = {1, 2, 3};
    v.checkinablePlaceOnlyIds = {10};
    v.orderPlaceOnlyIds = {20};
    // Pairs of place id and colour. The order place 20 has no colour, so no colour patience
    // reaches its timer.
    v.checkinableColors = {{1, 0}, {2, 1}, {3, 0}, {10, 2}};
    v.checkinableColorPrices = {10, 20, 30};
    v.roomPriceAddTimerState = {0, -2, -4};
    v.sleepCapsulePriceAddTimerState = {0, -1, -3};
    v.roomColorCheckInBonus = 3;
    v.roomColorsEnabled = true;
    // Each place lies at the x equal to its id, with one delivery point on either side: room 1 has
    // 0 and 2, the capsule 9 and 11. Someone coming from a larger x meets the higher point first.
    for (int32_t id : {1, 2, 3, 10, 20}) {
        v.placeGuestPositions[id] = At(static_cast<float>(id));
        v.placeCleaningPositions[id] = At(static_cast<float>(id));
        v.placeDeliveryPositions[id] = {At(static_cast<float>(id) - 1), At(static_cast<float>(id) + 1)};
    }
    v.cleanerItemId = ItemId::esCleaner;
    v.maxGuests = 2;
    v.sideGuests = 1;
    v.guestSpecialOrders = std::make_shared<NoSpecialOrders>();
    return v;
}

// The default argument is evaluated on each call, so two contexts made without arguments share no
// static data.
inline std::shared_ptr<Model::Director::ContextStaticImpl> MakeStatic(
    Model::Director::ContextStaticImpl::Values v = SmallLevel()) {
    return std::make_shared<Model::Director::ContextStaticImpl>(std::move(v));
}

// Orders are asked for in list order. With the default empty list the guest cannot open an order,
// and its room gets a check-out time as soon as it is occupied.
inline Model::Director::GuestPtr MakeGuest(int32_t id, std::vector<Model::Director::ItemId> orders = {},
                                           std::optional<Model::Director::Scenario::GuestSpecialOrder> special = {}) {
    return std::make_shared<const Model::Director::GuestImpl>(id, std::move(orders), special);
}

}  // namespace PlanningFixtures
