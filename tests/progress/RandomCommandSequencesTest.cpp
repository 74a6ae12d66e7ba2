// Random sequences of commands, with arguments that fit and arguments that do not:
// after every command the saved file reads back as the record in memory, and no
// count is negative.
#include <filesystem>
#include <random>

#include <unistd.h>

#include "CommandsFixture.h"
#include "data/tables/Products/InAppProducts.h"
#include "data/tables/Upgrades.h"
#include "platform/files/WriteQueue.h"
#include "progress/commands/level/BuySecondChanceCommand.h"
#include "progress/commands/level/DoubleRewardForVideoAdsCommand.h"
#include "progress/commands/level/GameLoseCommand.h"
#include "progress/commands/level/GameStartCommand.h"
#include "progress/commands/level/GameWinCommand.h"
#include "progress/commands/level/UseBoosterCommand.h"
#include "progress/commands/main/AchievementCommands.h"
#include "progress/commands/main/AdvReelCommands.h"
#include "progress/commands/main/DailyBonusCommands.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/commands/main/InAppPurchaseCommand.h"
#include "progress/commands/main/ItemCommands.h"
#include "progress/commands/main/RewardCommand.h"
#include "progress/commands/main/SetAvatarCommand.h"
#include "progress/commands/main/SettingsCommands.h"
#include "progress/commands/main/SocialCommands.h"
#include "progress/commands/main/UpgradeCommands.h"
#include "progress/commands/server/ServerCommands.h"

using namespace ProgressTest;
using namespace Core::Commands;
using namespace Core::Commands::Main;
using namespace Core::Commands::GameLevel;

namespace {

// The seed is fixed, so a failing sequence comes up again on the same toolchain; a draw added,
// removed or moved shifts all the draws after it. AnyCommand takes hotel, level and upgrade ids
// from the current record, which makes many commands fit, and lets other ranges run past what
// fits.
class RandomCommandSequencesTest : public CommandsTest {
protected:
    // The base set-up runs first and the data folder is set after it, so the saves go to memory
    // where /dev/shm exists. The process id in the folder's name keeps test processes running side
    // by side apart.
    void SetUp() override {
        CommandsTest::SetUp();
        // Thousands of saves: a memory-backed folder where there is one.
        if (std::filesystem::is_directory("/dev/shm")) {
            fastFolder = std::filesystem::path("/dev/shm") / ("hotel-progress-" + std::to_string(::getpid()));
            std::filesystem::create_directories(fastFolder);
            Platform::DataFolder::SetPath(fastFolder.string());
        }
    }
    void TearDown() override {
        // Queued writes must be finished before the folder goes; one still pending would write
        // into a folder that is being removed.
        Platform::Files::WriteQueue::Shared().WaitAll();
        if (!fastFolder.empty()) std::filesystem::remove_all(fastFolder);
        CommandsTest::TearDown();
    }

    int32_t Any(int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(random); }
    PlayerItemId AnyItem() {
        static const PlayerItemId items[] = {PlayerItemId::coin1, PlayerItemId::gem, PlayerItemId::speedBooster,
                                             PlayerItemId::timeBooster, PlayerItemId::confetti, PlayerItemId::coin2};
        // The range must follow the array: six items, indexes 0 to 5, both ends included.
        return items[Any(0, 5)];
    }
    Model::GameData::UpgradeId AnyUpgrade() {
        auto& upgrades = player->progress.hotels.GetCurrentPlayerHotel().upgrades;
        auto it = upgrades.begin();
        // Needs at least one upgrade in the hotel: with four the draw is 0 to 3, with none the
        // range would be 0 to -1, which the distribution does not allow.
        std::advance(it, Any(0, static_cast<int32_t>(upgrades.size()) - 1));
        return it->first;
    }

    // Builds one command from the record as it stands now, so it has to run before the record
    // changes again. Values 0 to 24 have a case of their own and 25 falls to the default; a new
    // case needs the upper bound raised as well.
    std::unique_ptr<Command> AnyCommand() {
        const int32_t hotelId = player->progress.hotels.currentHotelId;
        const auto seconds = std::chrono::sys_seconds(std::chrono::seconds(now));
        switch (Any(0, 25)) {
            case 0: return std::make_unique<GameStartCommand>(Any(0, 3) == 0, now);
            case 1: {
                // Hotel and level come from the record, so the summary names the level the player
                // is at.
                LevelSummary level{hotelId, player->progress.hotels.GetCurrentPlayerHotel().level, Any(0, 1) == 1,
                                   Any(0, 4) == 0, Any(0, 30), Any(0, 30), 0, 0, 0};
                // Kept for case 4, which may double the reward of these results later in the
                // sequence. They stay set even if the win is refused or throws.
                lastResults = std::make_shared<FixedLevelResults>(Any(0, 80), level.hard);
                return std::make_unique<GameWinCommand>(level, lastResults);
            }
            case 2:
                return std::make_unique<GameLoseCommand>(LevelSummary{hotelId, 1},
                                                         std::make_shared<FixedLevelResults>(Any(0, 80), false));
            case 3: return std::make_unique<BuySecondChanceCommand>(Any(0, 4));
            case 4:
                // Until a win has been drawn in this sequence there are no results to double, so a
                // fresh set is made.
                return std::make_unique<DoubleRewardForVideoAdsCommand>(
                    lastResults ? lastResults : std::make_shared<FixedLevelResults>(1, false));
            case 5: return std::make_unique<UseBoosterCommand>(AnyItem());
            case 6: return std::make_unique<SpendItemCommand>(AnyItem(), Any(-5, 300));
            case 7:
                return std::make_unique<BuyBoosterCommand>(
                    Model::GameData::BoosterInfo{PlayerItemId::moneyBooster, 0, 1, Any(0, 40), Any(1, 3)}, "test");
            case 8: return std::make_unique<BuyLifeCommand>(Any(0, 20));
            case 9: return std::make_unique<LiveRewardedVideoCommand>();
            case 10: return std::make_unique<IncrementAdvWatchCounterCommand>(static_cast<AdsCounter>(Any(0, 3)), now);
            case 11: return std::make_unique<TutorialAddGemsCommand>(Any(0, 30));
            case 12: {
                const auto id = AnyUpgrade();
                const int32_t tier = player->progress.hotels.GetCurrentPlayerHotel().upgrades.at(id).tier;
                const auto& meta = Model::GameData::Upgrades::Get(id);
                // The next tier is capped at the highest one: at tier 3 of 3, min(4, 3) asks for
                // tier 3 again. The metadata is thus not asked for a tier past the last, and the
                // command gets a tier the upgrade already has.
                return std::make_unique<BuyUpgradeCommand>(hotelId, meta.Get(std::min(tier + 1, meta.maxTier)),
                                                           Any(0, 400), Any(0, 5));
            }
            case 13: return std::make_unique<BuyDeliverySpeedupCommand>(hotelId, AnyUpgrade(), Any(0, 5), Any(0, 1) == 1);
            case 14: return std::make_unique<ActivateUpgradeCommand>(hotelId, AnyUpgrade());
            case 15: return std::make_unique<ApplyUpgradeVisualTierCommand>(hotelId, AnyUpgrade());
            case 16:
                return std::make_unique<HotelCollectEarningsRewardCommand>(
                    Any(1, 3), std::vector<Model::Rewards::Reward>{{PlayerItemId::coin1, Any(0, 50)}}, seconds);
            case 17: return std::make_unique<UnlockNextHotelCommand>(app);
            case 18: return std::make_unique<SetCurrentHotelCommand>(Any(0, 3));
            case 19: return std::make_unique<DailyBonusCollectCommand>(now);
            case 20: return std::make_unique<SetAvatarCommand>(Any(-1, 18), std::nullopt, Any(0, 1) == 1, true);
            case 21:
                return std::make_unique<RewardCommand>(RewardType::serverReward,
                                                       Model::Rewards::Reward(AnyItem(), Any(-3, 40)));
            case 22: {
                Core::AppModule::Purchasing::SimpleProduct sp;
                const auto& products = Model::GameData::InAppProducts::products();
                // One purchase in ten names an unknown product. The others use indexes 0 to 42, so
                // the table needs at least 43 entries.
                sp.inAppProductId = Any(0, 9) == 0 ? "qv.unknown" : std::string(products[Any(0, 42)]->productId);
                return std::make_unique<InAppPurchaseCommand>(sp);
            }
            case 23: return std::make_unique<FacebookLoginRewardCommand>();
            case 24: return std::make_unique<UpdateAdvReelCurrentSlotIdCommand>(Any(0, 25));
            default:
                return std::make_unique<AchievementProgressUpdateCommand>(
                    Model::AchievementsModel::AchievementId::winningStreak, Any(-3, 12),
                    static_cast<AchievementUpdateType>(Any(0, 1)));
        }
    }

    std::filesystem::path fastFolder;
    std::mt19937 random{20261228};
    std::shared_ptr<FixedLevelResults> lastResults;
};

}  // namespace

// Runs 2000 sequences of 8 commands, 16,000 in all. A run ends in one of three ways: true for
// done, false for refused, an exception for failed; the last two must leave the record exactly as
// it was.
TEST_F(RandomCommandSequencesTest, SavedFileAlwaysMatchesTheRecord) {
    constexpr int sequences = 2000;
    constexpr int length = 8;
    int ran = 0, refused = 0, failed = 0;
    for (int s = 0; s < sequences; ++s) {
        UsePlayer(std::make_shared<Model::Players::Player>("u" + std::to_string(s)));
        Run(TutorialAddGemsCommand(Any(0, 40)));
        // Results drawn for the previous player must not be doubled for this one.
        lastResults.reset();
        for (int i = 0; i < length; ++i) {
            // Time does not go back: a step adds up to 40,000 seconds, about 11 hours. Eight steps
            // can cover more than three days, so waits counted from now can pass between commands.
            now += Any(0, 40'000);
            auto command = AnyCommand();
            const auto before = player->ToDto();
            try {
                if (Run(*command)) {
                    ++ran;
                } else {
                    ++refused;
                    ASSERT_EQ(player->ToDto(), before) << command->ToString();
                }
            } catch (const std::exception&) {
                ++failed;
                ASSERT_EQ(player->ToDto(), before) << command->ToString();
            }
            // Checked after all three outcomes, since a refused or failed command must not leave a
            // different save behind either.
            ASSERT_EQ(FileDto(), player->ToDto()) << "sequence " << s << " step " << i << " " << command->ToString();
            for (const auto& [itemId, state] : player->items.items) {
                ASSERT_GE(state.prop.Value(), 0) << ToString(itemId) << " after " << command->ToString();
            }
        }
    }
    // Each outcome happened often enough to mean something.
    EXPECT_GT(ran, 1000);
    EXPECT_GT(refused, 500);
    EXPECT_GT(failed, 50);
}
