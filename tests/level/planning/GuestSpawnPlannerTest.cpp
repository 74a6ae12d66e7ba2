/*
 * Checks how many guests GuestSpawnPlanner lets in, which places it offers them, and how many
 * random numbers it uses to decide. The number of draws is part of the expected behaviour: a
 * second source with the same seed is advanced by the expected count and compared, so an extra
 * draw fails a test even when the answer is right. FiveWaiting sets up the queue, Fill occupies
 * places, and the planner then reads the resulting context.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "foundation/core/Random.h"
#include "level/planning/scenario/GuestSpawnPlanner.h"
#include "ActionFixtures.h"

using namespace Model::Director;
using ActionFixtures::Play;
using Core::Utils::Random;
using Model::Director::Scenario::GuestSpawnPlan;
using Model::Director::Scenario::GuestSpawnPlanner;
using Model::Director::Scenario::GuestSpecialOrder;
using PlanningFixtures::MakeGuest;

namespace {

// Rooms 1, 2, 3 and capsule 10 take guests; five guests wait, the first of the
// given kind.
Play FiveWaiting(std::optional<GuestSpecialOrder> first = std::nullopt,
                 ContextStaticImpl::Values v = ActionFixtures::ActionLevel()) {
    // Has to be set before the values are moved into Play.
    v.maxGuests = 5;
    std::vector<GuestPtr> guests{MakeGuest(1, {}, first)};
    for (int32_t id = 2; id <= 5; ++id) guests.push_back(MakeGuest(id));
    return Play(std::move(v), std::move(guests));
}

// Seated guests get ids from 101 up, such as 103 in room 3, so they never clash with the waiting
// guests 1 to 5.
void Fill(Play& play, const std::vector<int32_t>& placeIds) {
    for (int32_t id : placeIds) play.Seat(id, MakeGuest(100 + id, {ItemId::esCoffee}), 0);
}

// True when the source has been drawn from exactly `draws` times since its seed.
bool DrewExactly(Random& random, int32_t seed, int32_t draws) {
    // This relies on each Next call advancing the source by one step whatever its bound, since the
    // planner draws with other bounds than 1000. The comparison draws once from the checked source
    // as well, so that source has moved on afterwards. The large bound in the comparison makes a
    // chance match unlikely.
    Random twin(seed);
    for (int32_t i = 0; i < draws; ++i) twin.Next(1000);
    return random.Next(1000000) == twin.Next(1000000);
}

}  // namespace

TEST(GuestSpawnPlannerTest, HowManyGuestsMayComeNow) {
    struct Case {
        int32_t maxSpawn;
        int32_t minGuests;
        std::vector<int32_t> occupied;
        int32_t probability;
        int32_t expected;  // -1: the percent draw decides between 2 and 0
        int32_t draws;
    };
    // In the first row one guest is seated and the minimum is 3, so two are missing, which is also
    // the most that maxSpawn allows.
    const std::vector<Case> cases = {
        {2, 3, {1}, 0, 2, 0},              // below the minimum: topped up, no draw
        {1, 0, {1, 2, 3, 10}, 100, 0, 0},  // no free place, no draw
        {2, 0, {1, 2}, 40, -1, 1},         // above the minimum: one percent draw
        {2, 1, {1}, 0, 0, 1},              // at the minimum, the draw fails
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Play play = FiveWaiting();
        Fill(play, c.occupied);
        const GuestSpawnPlanner planner(GuestSpawnPlan{0, c.minGuests, c.probability});
        Random random(11);
        const int32_t answer = planner.CanSpawnSomeGuestsNow(*play.ctx, random, c.maxSpawn);
        // For -1 the expected answer is worked out from a fresh source with the same seed: its
        // first Next(100) must be below 40 for 2 guests, otherwise none come.
        const int32_t expected = c.expected >= 0 ? c.expected : (Random(11).Next(100) < c.probability ? 2 : 0);
        EXPECT_EQ(answer, expected) << "case " << i;
        EXPECT_TRUE(DrewExactly(random, 11, c.draws)) << "case " << i;
    }
    // Even a minimum of 3 and a probability of 100 give 0 on this default level, and no draw is
    // spent.
    Play none;
    Random random(11);
    EXPECT_EQ(GuestSpawnPlanner(GuestSpawnPlan{0, 3, 100}).CanSpawnSomeGuestsNow(*none.ctx, random, 2), 0);
    EXPECT_TRUE(DrewExactly(random, 11, 0));
}

TEST(GuestSpawnPlannerTest, PlacesComeInRandomOrderWithOneDrawPerPlaceTaken) {
    const GuestSpawnPlanner planner(GuestSpawnPlan{});
    Play play = FiveWaiting();
    Random once(5);
    // The places are produced on demand: taking only the first must cost one draw, not three.
    auto first = planner.GetPlacesToSpawn(*play.ctx, once, false, 0);
    ASSERT_TRUE(first.MoveNext());
    EXPECT_EQ(first.Current(), (std::vector<int32_t>{1, 2, 3})[static_cast<std::size_t>(Random(5).Next(3))]);
    EXPECT_TRUE(DrewExactly(once, 5, 1));

    Random all(5);
    // Reading to the end picks without putting back. If the draws were 1, 1 and 0, room 2 would be
    // taken from {1, 2, 3}, then 3 from {1, 3}, then 1, and the last place costs a draw although
    // no choice is left.
    const std::vector<int32_t> order = planner.GetPlacesToSpawn(*play.ctx, all, false, 0).ToVector();
    Random twin(5);
    std::vector<int32_t> left{1, 2, 3};
    std::vector<int32_t> expected;
    while (!left.empty()) {
        const auto at = static_cast<std::size_t>(twin.Next(static_cast<int32_t>(left.size())));
        expected.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(DrewExactly(all, 5, 3));
}

TEST(GuestSpawnPlannerTest, CleanPlacesFirstAndCapsulesOnlyForCapsuleGuests) {
    const GuestSpawnPlanner planner(GuestSpawnPlan{});
    Play capsule = FiveWaiting(GuestSpecialOrder::sleepCapsule);
    Random random(3);
    // The last argument is the guest's index in the queue, so 0 is the capsule guest, who is
    // offered the capsule and no room.
    EXPECT_EQ(planner.GetPlacesToSpawn(*capsule.ctx, random, false, 0).ToVector(), std::vector<int32_t>{10});
    // The guest after the capsule guest is an ordinary one.
    EXPECT_EQ(planner.GetPlacesToSpawn(*capsule.ctx, random, true, 1).ToVector().size(), 3u);

    Play play = FiveWaiting();
    // Room 2 becomes dirty and room 3 occupied, which leaves one clean and one dirty place. The
    // order 1, 2 is therefore fixed whatever the source yields.
    play.ctx->UpdatePlace(2, [](const PlacePtr& place) { return place->WithDirtyNoCheck(); });
    Fill(play, {3});
    const std::vector<int32_t> offered = planner.GetPlacesToSpawn(*play.ctx, random, false, 0).ToVector();
    EXPECT_EQ(offered, (std::vector<int32_t>{1, 2}));
    // In any state: every room, the occupied one too.
    EXPECT_EQ(planner.GetPlacesToSpawn(*play.ctx, random, true, 0).ToVector().size(), 3u);
}

TEST(GuestSpawnPlannerTest, GarbageRoomsAreOfferedAsFarAsZevHasFreeHands) {
    const GuestSpawnPlanner planner(GuestSpawnPlan{});
    Play play = FiveWaiting(std::nullopt, ActionFixtures::GarbageLevel());
    // All three rooms are dirtied so that no clean room can be offered regardless of the hands.
    for (int32_t id : {1, 2, 3}) {
        play.ctx->UpdatePlace(id, [](const PlacePtr& place) { return place->WithDirtyNoCheck(); });
    }
    Random random(9);
    // One bag leaves one hand free, so one of the three dirty rooms is offered. The second bag
    // fills the other hand and the offer becomes empty.
    play.Hold(ItemId::riGarbageBag);
    EXPECT_EQ(planner.GetPlacesToSpawn(*play.ctx, random, false, 0).ToVector(), std::vector<int32_t>{1});
    play.Hold(ItemId::riGarbageBag);
    EXPECT_TRUE(planner.GetPlacesToSpawn(*play.ctx, random, false, 0).ToVector().empty());
    EXPECT_EQ(GuestSpawnPlanner::GetMaxDirtyRoomsToSpawn(*play.ctx), 0);
}
