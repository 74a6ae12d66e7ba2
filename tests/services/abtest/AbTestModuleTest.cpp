// Which cohort the player is in: the admin override, the stored assignment, and
// the values that fall back to none.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "common/PlayerProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "platform/device/DataFolder.h"
#include "platform/device/PlayerPrefs.h"
#include "services/abtest/AbTestModule.h"

namespace {

using Core::AppModule::AbTest::AbTestModule;

// Each test gets a new player and a data folder of its own, so neither an assignment nor a
// preference kept there reaches the next test.
class AbTestModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded once from the system, so test processes that run side by side do not share a
        // folder.
        static std::mt19937_64 random{std::random_device{}()};
        folder = std::filesystem::temp_directory_path() / ("hotel-abtest-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        ::Platform::DataFolder::SetPath(folder.string());
        // A static initialiser runs once per process: the tables are loaded by the first test and
        // reused by the others.
        static const bool tables = [] {
            using Model::GameData::TableSource;
            TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
            Model::GameData::DesignTables::Init();
            return true;
        }();
        (void)tables;
        player = std::make_shared<Model::Players::Player>("p");
        playerProxy->SetPlayer(player);
    }
    void TearDown() override {
        // With an error code, a folder that cannot be deleted does not throw.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    std::filesystem::path folder;
    std::shared_ptr<Core::AppLifetime::PlayerProxy> playerProxy = std::make_shared<Core::AppLifetime::PlayerProxy>();
    std::shared_ptr<Model::Players::Player> player;
};

TEST_F(AbTestModuleTest, TheOverrideWinsAndAMalformedOneIsDeleted) {
    AbTestModule module(playerProxy);
    // This is the stored assignment that the cases below fall back to whenever the override does
    // not count.
    module.AssignCohort(1);
    EXPECT_EQ(module.cohortAB(), "A");
    struct Case {
        const char* preference;
        int32_t cohort;
        bool kept;
    };
    // An override counts if it names this test and has exactly one number after the comma. Another
    // name, a non-number or a third part is deleted on reading, and cohort 1 applies. An empty
    // string also gives 1, but its key stays.
    for (const Case& c : {Case{"nextTestTodo,2", 2, true}, Case{"cascade,1", 1, false}, Case{"nextTestTodo,x", 1, false},
                          Case{"nextTestTodo,2,3", 1, false}, Case{"", 1, true}}) {
        SCOPED_TRACE(c.preference);
        ::Platform::PlayerPrefs::SetString(AbTestModule::prefsAdmKey, c.preference);
        EXPECT_EQ(module.cohort(), c.cohort);
        EXPECT_EQ(::Platform::PlayerPrefs::HasKey(AbTestModule::prefsAdmKey), c.kept);
    }
    EXPECT_FALSE(module.isParticipant());
    module.AdmOverrideCohort(2);
    // It is written in the form that the cases above read back.
    EXPECT_EQ(::Platform::PlayerPrefs::GetString(AbTestModule::prefsAdmKey), "nextTestTodo,2");
    EXPECT_TRUE(module.isBCohort());
    module.AdmOverrideCohort(std::nullopt);
    EXPECT_TRUE(module.isACohort());
}

TEST_F(AbTestModuleTest, ACohortOfAnotherTestIsNone) {
    // The stored cohort 1 belongs to test 10, not to the current one, so it counts as no cohort at
    // all.
    player->abTests.testId = 10;
    player->abTests.cohort = 1;
    AbTestModule module(playerProxy);
    EXPECT_EQ(module.cohort(), 0);
    EXPECT_EQ(module.cohortAB(), "N/A");
    // Without a player the answer is the same 0.
    playerProxy->SetPlayer(nullptr);
    EXPECT_EQ(module.cohort(), 0);
}

TEST(AbTestCohortFromUserId, HashesTheUtf16Units) {
    // The hash starts at 7 even for an empty id, and cohorts count from 1: 7 % 2 = 1, plus 1 is 2.
    EXPECT_EQ(AbTestModule::GetCohortFromUserId("", 2), 2);
    // h = 7*31 + 'a' = 314; 314 % 3 = 2.
    EXPECT_EQ(AbTestModule::GetCohortFromUserId("a", 3), 3);
    // One unit for "é" (U+00E9): 7*31 + 233 = 450; 450 % 4 = 2.
    EXPECT_EQ(AbTestModule::GetCohortFromUserId("\xc3\xa9", 4), 3);
}

}  // namespace
