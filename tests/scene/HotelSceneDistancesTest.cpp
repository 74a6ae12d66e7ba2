/*
 * Checks walking distances between named scene points, first on a small L-shaped floor whose
 * lengths can be worked out by hand, then on the real scene of hotel 1. A distance object is built
 * from a parsed scene file, takes its floor from the walkable area and looks up points by their
 * path. Bad points surface as errors, which a helper turns into text so that whole messages can be
 * compared. Each test builds its own object, so none depends on another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/core/log/Errors.h"
#include "platform/resources/Resources.h"
#include "scene/HotelSceneDistances.h"
#include "scene/Scenes.h"

using World::Hotel::HotelSceneDistances;

namespace {

// An L-shaped floor: a corridor along the bottom and one up the left side.
HotelSceneDistances LFloor() {
    // Positions are relative to the parent at (1, 1): Top stands at (1, 9), End at (9, 1), and Off
    // at (5, 5), in the notch of the L where there is no floor.
    return HotelSceneDistances(Platform::SceneFile::Parse(R"({
        "walkableArea": [[[0, 0], [10, 0], [10, 2], [2, 2], [2, 10], [0, 10]]],
        "objects": [{"name": "Hotel", "children": [{"name": "Points", "position": [1, 1], "children": [
            {"name": "Top", "position": [0, 8]},
            {"name": "End", "position": [8, 0]},
            {"name": "Middle", "position": [4, 0]},
            {"name": "Left", "position": [0, 2]},
            {"name": "Off", "position": [4, 4]}]}]}]})",
                                                          "l.json"));
}

// An empty text means that nothing was thrown, so a missing error shows up as a mismatch.
// Exceptions of other kinds pass through and fail the test.
std::string ErrorOf(const HotelSceneDistances& distances, const char* from, const char* to) {
    try {
        distances.Distance(from, to);
    } catch (const Core::Utils::GameError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(HotelSceneDistancesTest, DistancesArePathLengthsOverTheFloorTheSameBothWays) {
    const HotelSceneDistances floor = LFloor();
    // Each leg is 1 across and 7 along, the root of 50 or about 7.07, so the path is about 14.14.
    // The straight line would be about 11.3, but it crosses the notch.
    const float aroundTheCorner = 2 * std::sqrt(50.0f);  // (1, 9) to the inner corner (2, 2) to (9, 1)
    struct Case {
        const char* from;
        const char* to;
        float expected;
    } cases[] = {
        {"Points/End", "Points/Middle", 4},
        {"Hotel/Points/Middle", "Points/End", 4},  // from the top-level object or below it
        {"Points/Top", "Points/Left", 6},
        {"Points/Top", "Points/End", aroundTheCorner},
        {"Points/End", "Points/End", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // The length may be off by up to 0.15, but both directions must give exactly the same
        // number.
        EXPECT_NEAR(floor.Distance(c.from, c.to), c.expected, 0.15f);
        EXPECT_EQ(floor.Distance(c.from, c.to), floor.Distance(c.to, c.from));
    }
}

TEST(HotelSceneDistancesTest, APointOffTheFloorOrMissingIsReportedWithTheSceneAndThePoint) {
    const HotelSceneDistances floor = LFloor();
    // The point off the floor is named whether it is the target or, as in the next check, the
    // start. The message gives its world position, 1 + 4 = 5 on both axes.
    EXPECT_EQ(ErrorOf(floor, "Points/Top", "Points/Off"),
              "l.json: \"Points/Off\" at (5.00, 5.00, 0.00) is off the walkable area");
    EXPECT_EQ(ErrorOf(floor, "Points/Off", "Points/Top"),
              "l.json: \"Points/Off\" at (5.00, 5.00, 0.00) is off the walkable area");
    EXPECT_EQ(ErrorOf(floor, "Points/Top", "Points/Lobby"), "l.json: no point \"Points/Lobby\"");
    // A scene with neither floor nor objects is refused by the constructor, before any distance is
    // asked for.
    EXPECT_THROW(HotelSceneDistances(Platform::SceneFile::Parse(R"({"objects": []})", "bare.json")),
                 Core::Utils::ArgumentError);
}

TEST(HotelSceneDistancesTest, HotelOneWalksFromTheDoorToTheRoomsAndStations) {
    const auto file = Platform::Resources::Find(World::Hotel::Scenes::ScenePath(1));
    ASSERT_TRUE(file);
    const HotelSceneDistances hotel(Platform::SceneFile::Load(*file));
    const char* points[] = {"Points/GuestSpawn",        "Queues/CheckIn/Head",           "Reception/CheckIn",
                            "Rooms/Room1/Guest",         "Rooms/Room5/Cleaning",          "Rooms/Room3/DeliveryLeft",
                            "Stations/Laundry/Stand",    "Stations/CoffeeMaker/Stand",    "Points/ZevStand"};
    // All 81 ordered pairs are tried, including each point with itself.
    for (const char* from : points) {
        for (const char* to : points) {
            SCOPED_TRACE(std::string(from) + " -> " + to);
            const float distance = hotel.Distance(from, to);
            EXPECT_EQ(distance, hotel.Distance(to, from));
            const Platform::Vector3 a = hotel.PointPosition(from), b = hotel.PointPosition(to);
            // No path can be shorter than the straight line between its ends; the 0.01 allows for
            // rounding.
            EXPECT_GE(distance + 0.01f, std::hypot(a.x - b.x, a.y - b.y));
        }
    }
    // Rooms have walls: from one bed to the next, 3 units apart, goes out through both doors.
    EXPECT_GT(hotel.Distance("Rooms/Room1/Guest", "Rooms/Room2/Guest"), 2 * 3.0f);
}
