/*
 * Keeps the timings of a level as plain members: some fixed by their initializers, the others
 * computed in the constructor. The inputs arrive as small fact structs, so the constructor does
 * not depend on the scene, booster or switch types; Create is the adapter that reads those
 * objects. After construction the getters return stored values, and the move times combine a
 * stored speed with the shared distance calculator. Changes to upgrades or boosters made later do
 * not reach an existing object.
 */
#pragma once
// The timing record of one level, derived once from the hotel, the level's
// upgrades, the boosters, the level's design and the developer switches.

#include <cstdint>
#include <functional>
#include <vector>

#include "common/UpgradeId.h"
#include "data/tables/LevelMeta.h"
#include "level/planning/model/timings/Timings.h"
#include "level/planning/upgrades/ActiveUpgrades.h"

namespace Model::Director {

class TimingsImpl final : public Timings {
public:
    // What the timings read of the hotel scene.
    struct HotelFacts {
        // Its time, after the time booster, becomes cleanRoomTime_.
        Upgrades::UpgradeId cleanerUpgradeId{};
        // Its patience is added to the green phase of reception.
        Upgrades::UpgradeId receptionUpgradeId{};
        // The room kinds and capsules; the index is the room colour.
        std::vector<Upgrades::UpgradeId> checkinableUpgradeIds;
    };
    // What the timings read of the level's boosters.
    struct BoosterFacts {
        // Raises both zevSpeed_ and zidudiSpeed_ from 8 to 16.
        bool speedBooster = false;
        // The timer booster applied to a work time; none leaves times as they are.
        std::function<int32_t(int32_t)> applyTimeBooster;
    };
    // The developer switches.
    struct AdmTweaks {
        // Raises the guests' walking speed from 3 to 10; their cars keep their own speed.
        bool turboGuests = false;
        // Cuts guests' waits to a fifth, except that a room's patience is kept whole.
        bool impatientGuests = false;
    };

    // These constants are ticks, so 80 is 8 seconds. Each one here and below divides by 5 without
    // remainder, so the impatient phases of an upgrade with no patience are exact: 16, 12, 8 for a
    // show.
    static constexpr int32_t baseShowGreen = 80, showYellow = 60, showRed = 40;
    // Shared by RoomOrder and placeOrder; a room's patience is added for the first alone.
    static constexpr int32_t baseOrderGreen = 110, orderYellow = 80, orderRed = 50;
    static constexpr int32_t baseReceptionGreen = 100, receptionYellow = 60, receptionRed = 40;
    static constexpr int32_t baseTaxiGreen = 110, taxiYellow = 80, taxiRed = 50;
    static constexpr int32_t baseParkingGreen = 130, parkingYellow = 100, parkingRed = 70;
    // Nothing is added to this green, so the phases are 200, 100, 100, or 40, 20, 20 for impatient
    // guests.
    static constexpr int32_t baseSouvenirRackGreen = 200, souvenirRackYellow = 100, souvenirRackRed = 100;
    static constexpr int32_t baseCameraGreen = 110, cameraYellow = 80, cameraRed = 50;

    // The fact structs are read during construction and not kept. Throws NullReferenceError for a
    // null calculator.
    TimingsImpl(DistanceCalculatorPtr distanceCalculator, const HotelFacts& hotel,
                const Upgrades::ActiveUpgrades& upgrades, const BoosterFacts& boosters,
                const Model::Level::LevelMeta& levelMeta, AdmTweaks admTweaks);

    // From the hotel scene object (CleanerUpgradeId(), ReceptionUpgradeId(),
    // CheckinableUpgradeIds()), the level's boosters (speedBooster,
    // ApplyTimeBooster) and its developer switches (turboGuests, impatientGuests).
    template <typename Hotel, typename Boosters, typename Tweaks>
    static TimingsImpl Create(DistanceCalculatorPtr distanceCalculator, const Hotel& hotel,
                              const Upgrades::ActiveUpgrades& upgrades, const Boosters& boosters,
                              const Model::Level::LevelMeta& levelMeta, const Tweaks& admTweaks) {
        // The lambda holds boosters by reference, which suffices because the constructor calls it
        // and stores no copy: boosters need not outlive this call.
        return TimingsImpl(std::move(distanceCalculator),
                           HotelFacts{hotel.CleanerUpgradeId(), hotel.ReceptionUpgradeId(),
                                      hotel.CheckinableUpgradeIds()},
                           upgrades,
                           BoosterFacts{boosters.speedBooster,
                                        [&boosters](int32_t time) { return boosters.ApplyTimeBooster(time); }},
                           levelMeta, AdmTweaks{admTweaks.turboGuests, admTweaks.impatientGuests});
    }

    const DistanceCalculator& distanceCalculator() const override { return *distanceCalculator_; }
    int32_t ticksPerSecond() const override { return ticksPerSecond_; }
    // Both operands are cast, since an integer division would turn 25 ticks into 2 seconds instead
    // of 2.5.
    float TicksToSeconds(int32_t ticks) const override {
        return static_cast<float>(ticks) / static_cast<float>(ticksPerSecond_);
    }
    int32_t timeLimit() const override { return timeLimit_; }
    float zevSpeed() const override { return zevSpeed_; }
    int32_t ZevRunTime(Platform::Vector3 a, Platform::Vector3 b) const override;
    float ZevRunTimeSeconds(Platform::Vector3 a, Platform::Vector3 b) const override;
    int32_t cleanRoomTime() const override { return cleanRoomTime_; }
    int32_t valetParkingTime() const override { return valetParkingTime_; }
    float zidudiSpeed() const override { return zidudiSpeed_; }
    int32_t lightUpFireplace() const override { return lightUpFireplace_; }
    GuestTimerDurations show() const override { return show_; }
    Core::Utils::IntRange showDuration() const override { return showDuration_; }
    int32_t failShowRestartCooldown() const override { return failShowRestartCooldown_; }
    int32_t souvenirSell() const override { return souvenirSell_; }
    int32_t activateSleepCapsule() const override { return activateSleepCapsule_; }
    float guestSpeed() const override { return guestSpeed_; }
    int32_t GuestWalkTime(Platform::Vector3 a, Platform::Vector3 b) const override;
    int32_t GuestWalkTime(std::span<const Platform::Vector3> path) const override;
    int32_t GuestDriveTime(std::span<const Platform::Vector3> path) const override;
    int32_t cooldownAfterOccupied() const override { return cooldownAfterOccupied_; }
    int32_t cooldownAfterOrder() const override { return cooldownAfterOrder_; }
    int32_t guestSpawnCooldownMin() const override { return guestSpawnCooldownMin_; }
    int32_t guestSpawnCooldownMax() const override { return guestSpawnCooldownMax_; }
    int32_t guestSleepTime() const override { return guestSleepTime_; }
    int32_t checkOutAfterLastOrderTime() const override { return checkOutAfterLastOrderTime_; }
    int32_t maxDelayInsideDoubleOrder() const override { return maxDelayInsideDoubleOrder_; }
    int32_t maxDelayToUnwantedOrder() const override { return maxDelayToUnwantedOrder_; }
    GuestTimerDurations RoomOrder(int32_t roomColor) const override;
    GuestTimerDurations placeOrder() const override { return placeOrder_; }
    GuestTimerDurations reception() const override { return reception_; }
    GuestTimerDurations taxi() const override { return taxi_; }
    int32_t thawing() const override { return thawing_; }
    int32_t avgPauseAfterThawing() const override { return avgPauseAfterThawing_; }
    GuestTimerDurations parking() const override { return parking_; }
    float guestCarSpeed() const override { return guestCarSpeed_; }
    GuestTimerDurations souvenirRack() const override { return souvenirRack_; }
    int32_t sleepInCapsule() const override { return sleepInCapsule_; }
    int32_t climbsOutOfCapsule() const override { return climbsOutOfCapsule_; }
    int32_t dropLuggage() const override { return dropLuggage_; }
    GuestTimerDurations photoCamera() const override { return photoCamera_; }
    int32_t photoCameraTime() const override { return photoCameraTime_; }

    const AdmTweaks& admTweaks() const { return admTweaks_; }

private:
    // Not null once the constructor has finished; shared, so the calculator and any distances it
    // keeps can serve other holders too.
    DistanceCalculatorPtr distanceCalculator_;
    // RoomOrder still reads impatientGuests from here, and it must match the switch that
    // roomOrderGreenTimings was built with.
    AdmTweaks admTweaks_;
    // Scales the time limit and the move times. The durations below are written directly in ticks,
    // so another value here would change how long they last in seconds.
    int32_t ticksPerSecond_ = 10;
    int32_t timeLimit_ = 0;
    float zevSpeed_ = 8.0f;
    int32_t cleanRoomTime_ = 0;
    // Fixed at 2 seconds; the time booster is not applied to it, unlike cleanRoomTime_.
    int32_t valetParkingTime_ = 20;
    float zidudiSpeed_ = 8.0f;
    int32_t lightUpFireplace_ = 10;
    GuestTimerDurations show_;
    // In ticks, so a show lasts between 25 and 35 seconds.
    Core::Utils::IntRange showDuration_{250, 350};
    int32_t failShowRestartCooldown_ = 230;
    int32_t souvenirSell_ = 10;
    int32_t activateSleepCapsule_ = 10;
    float guestSpeed_ = 3.0f;
    int32_t cooldownAfterOccupied_ = 5;
    int32_t cooldownAfterOrder_ = 20;
    // With the maximum below, a range of 1 to 3 seconds, handed out as two separate numbers.
    int32_t guestSpawnCooldownMin_ = 10;
    int32_t guestSpawnCooldownMax_ = 30;
    int32_t guestSleepTime_ = 0;
    int32_t checkOutAfterLastOrderTime_ = 10;
    int32_t maxDelayInsideDoubleOrder_ = 10;
    int32_t maxDelayToUnwantedOrder_ = 10;
    // One green phase per room colour, by index. Yellow and red are the same for all rooms, so
    // RoomOrder adds them when asked.
    std::vector<int32_t> roomOrderGreenTimings;
    GuestTimerDurations placeOrder_;
    GuestTimerDurations reception_;
    // Stays default-constructed when the level lacks the taxi upgrade; parking_, show_,
    // souvenirRack_ and photoCamera_ follow the same rule with their own upgrades.
    GuestTimerDurations taxi_;
    int32_t thawing_ = 100;
    int32_t avgPauseAfterThawing_ = 30;
    GuestTimerDurations parking_;
    // Used by GuestDriveTime; no booster or switch changes it.
    float guestCarSpeed_ = 5.0f;
    GuestTimerDurations souvenirRack_;
    // Fixed like the two below: 15 seconds asleep, then 0.7 to climb out, whatever the level's own
    // guestSleepTime_ is.
    int32_t sleepInCapsule_ = 150;
    int32_t climbsOutOfCapsule_ = 7;
    int32_t dropLuggage_ = 3;
    GuestTimerDurations photoCamera_;
    // 0 means that the level has no camera upgrade, unless the upgrade's own boosted time is 0.
    int32_t photoCameraTime_ = 0;
};

}  // namespace Model::Director
