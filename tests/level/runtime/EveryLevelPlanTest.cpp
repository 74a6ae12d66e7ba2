// Every level of every hotel, planned as the game plans it before the level
// starts, for a few seeds: what the level's row asks for is what the plan
// carries, and the ideal player wins it in time. Beside it, one recorded plan
// per special guest kind of hotels 2 to 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/ItemId.h"
#include "data/tables/DesignTables.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/Random.h"
#include "level/planning/actions/DoubleOrderAction.h"
#include "level/planning/actions/GuestUnwantedOrderBgAct.h"
#include "level/planning/actions/OrderAction.h"
#include "level/planning/model/context/Context.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/model/timings/Timings.h"
#include "level/planning/scenario/GuestSpecialOrder.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/runtime/scenario/HotelDistanceTables.h"
#include "level/runtime/scenario/LevelPlanningSession.h"
#include "level/runtime/scenario/ScenarioPlanning.h"
#include "platform/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/resources/Resources.h"
#include "support/GoldenFile.h"

using Model::Director::ItemId;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Director::Upgrades::ActiveUpgrades;
using Model::Director::Upgrades::UpgradeId;
using Model::Game::LevelPlanningSession;
using Model::Game::ScenarioPlanning;

namespace {

constexpr int32_t hotelCount = 8;

// One planning session per hotel serves the whole suite, and the tests receive it only as const,
// so no test can change what another plans from.
class EveryLevelPlanTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tables are reset before Init and again after the suite, so neither an earlier
        // suite's data nor this one's carries over.
        Model::GameData::DesignTables::Reset();
        // Lives until the function returns, so it covers the table loading and the making of all
        // the sessions.
        Platform::LogCapture quiet;
        Model::GameData::DesignTables::Init();
        // All eight at once: each session plans on its own scene.
        for (int32_t hotelId = 1; hotelId <= hotelCount; ++hotelId) {
            // Pushed in order of hotel id, so hotel 1 sits at index 0 and hotel 8 at index 7;
            // Session() counts on this order.
            sessions.push_back(std::make_unique<LevelPlanningSession>(hotelId));
        }
    }
    static void TearDownTestSuite() {
        // Undone in the reverse order of the setup: the sessions go while the tables are still
        // loaded.
        sessions.clear();
        Model::GameData::DesignTables::Reset();
    }

    // Ids start at 1 and indices at 0. An id outside 1 to 8 makes at() throw instead of reading
    // past the list.
    static const LevelPlanningSession& Session(int32_t hotelId) { return *sessions.at(hotelId - 1); }

    // The levels of the hotel's table (past its last row the levels repeat rows).
    static int32_t LevelCount(int32_t hotelId) {
        // Asks for the next level until the row that comes back carries another number. With 60
        // rows, levels 1 to 60 return their own number, level 61 returns a repeated row, and the
        // result is 60. This needs rows numbered from 1 without a gap: a gap would end the count
        // early.
        int32_t levels = 0;
        while (Model::Level::LevelMetas::Get(hotelId, levels + 1)->num() == levels + 1) ++levels;
        return levels;
    }

    // Retries take their seeds from the given one, as the developer tool does.
    static ScenarioPlanning Planning(const LevelPlanningSession::PlannedLevel& level, int32_t seed, bool custom) {
        // Shared because the lambda outlives this function and may be copied; all its copies then
        // draw from one sequence. The generator starts from the same seed as the first try, so a
        // failing seed gives the same retries on every run.
        auto retries = std::make_shared<Core::Utils::Random>(seed);
        return ScenarioPlanning(level.guestSpawnPlan, custom, seed,
                                [retries]() { return retries->Next(INT32_MIN, INT32_MAX); });
    }

    // Static because SetUpTestSuite is static and gtest makes a new fixture object for each test.
    static std::vector<std::unique_ptr<LevelPlanningSession>> sessions;
};

std::vector<std::unique_ptr<LevelPlanningSession>> EveryLevelPlanTest::sessions;

}  // namespace

// Checks each plan from two sides: what its guests order, then what the ideal player's actions
// serve or let run out. Both counts are held against the level's row, and last the played context
// against the goal and the time limit.
TEST_F(EveryLevelPlanTest, EveryLevelPlansWhatItsRowAsksForAndTheIdealPlayerWinsInTime) {
    for (int32_t hotelId = 1; hotelId <= hotelCount; ++hotelId) {
        const int32_t levels = LevelCount(hotelId);
        // A floor for LevelCount: if it stopped early, the loop below would pass while checking
        // only a few levels.
        EXPECT_GE(levels, 60) << "hotel " << hotelId;
        for (int32_t levelNum = 1; levelNum <= levels; ++levelNum) {
            const auto meta = Model::Level::LevelMetas::Get(hotelId, levelNum);
            const auto level = Session(hotelId).Level(levelNum);
            const auto& cs = *level.contextStatic;
            const std::vector<ItemId>& orderable = cs.guestOrderItems();
            for (int32_t seed = 1; seed <= 3; ++seed) {
                const std::string where = fmt::format("hotel {0} level {1} seed {2}", hotelId, levelNum, seed);
                // Each seed gets a planning and a retry sequence of its own, so its result doesn't
                // depend on the seeds tried before it.
                ScenarioPlanning planning = Planning(level, seed, false);
                const auto scenario = planning.CreateScenario(level.contextStatic);
                // An assert, since the scenario is dereferenced below; one failed plan therefore
                // ends the test for the remaining levels too. The message is built only on
                // failure, so back() is not called on the list when planning succeeds.
                ASSERT_TRUE(scenario) << where << ": " << planning.failures().back().second;

                int32_t regularGuests = 0;
                int32_t orders = 0;
                for (const auto& plan : scenario->guestPlans) {
                    const std::string guest = fmt::format("{0}, guest {1}", where, plan->id);
                    // Side guests come on top of the number in the row. A guest with no special
                    // order compares unequal here and so counts as regular.
                    if (plan->specialOrder != GuestSpecialOrder::sideGuest) ++regularGuests;
                    bool bag = false;
                    for (const auto& order : *plan->orders) {
                        EXPECT_GE(order.time, plan->spawnTime) << guest << ": an order before the guest arrives";
                        // A bag stands among the orders but is not one the row counts, and no
                        // station has to make it. Skipping it here keeps it out of both the count
                        // and the station check.
                        if (order.itemId == ItemId::guestBagGeneric) {
                            bag = true;
                            continue;
                        }
                        ++orders;
                        EXPECT_NE(std::find(orderable.begin(), orderable.end(), order.itemId), orderable.end())
                            << guest << ": " << ToString(order.itemId) << " is made by no station of the level";
                    }
                    EXPECT_EQ(bag, plan->specialOrder == GuestSpecialOrder::luggage)
                        << guest << ": a bag belongs to a luggage guest, and every luggage guest has one";
                    if (plan->specialOrder == GuestSpecialOrder::sleepCapsule) {
                        EXPECT_TRUE(plan->orders->empty()) << guest << ": a capsule guest orders nothing";
                    }
                }
                // Every order the row asks for is served by the ideal player, or let
                // run out as one of the level's unwanted orders.
                int32_t served = 0;
                int32_t unwanted = 0;
                // Leaves bags out just as the guest loop does, so served and orders count the same
                // things.
                const auto countServed = [&served](ItemId item) { served += item == ItemId::guestBagGeneric ? 0 : 1; };
                for (const auto& action : scenario->actions) {
                    // An action holds either a left or a right act, and unwanted orders are looked
                    // for on the left, served ones on the right. The cast gives null for any other
                    // kind of left act, which then adds 0.
                    if (action.act.IsLeft()) {
                        unwanted += dynamic_cast<const Model::Director::Actions::GuestUnwantedOrderBgAct*>(
                                        action.act.GetLeft().get()) != nullptr;
                    } else if (const auto* one = dynamic_cast<const Model::Director::Actions::OrderAction*>(
                                   action.act.GetRight().get())) {
                        countServed(one->itemId);
                    } else if (const auto* two = dynamic_cast<const Model::Director::Actions::DoubleOrderAction*>(
                                   action.act.GetRight().get())) {
                        // One double action can serve two orders: two dishes add 2, a dish and a
                        // bag add 1.
                        countServed(two->itemId1);
                        countServed(two->itemId2);
                    }
                }
                EXPECT_EQ(regularGuests, meta->guests()) << where;
                // The three bounds work together. If the row asks for 20 orders and allows 2
                // unwanted, 18 served and 2 unwanted pass, while 17 served and 2 unwanted make 19
                // and fail the last one.
                EXPECT_LE(unwanted, meta->unwantedOrders().max) << where;
                EXPECT_LE(served, meta->orders()) << where;
                EXPECT_GE(served + unwanted, meta->orders()) << where << ": the orders the row asks for";
                EXPECT_GE(orders, meta->orders()) << where;

                // Read only after CreateScenario, as it is the context the generator was left with
                // once the plan was made.
                const auto& played = *planning.generator()->state().ctx;
                EXPECT_TRUE(cs.goal().IsGoalReached(played)) << where << ": the ideal player misses the goal";
                const int32_t end = planning.PlayEndTick(*scenario);
                EXPECT_LE(end, cs.timings().timeLimit()) << where << ": the ideal player ends after the time limit";
                // Together with the check above this brackets the end between the last action's
                // time and the time limit.
                EXPECT_GE(end, scenario->actions.back().time) << where;
            }
        }
    }
}

// The capsules come before the rack (their lessons' levels): a level with the capsules
// and without the rack counts no luggage guests.
TEST_F(EveryLevelPlanTest, NoLevelOfHotelSixHasLuggageGuestsWithoutTheLuggageRack) {
    for (int32_t levelNum = 1; levelNum <= LevelCount(6); ++levelNum) {
        const ActiveUpgrades recommended(Model::GameData::Upgrades::GetRecommendUpgrades(6, levelNum));
        bool rack = false;
        // The flag is set only from within the callback, so it stays false for a level whose
        // recommended upgrades don't enable the rack.
        recommended.DoIfEnabled(UpgradeId::nlLuggageRack, [&](const auto&) { rack = true; });
        // Reads as "no rack means no special guests". The maximum is tested because a range that
        // can reach 1 could already bring a luggage guest.
        EXPECT_TRUE(rack || Model::Level::LevelMetas::Get(6, levelNum)->specialNumber().max == 0) << "level " << levelNum;
    }
}

TEST_F(EveryLevelPlanTest, ALuggageGuestWithoutTheRackIsAClearPlanningError) {
    std::vector<Model::GameData::Upgrade> rows;
    for (const auto& row : Model::GameData::Upgrades::GetRecommendUpgrades(6, 50)) {
        // Only the rack's row is swapped; the others stay as recommended, so the error can come
        // from nothing but the rack.
        rows.push_back(row.id == UpgradeId::nlLuggageRack ? Model::GameData::Upgrades::GetOrFail(row.id, 0) : row);
    }
    const auto level = Session(6).Level(50, ActiveUpgrades(rows));
    ScenarioPlanning planning = Planning(level, 1, true);
    EXPECT_FALSE(planning.CreateScenario(level.contextStatic));
    // A single entry shows that planning gave up at once, without failing again under another
    // seed. The assert also guards the index below.
    ASSERT_EQ(planning.failures().size(), 1u);
    EXPECT_EQ(planning.failures()[0].second, "No entity nlLuggageRack in context");
}

TEST_F(EveryLevelPlanTest, SessionsOfTwoHotelsEachPlanOnTheirOwnSceneWithTheMeshItWasLoadedWith) {
    // The hotels' prepared scenes carry their meshes: a session builds none.
    const std::size_t meshes = Platform::NavMesh::BuiltCount();
    // The suite's own sessions were made before the count was taken, so only a mesh built by the
    // new sessions could change it.
    const LevelPlanningSession one(1);
    EXPECT_EQ(Platform::NavMesh::BuiltCount(), meshes);
    const LevelPlanningSession four(4);
    EXPECT_EQ(Platform::NavMesh::BuiltCount(), meshes);
    // The same plan as the session made before the others were loaded.
    for (int32_t hotelId : {1, 4}) {
        const LevelPlanningSession& session = hotelId == 1 ? one : four;
        // Both plannings get the same level, seed and retry sequence; the session is the one
        // difference between them.
        ScenarioPlanning fresh = Planning(session.Level(12), 3, true);
        ScenarioPlanning first = Planning(Session(hotelId).Level(12), 3, true);
        const auto a = fresh.CreateScenario(session.Level(12).contextStatic);
        const auto b = first.CreateScenario(Session(hotelId).Level(12).contextStatic);
        ASSERT_TRUE(a && b) << "hotel " << hotelId;
        EXPECT_EQ(a->GetDebugInfo(), b->GetDebugInfo()) << "hotel " << hotelId;
    }
}

// HOTEL_UPDATE_GOLDEN=1 rewrites the files (after a deliberate change of the plans).
TEST_F(EveryLevelPlanTest, APlanWithEachSpecialGuestKindOfHotelsTwoToEightStaysAsRecorded) {
    struct Case {
        int32_t hotel;
        int32_t level;
        int32_t seed;
        // These must be among the kinds shown; a further kind doesn't fail this check, only the
        // recorded text.
        std::vector<GuestSpecialOrder> kinds;  // what the plan shows
    };
    const std::vector<Case> cases = {
        {2, 12, 1, {GuestSpecialOrder::taxi}},
        {3, 15, 1, {GuestSpecialOrder::frozen}},
        {4, 13, 1, {GuestSpecialOrder::valetParking}},
        {5, 13, 1, {GuestSpecialOrder::sideGuest, GuestSpecialOrder::souvenirCheckIn}},
        {6, 9, 1, {GuestSpecialOrder::sleepCapsule, GuestSpecialOrder::luggage}},
        {7, 14, 1, {GuestSpecialOrder::luggage}},
        {8, 15, 1, {GuestSpecialOrder::luggage, GuestSpecialOrder::photo, GuestSpecialOrder::sideGuest}},
    };
    for (const Case& c : cases) {
        const std::string where = fmt::format("hotel {0} level {1} seed {2}", c.hotel, c.level, c.seed);
        const auto level = Session(c.hotel).Level(c.level);
        ScenarioPlanning planning = Planning(level, c.seed, true);
        const auto scenario = planning.CreateScenario(level.contextStatic);
        ASSERT_TRUE(scenario) << where << ": " << planning.failures().back().second;
        std::set<GuestSpecialOrder> shown;
        for (const auto& plan : scenario->guestPlans) {
            if (plan->specialOrder) shown.insert(*plan->specialOrder);
        }
        for (GuestSpecialOrder kind : c.kinds) EXPECT_TRUE(shown.count(kind)) << where << ": no " << ToString(kind);

        const std::string dump = scenario->GetDebugInfo();
        // The level is padded to two digits: hotel 6, level 9, seed 1 reads
        // hotel6-level09-seed1.txt.
        const std::string path = fmt::format("{0}/../planning/golden/hotel{1}-level{2:02}-seed{3}.txt", HOTEL_TEST_DIR,
                                             c.hotel, c.level, c.seed);
        TestSupport::CheckGoldenFile(path, dump, where);
    }
}

// The tables of distances shipped beside the scenes hold what the meshes measure now
// (else `hotel-dev distances` must be run again), and the game takes them.
TEST_F(EveryLevelPlanTest, EachHotelsShippedTableOfDistancesIsWhatItsMeshMeasuresNow) {
    for (int32_t hotelId = 1; hotelId <= hotelCount; ++hotelId) {
        SCOPED_TRACE(fmt::format("hotel {0}", hotelId));
        const LevelPlanningSession& session = Session(hotelId);
        const std::string measured = Model::Game::HotelDistanceTables::Measure(session).Write();
        const auto shipped = Platform::Resources::LoadBytes(Model::Game::HotelDistanceTables::FilePath(hotelId));
        ASSERT_TRUE(shipped.has_value());
        // Compared byte for byte, so a change in order or number format fails as well. Within
        // EXPECT_TRUE a mismatch prints the hint rather than both tables.
        EXPECT_TRUE(measured == std::string(shipped->begin(), shipped->end())) << "run hotel-dev distances";
        const auto table = Model::Game::HotelDistanceTables::Load(hotelId, *session.navMesh());
        ASSERT_NE(table, nullptr);
        // Two empty tables would also be equal above; this floor rules that out.
        EXPECT_GE(table->points().size(), 20u);
    }
}
