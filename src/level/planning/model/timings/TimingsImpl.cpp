/*
 * The constructor settles the figures that depend on the level, so that most getters merely return
 * a member. Upgrades lengthen the green phase of a wait, the impatient switch cuts waits, and
 * boosters change speeds and work times. Move times are worked out per call from the calculator's
 * distance and the settled speed, and RoomOrder joins a stored green with the shared yellow and
 * red.
 */
#include "level/planning/model/timings/TimingsImpl.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "level/planning/model/timings/TimingUtils.h"

namespace Model::Director {

using Upgrades::UpgradeId;

namespace {

// An optional service: its phases with the upgrade's patience added to green, or
// none at all when the level lacks the upgrade. Impatient guests wait a fifth.
GuestTimerDurations ServiceWait(const Upgrades::ActiveUpgrades& upgrades, UpgradeId upgradeId, bool impatient,
                                int32_t baseGreen, int32_t yellow, int32_t red) {
    // This test comes before Get, so an upgrade the level lacks is never looked up.
    if (!upgrades.Has(upgradeId)) return {};
    const int32_t green = upgrades.Get(upgradeId).patience + baseGreen;
    // Patience is divided along with the base. For a taxi with patience 20 the phases are 130, 80,
    // 50, or 26, 16, 10 when impatient; the division drops any remainder.
    return impatient ? GuestTimerDurations(green / 5, yellow / 5, red / 5) : GuestTimerDurations(green, yellow, red);
}

}  // namespace

TimingsImpl::TimingsImpl(DistanceCalculatorPtr distanceCalculator, const HotelFacts& hotel,
                         const Upgrades::ActiveUpgrades& upgrades, const BoosterFacts& boosters,
                         const Model::Level::LevelMeta& levelMeta, AdmTweaks admTweaks)
    : distanceCalculator_(std::move(distanceCalculator)), admTweaks_(admTweaks) {
    // Checked once here, so the methods below can dereference the calculator freely.
    if (!distanceCalculator_) throw Core::Utils::NullReferenceError("distanceCalculator is null");
    const bool impatient = admTweaks.impatientGuests;
    // Calling an empty std::function throws, hence the test before the call.
    const auto applyTimeBooster = [&boosters](int32_t time) {
        return boosters.applyTimeBooster ? boosters.applyTimeBooster(time) : time;
    };

    // ticksPerSecond_ already has its member initializer's value here: 90 seconds become 900
    // ticks.
    timeLimit_ = levelMeta.timeLimitSeconds() * ticksPerSecond_;
    // The cleaner, room and reception upgrades are read without asking Has, unlike the optional
    // services.
    cleanRoomTime_ = applyTimeBooster(upgrades.Get(hotel.cleanerUpgradeId).time);

    // Only the base is shortened for impatient guests, not the room's patience.
    roomOrderGreenTimings.reserve(hotel.checkinableUpgradeIds.size());
    for (UpgradeId id : hotel.checkinableUpgradeIds) {
        // With patience 20 this is 130, or 20 + 22 = 42 when impatient, where dividing the sum
        // would give 26. Entries follow the hotel's list, since RoomOrder uses the colour as the
        // index.
        roomOrderGreenTimings.push_back(upgrades.Get(id).patience + (impatient ? baseOrderGreen / 5 : baseOrderGreen));
    }

    placeOrder_ = impatient ? GuestTimerDurations(baseOrderGreen / 5, orderYellow / 5, orderRed / 5)
                            : GuestTimerDurations(baseOrderGreen, orderYellow, orderRed);

    // Here the patience is added before the division, so impatience shortens it too, unlike for
    // rooms.
    const int32_t receptionGreen = upgrades.Get(hotel.receptionUpgradeId).patience + baseReceptionGreen;
    reception_ = impatient ? GuestTimerDurations(receptionGreen / 5, receptionYellow / 5, receptionRed / 5)
                           : GuestTimerDurations(receptionGreen, receptionYellow, receptionRed);

    taxi_ = ServiceWait(upgrades, UpgradeId::llTaxi, impatient, baseTaxiGreen, taxiYellow, taxiRed);
    parking_ = ServiceWait(upgrades, UpgradeId::rpParking, impatient, baseParkingGreen, parkingYellow, parkingRed);
    show_ = ServiceWait(upgrades, UpgradeId::rpShow, impatient, baseShowGreen, showYellow, showRed);
    // The souvenir rack's patience does not lengthen the wait.
    if (upgrades.Has(UpgradeId::riSouvenirRack)) {
        souvenirRack_ = impatient ? GuestTimerDurations(baseSouvenirRackGreen / 5, souvenirRackYellow / 5,
                                                        souvenirRackRed / 5)
                                  : GuestTimerDurations(baseSouvenirRackGreen, souvenirRackYellow, souvenirRackRed);
    }

    // The booster halves run times: 24 units take 15 ticks instead of 30. This must be set before
    // zidudiSpeed_, which copies it.
    zevSpeed_ = boosters.speedBooster ? 16.0f : 8.0f;
    zidudiSpeed_ = zevSpeed_;
    guestSpeed_ = admTweaks.turboGuests ? 10.0f : 3.0f;
    // Taken over unscaled, unlike the time limit, which is converted from seconds.
    guestSleepTime_ = levelMeta.sleepTime();

    photoCamera_ = ServiceWait(upgrades, UpgradeId::trCamera, impatient, baseCameraGreen, cameraYellow, cameraRed);
    // The camera's work time goes through the time booster like cleaning does, and impatience
    // leaves it alone.
    photoCameraTime_ =
        upgrades.Has(UpgradeId::trCamera) ? applyTimeBooster(upgrades.Get(UpgradeId::trCamera).time) : 0;
}

int32_t TimingsImpl::ZevRunTime(Platform::Vector3 a, Platform::Vector3 b) const {
    return TimingUtils::MoveTime(ticksPerSecond_, zevSpeed_, distanceCalculator_->Calc(a, b));
}

// Skips the rounding up: 10 units at speed 8 give 1.25 seconds, while ZevRunTime gives 13 ticks,
// or 1.3 seconds.
float TimingsImpl::ZevRunTimeSeconds(Platform::Vector3 a, Platform::Vector3 b) const {
    return distanceCalculator_->Calc(a, b) / zevSpeed_;
}

int32_t TimingsImpl::GuestWalkTime(Platform::Vector3 a, Platform::Vector3 b) const {
    return TimingUtils::MoveTime(ticksPerSecond_, guestSpeed_, distanceCalculator_->Calc(a, b));
}

int32_t TimingsImpl::GuestWalkTime(std::span<const Platform::Vector3> path) const {
    return TimingUtils::MoveTime(ticksPerSecond_, guestSpeed_,
                                 DistanceCalculatorExtensions::Calc(*distanceCalculator_, path));
}

int32_t TimingsImpl::GuestDriveTime(std::span<const Platform::Vector3> path) const {
    return TimingUtils::MoveTime(ticksPerSecond_, guestCarSpeed_,
                                 DistanceCalculatorExtensions::Calc(*distanceCalculator_, path));
}

// Valid colours run from 0 to one below the number of checkinable upgrades; with an empty list
// every colour throws.
GuestTimerDurations TimingsImpl::RoomOrder(int32_t roomColor) const {
    if (roomColor < 0 || static_cast<std::size_t>(roomColor) >= roomOrderGreenTimings.size()) {
        throw Core::Utils::ArgumentOutOfRangeError(
            fmt::format("No room colour {0}: the hotel has {1}", roomColor, roomOrderGreenTimings.size()));
    }
    const int32_t green = roomOrderGreenTimings[static_cast<std::size_t>(roomColor)];
    // The stored green was already shortened in the constructor, so dividing it here would shorten
    // it twice. With patience 20, impatient guests get 42, 16, 10.
    return admTweaks_.impatientGuests ? GuestTimerDurations(green, orderYellow / 5, orderRed / 5)
                                      : GuestTimerDurations(green, orderYellow, orderRed);
}

}  // namespace Model::Director
