/*
 * Turns a lent level into the read-only data that plans and the running level work from. SetLevel
 * checks and stores the level, and the builders reach it through Lent, which refuses until that
 * has happened. CreateContextStatic gathers everything into one set of values: places and
 * positions from the hotel scene, guest and order settings from the level's design, and prices
 * from the constants and upgrades with the money booster applied. The finished set is then moved
 * into a shared constant object.
 */
#include "level/runtime/scenario/Scenario.h"

#include <algorithm>
#include <map>
#include <string>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Requirements.h"
#include "level/runtime/game/LevelPriceConstants.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game {

using Core::Utils::Requirements;
using Model::Director::ContextStaticImpl;
using Model::Director::TimerStateValues;
using Model::Director::Upgrades::UpgradeId;
using Platform::Vector3;

namespace {

// Boosts each entry on its own and keeps the order, so a timer state finds its price at the same
// index as before. The output is written without a bounds check, so the result type must hold at
// least as many entries as the input.
TimerStateValues WithMoneyBooster(const LevelPriceConstants::TimerStateValues& values,
                                  const ActiveBoosters& boosters) {
    TimerStateValues result{};
    std::transform(values.begin(), values.end(), result.begin(),
                   [&](int32_t coins) { return boosters.ApplyMoneyBooster(coins); });
    return result;
}

// A plain emplace would quietly keep the first value, so a repeated id is turned into an error
// that names the id and the map.
template <typename V>
void AddUnique(std::map<int32_t, V>& map, int32_t placeId, V value, const char* mapName) {
    if (!map.emplace(placeId, std::move(value)).second) {
        throw Core::Utils::ArgumentError("Two places share the id " + std::to_string(placeId) + " in " + mapName);
    }
}

}  // namespace

GameScenario::GameScenario(Level value) { SetLevel(std::move(value)); }

// The checks come before the assignment, so a level that fails them leaves the one lent earlier in
// place.
void GameScenario::SetLevel(Level value) {
    Requirements::RequireNotNull(value.hotel, "hotel is null");
    Requirements::RequireNotNull(value.levelMeta, "levelMeta is null");
    Requirements::RequireNotNull(value.distanceCalculator, "distanceCalculator is null");
    level = std::move(value);
}

// A scenario made from a Game starts without a level, so its builders throw here until SetLevel
// has been called.
const GameScenario::Level& GameScenario::Lent() const {
    if (!level) throw Core::Utils::InvalidOperationError("The scenario has no level yet");
    return *level;
}

// The boosters are those of the lent level; only the upgrades are the caller's to choose.
std::shared_ptr<const Model::Director::TimingsImpl> GameScenario::CreateTimings(const ActiveUpgrades& upgrades) const {
    return std::make_shared<const Model::Director::TimingsImpl>(Model::Director::TimingsImpl::Create(
        Lent().distanceCalculator, *Lent().hotel, upgrades, Lent().boosters, *Lent().levelMeta, Lent().admTweaks));
}

std::shared_ptr<const ContextStaticImpl> GameScenario::CreateContextStatic(const ActiveUpgrades& upgrades,
                                                                          const ActiveBoosters& boosters,
                                                                          int32_t maxGuests) const {
    const World::Hotel::Hotels::HotelObj& hotel = *Lent().hotel;
    const Model::Level::LevelMeta& meta = *Lent().levelMeta;
    const std::vector<UpgradeId> checkinableUpgradeIds = hotel.CheckinableUpgradeIds();
    // A place's color is the position of its upgrade in the hotel's list. With a list of A, B, C,
    // a room with upgrade B gets color 1, and an upgrade not in the list gives -1, which must not
    // be used as an index.
    const auto colorOf = [&](UpgradeId upgradeId) {
        auto found = std::find(checkinableUpgradeIds.begin(), checkinableUpgradeIds.end(), upgradeId);
        return found == checkinableUpgradeIds.end() ? -1 : int32_t(found - checkinableUpgradeIds.begin());
    };

    ContextStaticImpl::Values v;
    v.timings = CreateTimings(upgrades);
    v.goal = meta.goal();
    v.difficulty = meta.difficulty();
    for (auto& room : hotel.rooms) v.roomIds.push_back(room->id());
    v.checkinablePlaceOnlyIds = hotel.checkinablePlaceOnlyIds();
    for (auto& place : hotel.orderPlaces) v.orderPlaceOnlyIds.push_back(place->id());

    for (auto& room : hotel.rooms) {
        AddUnique(v.checkinableColors, room->id(), colorOf(room->upgradeId), "checkinableColors");
        AddUnique(v.placeCleaningPositions, room->id(), room->cleaningPos(), "placeCleaningPositions");
    }
    // Capsules go into the same two maps as the rooms, so an id shared by a room and a capsule
    // fails just as one shared by two rooms does.
    for (auto& capsule : hotel.sleepCapsules) {
        AddUnique(v.checkinableColors, capsule->id(), colorOf(capsule->upgradeId), "checkinableColors");
        AddUnique(v.placeCleaningPositions, capsule->id(), capsule->cleaningPos(), "placeCleaningPositions");
    }
    // Filled in the order of the list colorOf searches, so a place's color is also the index of
    // its price: color 1 reads the second entry.
    for (UpgradeId upgradeId : checkinableUpgradeIds)
        v.checkinableColorPrices.push_back(boosters.ApplyMoneyBooster(upgrades.Get(upgradeId).itemPrice));

    v.roomPriceAddTimerState = WithMoneyBooster(LevelPriceConstants::roomPriceAddTimerState, boosters);
    v.sleepCapsulePriceAddTimerState = WithMoneyBooster(LevelPriceConstants::sleepCapsulePriceAddTimerState, boosters);
    // Taken as it stands, unlike the timer prices above, which go through the money booster.
    v.roomColorCheckInBonus = hotel.id() == 2 ? LevelPriceConstants::roomColorCheckInBonusHotel2
                                              : LevelPriceConstants::roomColorCheckInBonusHotelOther;

    v.guestSpawnPos = hotel.guestSpawnPoint->position();
    // Checked before use, as the head position below is read from this layout and the hotel may
    // have none for check-in.
    const auto* checkInQueue = Requirements::RequireNotNull(
        hotel.GetQueueInfo(Model::Director::QueueOrderType::checkIn), "The hotel has no checkIn queue layout");
    v.checkInPos = checkInQueue->GetHeadPos();
    // The average queue position is simply the head of the queue, so checkInPos has to be set
    // first.
    v.checkInAverageQueuePos = v.checkInPos;
    v.queuePositions = hotel.GetQueuePositions();
    v.cleanStrategy = hotel.GetCleanStrategy();
    v.placeGuestPositions = hotel.GetPlaceGuestPositions();
    v.placeDeliveryPositions = hotel.GetPlaceDeliveryPositions();
    v.entities = hotel.CreateEntities(upgrades, boosters);
    v.coinsForUpgrade = upgrades.GetCoinsForUpgradeDict(hotel.UpgradeIdsForItemPrice(), boosters);
    v.orderPriceAddTimerState = WithMoneyBooster(LevelPriceConstants::orderPriceAddTimerState, boosters);
    v.souvenirRackPriceAddTimerState = WithMoneyBooster(LevelPriceConstants::souvenirRackPriceAddTimerState, boosters);
    v.photoAreaPriceAddTimerState = WithMoneyBooster(LevelPriceConstants::photoAreaPriceAddTimerState, boosters);
    v.cleanerItemId = hotel.CleanerItemId();
    v.guestOrderItems = hotel.GuestOrderItems(upgrades);
    v.foodOrderItems = hotel.FoodOrderItems();
    v.certainOrderItems = hotel.CertainOrderItems();
    v.entityInfo = hotel.GetEntityInfo();
    v.zevStartPos = hotel.zevStandPoint->position();
    // The caller's number rather than the design's; LevelPlanningSession::Level passes the
    // design's guest count.
    v.maxGuests = maxGuests;
    v.orders = meta.orders();
    v.guestSpecialOrders = hotel.GuestSpecialOrders(upgrades, meta);
    v.sleepers = meta.sleepers();
    v.doubleActionProbability = meta.doubleActionProbability();
    v.roomColorsEnabled = meta.roomColorsEnabled();
    v.nonColoredGuests = meta.nonColoredGuests();
    v.foodOrders = meta.foodOrders();
    v.certainOrders = meta.certainOrders();
    v.unwantedOrders = meta.unwantedOrders();
    v.specialNumber = meta.specialNumber();
    v.sideGuests = hotel.SideGuestNum(meta);
    v.sideGuestOrders = hotel.SideGuestOrderNum(meta);
    // The values are moved out, so anything added to the context has to be set above this line;
    // afterwards it is shared as constant.
    return std::make_shared<const ContextStaticImpl>(std::move(v));
}

}  // namespace Model::Game
