/*
 * Generates guest scenarios from seeds and checks the resulting plans, the retries and the logged
 * failures. The first tests use a small hand-made level, which can be made impossible to plan so
 * that the retry path runs to its end. The others work on hotel 1's design tables, loaded once for
 * the suite and reached through one shared planning session. Recorded dumps pin the plans of five
 * level and seed pairs, and a sweep of a hundred seeds per level limits how often the first
 * attempt may fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/tables/DesignTables.h"
#include "data/tables/LevelMetas.h"
#include "foundation/core/IntRange.h"
#include "foundation/core/Random.h"
#include "level/planning/ActionFixtures.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/scenario/LevelPlanningSession.h"
#include "level/runtime/scenario/ScenarioPlanning.h"
#include "platform/Log.h"
#include "platform/render/WantedPages.h"
#include "support/GoldenFile.h"

using Model::Director::ContextStaticImpl;
using Model::Director::Scenario::GuestSpawnPlan;
using Model::Game::LevelPlanningSession;
using Model::Game::ScenarioPlanning;

namespace {

// The unplannable variant asks for one side guest but removes the order-only places it would need.
// Its failure does not depend on the seed, so every attempt ends with the same message.
std::shared_ptr<const Model::Director::ContextStatic> SmallLevel(bool plannable) {
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.maxGuests = 3;
    v.orders = 3;
    if (!plannable) {
        v.sideGuests = 1;
        v.orderPlaceOnlyIds.clear();
    }
    return std::make_shared<const ContextStaticImpl>(std::move(v));
}

// Seeds handed out in turn.
ScenarioPlanning::SeedSource Seeds(std::vector<int32_t> seeds) {
    // The position lives behind a shared pointer, so copies of the returned function continue one
    // sequence. It wraps at the end: {0, 4, 0, 9} yields 0, 4, 0, 9, 0, 4 and so on.
    auto at = std::make_shared<std::size_t>(0);
    return [seeds, at]() { return seeds[(*at)++ % seeds.size()]; };
}

}  // namespace

TEST(ScenarioPlanningTest, AGivenSeedServesTheFirstAttempt) {
    std::vector<int32_t> chosen;
    // The source would offer 5, but the given 17 is used and the callback stays silent: it reports
    // seeds drawn from the source, not one handed in.
    ScenarioPlanning planning(GuestSpawnPlan{1, 1, 50}, false, 17, Seeds({5}),
                              [&](int32_t seed) { chosen.push_back(seed); });
    const auto scenario = planning.CreateScenario(SmallLevel(true));
    ASSERT_TRUE(scenario);
    EXPECT_EQ(planning.randomSeed(), 17);
    EXPECT_TRUE(planning.failures().empty());
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(planning.generator());
}

TEST(ScenarioPlanningTest, FailedAttemptsAreLoggedAndRetriedWithFreshNonZeroSeeds) {
    std::vector<int32_t> chosen;
    Platform::LogCapture log;
    // A seed of 0 means none is given, so even the first attempt draws from the source. Zeros
    // drawn there are passed over, which makes the attempts run with 4, 9, 4, 9 and so on.
    ScenarioPlanning planning(GuestSpawnPlan{1, 1, 50}, false, 0, Seeds({0, 4, 0, 9}),
                              [&](int32_t seed) { chosen.push_back(seed); });
    EXPECT_FALSE(planning.CreateScenario(SmallLevel(false)));
    // Planning gives up after ten failed attempts; each has its own entry in failures() and its
    // own call of the callback.
    ASSERT_EQ(planning.failures().size(), 10u);
    EXPECT_EQ(planning.failures()[0].first, 4);
    EXPECT_EQ(planning.failures()[1].first, 9);
    EXPECT_EQ(planning.failures()[0].second, "No place to spawn special guest #0");
    EXPECT_EQ(chosen.size(), 10u);
    EXPECT_TRUE(log.Contains("Error generating scenario with seed 4:"));

    // With the second argument true there is a single attempt with the given seed: one failure and
    // no draw of 5.
    ScenarioPlanning custom(GuestSpawnPlan{1, 1, 50}, true, 3, Seeds({5}));
    EXPECT_FALSE(custom.CreateScenario(SmallLevel(false)));
    EXPECT_EQ(custom.failures().size(), 1u);
}

namespace {

class HotelOnePlanningTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tables are reset first so that nothing loaded by another suite remains, and they
        // must be in place before the session is built on them.
        Model::GameData::DesignTables::Reset();
        Platform::LogCapture quiet;
        Model::GameData::DesignTables::Init();
        session = std::make_unique<LevelPlanningSession>(1);
    }
    static void TearDownTestSuite() {
        // The session goes before the tables, the reverse of the order in which they were set up.
        session.reset();
        Model::GameData::DesignTables::Reset();
    }

    static std::string Dump(int32_t levelNum, int32_t seed) {
        const auto level = session->Level(levelNum);
        // Passing true rules out retries, so the dump belongs to exactly this seed; a retry would
        // silently record the plan of another one.
        ScenarioPlanning planning(level.guestSpawnPlan, true, seed);
        const auto scenario = planning.CreateScenario(level.contextStatic);
        // A failure becomes the dump's text, so it shows up as a difference from the recorded file
        // together with its reason.
        if (!scenario) return "no plan: " + planning.failures().front().second;
        return scenario->GetDebugInfo();
    }

    static std::string GoldenPath(int32_t levelNum, int32_t seed) {
        // The level is padded to two digits and the seed is not: level 3 with seed 1 reads
        // hotel1-level03-seed1.txt.
        return fmt::format("{0}/../planning/golden/hotel1-level{1:02}-seed{2}.txt", HOTEL_TEST_DIR, levelNum, seed);
    }

    static std::unique_ptr<LevelPlanningSession> session;
};

std::unique_ptr<LevelPlanningSession> HotelOnePlanningTest::session;

}  // namespace

// HOTEL_UPDATE_GOLDEN=1 rewrites the files (after a deliberate change of the plans).
TEST_F(HotelOnePlanningTest, PlansOfAFewSeedsStayAsRecorded) {
    struct Case {
        int32_t level;
        int32_t seed;
    };
    for (const Case& c : std::vector<Case>{{3, 1}, {12, 2}, {25, 3}, {47, 4}, {58, 5}}) {
        const std::string where = fmt::format("level {0} seed {1}", c.level, c.seed);
        const std::string dump = Dump(c.level, c.seed);
        // Planning the same pair twice tells a result that varies from run to run apart from a
        // plan that has changed since it was recorded.
        EXPECT_EQ(dump, Dump(c.level, c.seed)) << where;
        TestSupport::CheckGoldenFile(GoldenPath(c.level, c.seed), dump, where);
    }
}

// The pages a session's scene wants are named when it reads ahead, and not otherwise.
TEST_F(HotelOnePlanningTest, ASessionReadsTheFilesOfItsSceneAheadOnlyWhenAsked) {
    // Clears the names gathered so far, for instance by the suite's own session, so that the next
    // check sees just what the new session adds.
    Platform::TakeWantedPages();
    { const LevelPlanningSession withoutReadAhead(1, false); }
    EXPECT_TRUE(Platform::TakeWantedPages().empty());
    { const LevelPlanningSession readingAhead(1, true); }
    EXPECT_FALSE(Platform::TakeWantedPages().empty());
}

TEST_F(HotelOnePlanningTest, EveryLevelPlansForTheFirstHundredSeeds) {
    // Past the table's last row the levels repeat rows.
    int32_t levels = 0;
    // The loop ends at the first number whose row carries a different one. With 60 rows, asking
    // for level 61 would return a row numbered 60 or lower.
    for (int32_t levelNum = 1; Model::Level::LevelMetas::Get(1, levelNum)->num() == levelNum; ++levelNum) {
        ++levels;
        const auto level = session->Level(levelNum);
        int32_t firstAttempt = 0;
        for (int32_t seed = 1; seed <= 100; ++seed) {
            // Retry seeds come from a generator started with the seed under test, so the sweep
            // takes the same course on each run and a reported level and seed can be repeated.
            auto retries = std::make_shared<Core::Utils::Random>(seed);
            ScenarioPlanning planning(level.guestSpawnPlan, false, seed,
                                      [retries]() { return retries->Next(INT32_MIN, INT32_MAX); });
            const auto scenario = planning.CreateScenario(level.contextStatic);
            // gtest evaluates the streamed message only when the assertion fails, and then
            // failures() has a last entry to read.
            ASSERT_TRUE(scenario) << "level " << levelNum << " seed " << seed << ": "
                                  << planning.failures().back().second;
            if (planning.failures().empty()) ++firstAttempt;
            // This has to hold before back() is called on the actions below.
            ASSERT_FALSE(scenario->actions.empty());
            EXPECT_LT(scenario->actions.back().time, level.contextStatic->timings().timeLimit())
                << "level " << levelNum << " seed " << seed;
        }
        // Up to ten of the hundred seeds may need a retry; more would mean that the level has
        // become hard to plan.
        EXPECT_GE(firstAttempt, 90) << "level " << levelNum;
    }
    // Guards the loop itself: if it stopped early, the checks above would pass on too few levels.
    EXPECT_GE(levels, 60);
}
