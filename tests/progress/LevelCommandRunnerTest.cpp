#include <chrono>

#include "CommandsFixture.h"
#include "data/tables/LevelMetas.h"
#include "level/runtime/CommandsLevelCommandRunner.h"
#include "level/runtime/flow/Results.h"
#include "level/runtime/game/Game.h"
#include "platform/files/AtomicFile.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"

using namespace ProgressTest;

namespace {

// The running level's own wins, losses, boosters and advert rewards reach the player
// only through the command module.
class LevelCommandRunnerTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        player->progress.hotels.currentHotelId = 1;
        game = Model::Game::Game::Create();
        game->levelNum = 1;
        game->levelMeta = Model::Level::LevelMetas::Get(1, 1);
        game->values.likes = 7;
        game->values.smiles = 3;
        game->values.coins = 40;
        game->values.foodServed = 2;
    }
    void TearDown() override {
        Platform::FrameLoop::Reset();
        CommandsTest::TearDown();
    }

    Model::Game::Game* game = nullptr;
};

TEST_F(LevelCommandRunnerTest, AWinRunsTheWinCommandWithTheLevelsCountsAndItsRewardOnce) {
    Model::Game::CommandsLevelCommandRunner runner(*app.commands);
    const int32_t coinsBefore = Count(PlayerItemId::coin1);

    runner.GameWin(*game);

    ASSERT_TRUE(game->results.baseRewardsEvaluated);
    const int32_t reward = game->results.BaseRewardCoins();
    EXPECT_GT(reward, 0);
    EXPECT_EQ(Count(PlayerItemId::coin1), coinsBefore + reward);
    EXPECT_EQ(player->progress.hotels.Get(1).level, 2);
    const auto journal = Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().rfind("| Command: Core.Commands.GameLevel.GameWinCommand(", 0), 0u) << journal.back();
    EXPECT_TRUE(FileExists());

    // The advert doubles the same reward once; a second one is refused by the command.
    runner.DoubleRewardForVideoAds(*game);
    EXPECT_EQ(Count(PlayerItemId::coin1), coinsBefore + 2 * reward);
    EXPECT_THROW(runner.DoubleRewardForVideoAds(*game), std::exception);
    EXPECT_EQ(Count(PlayerItemId::coin1), coinsBefore + 2 * reward);
}

// A level's end on a disk whose every flush takes 50 ms: the win and the advert's
// doubling leave the frame at once (their writes run behind it and fold into one),
// and the file holds the doubled reward once the last write is on the disk.
TEST_F(LevelCommandRunnerTest, OnASlowDiskALevelsEndLeavesTheFrameAtOnceAndItsLastSaveIsOnTheDisk) {
    Model::Game::CommandsLevelCommandRunner runner(*app.commands);
    const int32_t coinsBefore = Count(PlayerItemId::coin1);
    Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    runner.GameWin(*game);
    runner.DoubleRewardForVideoAds(*game);
    const auto frame = std::chrono::steady_clock::now() - start;
    const Model::Players::PlayerFile::QueuedWrite last = player->lastWrite();
    EXPECT_FALSE(Model::Players::PlayerFile::IsOnDisk(last)) << "two flushes of 50 ms are not done yet";
    EXPECT_TRUE(Model::Players::PlayerFile::WaitOnDisk(last));
    Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(0));
    // Under one flush of the slow disk, on a loaded machine and under the sanitizers;
    // waiting for the disk it would take four.
    EXPECT_LT(frame, std::chrono::milliseconds(50)) << "the level's end waited for the disk";
    const Model::Players::Player saved(FileDto());
    EXPECT_EQ(saved.items.GetAmount(PlayerItemId::coin1), coinsBefore + 2 * game->results.BaseRewardCoins());
    EXPECT_EQ(saved.progress.hotels.Get(1).level, 2);
}

TEST_F(LevelCommandRunnerTest, ALossKeepsTheLevelAndABoosterIsSpentThroughItsCommand) {
    Model::Game::CommandsLevelCommandRunner runner(*app.commands);
    const int32_t coinsBefore = Count(PlayerItemId::coin1);

    runner.GameLose(*game);
    EXPECT_EQ(Count(PlayerItemId::coin1), coinsBefore + game->results.BaseRewardCoins());
    EXPECT_EQ(player->progress.hotels.Get(1).level, 1);
    EXPECT_EQ(Journal().back().rfind("| Command: Core.Commands.GameLevel.GameLoseCommand(", 0), 0u);

    SetCount(PlayerItemId::speedBooster, 2);
    runner.UseBooster(PlayerItemId::speedBooster);
    EXPECT_EQ(Count(PlayerItemId::speedBooster), 1);
    EXPECT_EQ(Journal().back().rfind("| Command: Core.Commands.GameLevel.UseBoosterCommand(", 0), 0u);
}

TEST_F(LevelCommandRunnerTest, TheSummaryCarriesTheLevelsFacts) {
    const auto summary = Model::Game::CommandsLevelCommandRunner::Summary(*game);
    EXPECT_EQ(summary.levelNum, 1);
    EXPECT_EQ(summary.likes, 7);
    EXPECT_EQ(summary.smiles, 3);
    EXPECT_EQ(summary.foodServed, 2);
    EXPECT_EQ(summary.hard, game->levelMeta->hard());
    EXPECT_EQ(summary.tutorialLife, game->levelMeta->tutorialLife());
}

}  // namespace
