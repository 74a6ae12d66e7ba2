/*
 * Checks the numbers planning works with: travel times in ticks, the phases of a guest's patience,
 * work times under boosters, and distances on the floor. TimingsImpl joins upgrade rows, tweaks
 * and boosters into these times, and takes its distances from a calculator given to it. The tests
 * of NavigationDistanceCalculator follow a distance from the mesh or a table into the cache, which
 * is looked at before either of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlanningFixtures.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/model/guests/GuestTimer.h"
#include "level/planning/model/timings/NavigationDistanceCalculator.h"
#include "level/planning/model/timings/NavigationDistanceTable.h"
#include "level/planning/model/timings/SimpleDistanceCalculator.h"
#include "level/planning/model/timings/TimingUtils.h"
#include "level/planning/model/timings/TimingsImpl.h"
#include "platform/navigation/NavMesh.h"

using namespace Model::Director;
using PlanningFixtures::At;
using PlanningFixtures::MakeTimings;
using PlanningFixtures::TimingsSetup;
using PlanningFixtures::UpgradeRow;
using Platform::Vector3;
using Upgrades::UpgradeId;
using D = GuestTimerDurations;

TEST(TimingUtils, MoveTimeIsTheCeilingOfTheSinglePrecisionProduct) {
    struct Case {
        float speed;
        float distance;
        int32_t ticks;
    };
    // With 10 ticks a second, 8.01 at speed 8 is 10.01 ticks and must become 11: any started tick
    // counts whole. A distance of 0 stays 0.
    const std::vector<Case> cases = {
        {3.0f, 0.0f, 0},   {8.0f, 8.0f, 10},  {8.0f, 8.01f, 11}, {8.0f, 8.1f, 11},
        {16.0f, 8.1f, 6},  {5.0f, 10.0f, 20},
        // 2.4f / 3 x 10 is exactly 8 in single precision; a wider product gives 9.
        {3.0f, 2.4f, 8},   {3.0f, 0.3f, 1},   {8.0f, 2.4f, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimingUtils::MoveTime(10, c.speed, c.distance), c.ticks) << c.distance << " at " << c.speed;
    }
}

TEST(GuestTimer, PhasesEndOnTheirLastTickAndNoStateAfterTheRed) {
    const GuestTimer timer(100, D(110, 80, 50));
    // The phase lengths add up from the start: 100 + 110, then + 80, then + 50. Despite its name
    // yellowTime is the last green tick, redTime the last yellow one and failTime the last red
    // one.
    EXPECT_EQ(timer.yellowTime, 210);
    EXPECT_EQ(timer.redTime, 290);
    EXPECT_EQ(timer.failTime, 340);
    const std::vector<std::pair<int32_t, std::optional<GuestTimerState>>> cases = {
        {0, GuestTimerState::green},    {100, GuestTimerState::green}, {210, GuestTimerState::green},
        {211, GuestTimerState::yellow}, {290, GuestTimerState::yellow}, {291, GuestTimerState::red},
        {340, GuestTimerState::red},    {341, std::nullopt},
    };
    for (const auto& [tick, state] : cases) EXPECT_EQ(timer.GetState(tick), state) << tick;

    // A service the level lacks waits for nothing: green at the start tick only.
    const GuestTimer none(7, D());
    EXPECT_EQ(none.GetState(7), GuestTimerState::green);
    EXPECT_EQ(none.GetState(8), std::nullopt);
}

TEST(GuestTimer, ResetKeepsThePhasesAndDisplayTimesAreSecondsFromTheGivenTick) {
    const GuestTimer timer = GuestTimer(100, D(110, 80, 50)).GetResetTimer(400);
    EXPECT_EQ(timer, GuestTimer(400, D(110, 80, 50)));
    EXPECT_EQ(timer.failTime, 640);

    const auto times = GuestTimer(100, D(110, 80, 50)).GetDisplayTimes(*MakeTimings(), 50);
    // Seen from tick 50 at 10 ticks a second: the start is 50 ticks away, the phase ends 160, 240
    // and 290. The start comes first, so there are four times for three phases.
    EXPECT_FLOAT_EQ(times[0], 5.0f);
    EXPECT_FLOAT_EQ(times[1], 16.0f);
    EXPECT_FLOAT_EQ(times[2], 24.0f);
    EXPECT_FLOAT_EQ(times[3], 29.0f);
}

TEST(TimingsImpl, GuestWaitsFromPatienceAndImpatientGuests) {
    // The second number is the row's patience, which is added, where it counts, to the green phase
    // only; a taxi with 5 waits 110 + 5 = 115. For the camera, 25 is the work time, and its
    // patience is 0.
    const std::vector<Model::GameData::Upgrade> services = {
        UpgradeRow(UpgradeId::llTaxi, 5),         UpgradeRow(UpgradeId::rpParking, 10),
        UpgradeRow(UpgradeId::rpShow, 20),        UpgradeRow(UpgradeId::riSouvenirRack, 50),
        UpgradeRow(UpgradeId::trCamera, 0, 25),
    };
    struct Case {
        const char* name;
        bool withServices;
        bool impatient;
        D reception, room0, room1, capsule, place, taxi, parking, show, souvenir, camera;
    };
    // Where a service is cut, patience goes into the cut as well: taxi (110 + 5) / 5 = 23. Rooms
    // differ, with 110 / 5 + 10 = 32 for the second one. D() stands for a service the level does
    // not have, whose wait is zero.
    const std::vector<Case> cases = {
        {"plain level", false, false, D(120, 60, 40), D(110, 80, 50), D(120, 80, 50), D(110, 80, 50),
         D(110, 80, 50), D(), D(), D(), D(), D()},
        // Only the base of a room order is cut to a fifth, not the room's patience.
        {"impatient", false, true, D(24, 12, 8), D(22, 16, 10), D(32, 16, 10), D(22, 16, 10), D(22, 16, 10), D(),
         D(), D(), D(), D()},
        // The souvenir rack's patience is not added.
        {"services", true, false, D(120, 60, 40), D(110, 80, 50), D(120, 80, 50), D(110, 80, 50), D(110, 80, 50),
         D(115, 80, 50), D(140, 100, 70), D(100, 60, 40), D(200, 100, 100), D(110, 80, 50)},
        {"services, impatient", true, true, D(24, 12, 8), D(22, 16, 10), D(32, 16, 10), D(22, 16, 10),
         D(22, 16, 10), D(23, 16, 10), D(28, 20, 14), D(20, 12, 8), D(40, 20, 20), D(22, 16, 10)},
    };
    for (const Case& c : cases) {
        TimingsSetup setup;
        if (c.withServices) setup.extraUpgrades = services;
        setup.admTweaks.impatientGuests = c.impatient;
        const auto timings = MakeTimings(setup);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(timings->reception(), c.reception);
        EXPECT_EQ(timings->RoomOrder(0), c.room0);
        EXPECT_EQ(timings->RoomOrder(1), c.room1);
        EXPECT_EQ(timings->RoomOrder(2), c.capsule);
        EXPECT_EQ(timings->placeOrder(), c.place);
        EXPECT_EQ(timings->taxi(), c.taxi);
        EXPECT_EQ(timings->parking(), c.parking);
        EXPECT_EQ(timings->show(), c.show);
        EXPECT_EQ(timings->souvenirRack(), c.souvenir);
        EXPECT_EQ(timings->photoCamera(), c.camera);
    }
}

TEST(TimingsImpl, RoomOrderOfAColourBeyondTheRoomKindsFails) {
    const auto timings = MakeTimings();
    // Colours 0 to 2 have an order time, as the test above reads; one step past either end must
    // throw rather than read outside the kinds.
    EXPECT_THROW(timings->RoomOrder(3), Core::Utils::ArgumentOutOfRangeError);
    EXPECT_THROW(timings->RoomOrder(-1), Core::Utils::ArgumentOutOfRangeError);
}

TEST(TimingsImpl, BoostersSpeedsAndWorkTimes) {
    TimingsSetup withCamera;
    withCamera.extraUpgrades = {UpgradeRow(UpgradeId::trCamera, 0, 25)};
    const auto plain = MakeTimings(withCamera);
    EXPECT_EQ(plain->timeLimit(), 3000);
    EXPECT_EQ(plain->guestSleepTime(), 300);
    EXPECT_EQ(plain->cleanRoomTime(), 30);
    EXPECT_EQ(plain->photoCameraTime(), 25);
    EXPECT_FLOAT_EQ(plain->zevSpeed(), 8.0f);
    EXPECT_FLOAT_EQ(plain->zidudiSpeed(), 8.0f);
    EXPECT_FLOAT_EQ(plain->guestSpeed(), 3.0f);
    // 8.1 / 8 x 10 is 10.125 ticks, rounded up to 11. The time in seconds is not rounded.
    EXPECT_EQ(plain->ZevRunTime(At(0), At(8.1f)), 11);
    EXPECT_FLOAT_EQ(plain->ZevRunTimeSeconds(At(0), At(8.1f)), 8.1f / 8.0f);
    EXPECT_FLOAT_EQ(plain->TicksToSeconds(25), 2.5f);

    TimingsSetup boosted = withCamera;
    // The flag doubles the speeds of zev and zidudi; the function is applied to work times, so 30
    // gives 15 and 25 gives 12.
    boosted.boosters = {true, [](int32_t time) { return time / 2; }};
    boosted.admTweaks.turboGuests = true;
    const auto fast = MakeTimings(boosted);
    EXPECT_EQ(fast->cleanRoomTime(), 15);
    EXPECT_EQ(fast->photoCameraTime(), 12);
    EXPECT_FLOAT_EQ(fast->zevSpeed(), 16.0f);
    EXPECT_FLOAT_EQ(fast->zidudiSpeed(), 16.0f);
    EXPECT_FLOAT_EQ(fast->guestSpeed(), 10.0f);
    EXPECT_EQ(fast->ZevRunTime(At(0), At(8.1f)), 6);

    EXPECT_EQ(MakeTimings()->photoCameraTime(), 0);
}

TEST(TimingsImpl, WalkAndDriveTimesAlongPaths) {
    const auto timings = MakeTimings();
    const std::vector<Vector3> path = {At(0), At(3), At(6)};
    // 6 units at the guest speed of 3 take 2 seconds, so 20 ticks, whether given as a path or as
    // its two ends. Driving takes 12 ticks for them, a speed of 5.
    EXPECT_EQ(timings->GuestWalkTime(path), 20);
    EXPECT_EQ(timings->GuestWalkTime(At(0), At(6)), 20);
    EXPECT_EQ(timings->GuestDriveTime(path), 12);
    EXPECT_EQ(timings->GuestWalkTime(std::vector<Vector3>{At(5)}), 0);
}

TEST(TimingsImpl, MadeFromTheLevelsOwnHotelBoostersAndSwitches) {
    struct Hotel {
        UpgradeId CleanerUpgradeId() const { return UpgradeId::esCleaner; }
        UpgradeId ReceptionUpgradeId() const { return UpgradeId::esReception; }
        std::vector<UpgradeId> CheckinableUpgradeIds() const { return {UpgradeId::esRoom}; }
    };
    // The time booster is on and the speed booster off, which halves the cleaner's 31 to 15.
    struct Boosters {
        bool speedBooster = false;
        bool timerBooster = true;
        int32_t ApplyTimeBooster(int32_t time) const { return timerBooster ? time / 2 : time; }
    };
    struct Tweaks {
        bool turboGuests = false;
        bool impatientGuests = true;
    };
    const Upgrades::ActiveUpgrades upgrades({UpgradeRow(UpgradeId::esCleaner, 0, 31),
                                             UpgradeRow(UpgradeId::esReception, 0), UpgradeRow(UpgradeId::esRoom, 7)});
    const TimingsImpl timings = TimingsImpl::Create(std::make_shared<SimpleDistanceCalculator>(), Hotel{}, upgrades,
                                                    Boosters{}, PlanningFixtures::Meta(), Tweaks{});
    EXPECT_EQ(timings.cleanRoomTime(), 15);
    // 110 / 5 + 7 = 29: the room's patience of 7 is again left out of the cut.
    EXPECT_EQ(timings.RoomOrder(0), D(29, 16, 10));
    EXPECT_EQ(timings.reception(), D(20, 12, 8));
}

TEST(TimingsImpl, ALevelWithoutItsCleanerUpgradeFails) {
    // The reception row is there and no rooms are asked for, so the cleaner's missing row is what
    // fails.
    const TimingsImpl::HotelFacts hotel{UpgradeId::llCleaner, UpgradeId::esReception, {}};
    const Upgrades::ActiveUpgrades upgrades({UpgradeRow(UpgradeId::esReception, 0)});
    EXPECT_ANY_THROW(TimingsImpl(std::make_shared<SimpleDistanceCalculator>(), hotel, upgrades, {},
                                 PlanningFixtures::Meta(), {}));
}

TEST(DistanceCalculator, StraightLinesAndPaths) {
    const SimpleDistanceCalculator calc;
    EXPECT_FLOAT_EQ(calc.Calc({0, 0, 0}, {1, 2, 2}), 3.0f);

    const std::vector<Vector3> none;
    const std::vector<Vector3> one = {At(4)};
    const std::vector<Vector3> three = {At(0), At(3), At(7)};
    EXPECT_FLOAT_EQ(DistanceCalculatorExtensions::Calc(calc, none), 0.0f);
    EXPECT_FLOAT_EQ(DistanceCalculatorExtensions::Calc(calc, one), 0.0f);
    EXPECT_FLOAT_EQ(DistanceCalculatorExtensions::Calc(calc, three), 7.0f);
    // A start point before an empty path still gives 0. Before a filled path it adds the stretch
    // to the first point: 1 + 3 + 4 = 8.
    EXPECT_FLOAT_EQ(DistanceCalculatorExtensions::Calc(calc, At(-1), none), 0.0f);
    EXPECT_FLOAT_EQ(DistanceCalculatorExtensions::Calc(calc, At(-1), one), 5.0f);
    EXPECT_FLOAT_EQ(DistanceCalculatorExtensions::Calc(calc, At(-1), three), 8.0f);
}

namespace {

// An L-shaped floor, walked round its inner corner at (2, 2), and an island.
std::shared_ptr<const Platform::NavMesh> LShapedFloor() {
    Platform::WalkableArea area;
    // The gap from x = 10 to 20 leaves the second polygon on the mesh but out of reach of the
    // first, which gives the tests a pair of valid points with no path.
    area.polygons = {{{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}}, {{20, 0}, {22, 0}, {22, 2}, {20, 2}}};
    return std::make_shared<const Platform::NavMesh>(area);
}

// Returns the message so that tests can compare its wording. Other kinds of exception pass through
// and fail the test.
std::string FailureOf(const NavigationDistanceCalculator& calc, Vector3 a, Vector3 b) {
    try {
        calc.Calc(a, b);
    } catch (const Core::Utils::InvalidOperationError& e) {
        return e.what();
    }
    return "no failure";
}

}  // namespace

TEST(NavigationDistanceCalculator, WalksAroundCornersAndMeasuresEachPairOnce) {
    const NavigationDistanceCalculator calc(LShapedFloor());
    const Vector3 a(9, 1, 0), b(1, 9, 0);

    const float there = calc.Calc(a, b);
    // Both legs, (9, 1) to (2, 2) and on to (1, 9), are about 7.07 long, so a path through the
    // corner is near 14.14.
    EXPECT_GT(there, 13.5f);  // round the corner, not the straight 11.3
    EXPECT_LT(there, 15.0f);
    // One measured pair fills two entries, one for either direction, so the way back adds nothing
    // and must give exactly the same number.
    EXPECT_EQ(calc.cacheSize(), 2u);
    EXPECT_EQ(calc.Calc(b, a), there);
    EXPECT_EQ(calc.cacheSize(), 2u);
    EXPECT_NEAR(calc.Calc(Vector3(1, 1, 0), Vector3(5, 1, 0)), 4.0f, 0.05f);
    EXPECT_EQ(calc.cacheSize(), 4u);
}

// The pair is known by its points' coordinates: the same point with a zero of the
// other sign is the same pair, the smallest step away another.
TEST(NavigationDistanceCalculator, APairIsKeptByItsCoordinatesWhateverTheSignOfAZero) {
    const NavigationDistanceCalculator calc(LShapedFloor());
    const Vector3 a(0, 1, 0), b(9, 1, 0);
    const float distance = calc.Calc(a, b);
    EXPECT_EQ(calc.cacheSize(), 2u);
    EXPECT_EQ(calc.Calc(Vector3(-0.0f, 1, -0.0f), b), distance);
    EXPECT_EQ(calc.Calc(b, Vector3(-0.0f, 1, 0)), distance);
    EXPECT_EQ(calc.cacheSize(), 2u);
    calc.Calc(Vector3(std::nextafter(0.0f, 1.0f), 1, 0), b);
    EXPECT_EQ(calc.cacheSize(), 4u);
}

TEST(NavigationDistanceCalculator, PointsOffTheFloorOrWithoutAPathFailAndAreNotKept) {
    const NavigationDistanceCalculator calc(LShapedFloor());
    EXPECT_EQ(FailureOf(calc, Vector3(50, 50, 0), Vector3(1, 1, 0)), "Unable to sample position (50.00, 50.00, 0.00)");
    EXPECT_EQ(FailureOf(calc, Vector3(1, 1, 0), Vector3(50, 50, 0)), "Unable to sample position (50.00, 50.00, 0.00)");
    // Both points are on the floor here, so sampling succeeds and the search for a path fails
    // instead.
    EXPECT_EQ(FailureOf(calc, Vector3(9, 1, 0), Vector3(21, 1, 0)),
              "Unable to find path from (9.00, 1.00, 0.00) to (21.00, 1.00, 0.00)");
    EXPECT_EQ(calc.cacheSize(), 0u);
    // A point that is not a number is no point of a kept pair, however the pairs compare.
    const Vector3 a(1, 1, 0), b(9, 1, 0);
    // A pair is kept first, since a NaN is neither less nor greater than a number and could
    // otherwise pass for the key of a kept pair in an ordered comparison.
    calc.Calc(a, b);
    const Vector3 notANumber(std::nanf(""), 1, 0);
    // Only the beginning is compared, as the text printed for a NaN depends on the C library.
    EXPECT_TRUE(FailureOf(calc, notANumber, b).starts_with("Unable to sample position"));
    EXPECT_TRUE(FailureOf(calc, a, notANumber).starts_with("Unable to sample position"));
    EXPECT_EQ(calc.cacheSize(), 2u);
}

TEST(NavigationDistanceCalculator, TakesAPairFromItsMeshsTableFirstAndMeasuresTheRestAsBefore) {
    const auto floor = LShapedFloor();
    const Vector3 a(9, 1, 0), b(1, 9, 0), c(1, 1, 0), island(21, 1, 0);
    const NavigationDistanceTable measured = NavigationDistanceTable::Measure(*floor, std::vector{a, b, a, island});
    EXPECT_EQ(measured.points().size(), 3u);  // the repeated point once
    EXPECT_EQ(measured.Find(a, b), NavigationDistanceCalculator::Measure(*floor, a, b));
    EXPECT_EQ(measured.Find(b, a), NavigationDistanceCalculator::Measure(*floor, b, a));
    EXPECT_EQ(measured.Find(a, island), std::nullopt);  // no path: measured, and failing, when asked
    EXPECT_EQ(measured.Find(a, c), std::nullopt);

    // The file's distance from a to b made 99, to see which one the calculator takes.
    std::string bytes = measured.Write();
    const float doctored = 99.0f;
    const float found = *measured.Find(a, b);
    // The table writes its floats as raw bytes, so the distance can be found in the file by its
    // memory image; the first match is the one from a to b.
    const std::size_t at = bytes.find(std::string(reinterpret_cast<const char*>(&found), sizeof found));
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, sizeof doctored, reinterpret_cast<const char*>(&doctored), sizeof doctored);
    // The span only points into the text. A temporary string passed below lives until the whole
    // expression ends, so it outlasts the call to Read.
    const auto asBytes = [](const std::string& text) {
        return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    };
    const auto read = NavigationDistanceTable::Read(asBytes(bytes), *floor);
    ASSERT_TRUE(read.has_value());

    // Only the table knows 99, so getting it back shows that the mesh was not measured.
    const NavigationDistanceCalculator calc(floor, std::make_shared<const NavigationDistanceTable>(*read));
    EXPECT_EQ(calc.Calc(a, b), 99.0f);
    EXPECT_EQ(calc.Calc(b, a), 99.0f);  // the first direction asked answers both, as without a table
    // c is not among the table's points, so this pair is measured on the mesh.
    EXPECT_EQ(calc.Calc(a, c), NavigationDistanceCalculator::Measure(*floor, a, c));
    EXPECT_EQ(FailureOf(calc, a, island), "Unable to find path from (9.00, 1.00, 0.00) to (21.00, 1.00, 0.00)");

    // Another mesh, or a cut or foreign file, has no table.
    Platform::WalkableArea other;
    other.polygons = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    EXPECT_FALSE(NavigationDistanceTable::Read(asBytes(bytes), Platform::NavMesh(other)).has_value());
    EXPECT_FALSE(NavigationDistanceTable::Read(asBytes(bytes.substr(0, bytes.size() - 1)), *floor).has_value());
    EXPECT_FALSE(NavigationDistanceTable::Read(asBytes("HND0" + bytes.substr(4)), *floor).has_value());
}
