#include <cmath>
#include <stdexcept>

#include "CommandsFixture.h"
#include "data/tables/Products/InAppProducts.h"
#include "foundation/core/log/Errors.h"
#include "progress/commands/main/InAppPurchaseCommand.h"
#include "progress/commands/main/ItemCommands.h"
#include "progress/commands/main/RewardCommand.h"
#include "progress/commands/main/SettingsCommands.h"

using namespace ProgressTest;
using Core::Commands::Command;
using namespace Core::Commands::Main;
using Model::Happenings::HappeningType;

namespace {

// Changes a little of everything, runs an inner command, then fails.
class FailingCommand final : public Command {
public:
    explicit FailingCommand(bool runInner) : runInner(runInner) {}
    void Execute(Core::App& app) override {
        Model::Players::Player& player = *app.player();
        player.items.AddAmount(PlayerItemId::gem, 50);
        player.items.AddAmount(PlayerItemId::confetti, 3);
        player.items.skins.Add("Zev/Hats/Top");
        player.progress.hotels.GetCurrentPlayerHotel().level += 4;
        player.progress.hotels.CreateNewHotelIfNotExist(2);
        player.progress.hotels.currentHotelId = 2;
        player.settings.musicMuted = true;
        player.happenings.Get(5).finished = true;
        player.happenings.Get(5).seasonPass.values.tokens = 9;
        // A live event joined during the command: its record must go again.
        player.happenings.Add(std::make_shared<Model::Players::SubStates::PlayerHappening>(
            addedHappeningId, Core::Utils::DateTimeOffset{T0 * 1000, 0}));
        player.marathons.GetOrAddActive(12).score = 40;
        player.achievements.GetPlayerAchievement(Model::AchievementsModel::AchievementId::cleanWork)->progress += 3;
        if (runInner) {
            TutorialAddGemsCommand inner(7);
            app.commands->ExecuteOrFail(inner);
        }
        throw std::runtime_error("broke half-way");
    }
    std::vector<Arg> Args() const override { return NoArgs(); }
    static constexpr int32_t addedHappeningId = 6;
    bool runInner;
};

}  // namespace

TEST_F(CommandsTest, JournalLineNamesTheCommandAndItsArguments) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"noArguments", [this] { Run(RateUsCommand()); }, {"| Command: Core.Commands.Main.RateUsCommand()"}},
        {"enumByName", [this] { Run(SetLangCommand(Core::Nls::Lang::de)); },
         {"| Command: Core.Commands.Main.SetLangCommand(lang: de)"}},
        {"absentValuesAreEmpty",
         [this] { Run(RewardCommand(RewardType::achievementReward, Model::Rewards::Reward(PlayerItemId::gem, 1))); },
         {"| Command: Core.Commands.Main.RewardCommand(rewardType: achievementReward, rewardTier: , rewardId: )"}},
        {"ownText", [this] { Run(SpendItemCommand(PlayerItemId::gem, 1)); },
         {"| Command: CommandName: Core.Commands.Main.SpendItemCommand resourceId: gem amount: 1(itemId: gem, amount: 1)"}},
        {"innerCommandFirst",
         [this] {
             StartEvent(HappeningType::seasonPass, 3);
             Core::AppModule::Purchasing::SimpleProduct sp;
             sp.inAppProductId = "qv.golden_ticket_offer_1";
             Run(InAppPurchaseCommand(sp));
         },
         {"| Command: Core.Commands.Happenings.SetLastBoughtSeasonPassOfferProductIdCommand(lastBoughtPackProductId: "
          "qv.golden_ticket_offer_1)",
          "| Command: Core.Commands.Main.InAppPurchaseCommand(productId: qv.golden_ticket_offer_1)"}},
    };
    for (const Case& c : cases) {
        log.Clear();
        const int uploadsBefore = sync->uploads;
        c.run();
        EXPECT_EQ(Journal(), c.lines) << c.name;
        // One save, with its upload, per command run from outside: the commands it
        // ran are saved with it.
        EXPECT_EQ(sync->uploads - uploadsBefore, 1) << c.name;
    }
    EXPECT_EQ(FileDto(), player->ToDto());
}

TEST_F(CommandsTest, RefusedCommandLeavesTimeJournalAndFileUntouched) {
    now += 5000;
    const float stamp = app.commands->lastExecTime();
    EXPECT_FALSE(Run(SpendItemCommand(PlayerItemId::gem, 2)));
    EXPECT_EQ(player->tracking.timeInGame, 0);
    EXPECT_EQ(app.commands->lastExecTime(), stamp);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(FileExists());
    EXPECT_EQ(sync->uploads, 0);

    SpendItemCommand spend(PlayerItemId::gem, 2);
    try {
        app.commands->ExecuteOrFail(spend);
        FAIL() << "no error";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(),
                     "Command CommandName: Core.Commands.Main.SpendItemCommand resourceId: gem amount: 2 validation failed");
    }
}

TEST_F(CommandsTest, TimeInGameStepsInSinglePrecision) {
    // At this time a float resolves 128 s: each addition is a multiple of it, and the
    // total never strays more than one step from the time elapsed.
    const int64_t start = now;
    for (int64_t step : {1, 30, 60, 63, 64, 65, 127, 128, 129, 300, 1000, 7, 7, 7, 7, 7, 7, 3600}) {
        const int32_t before = player->tracking.timeInGame;
        now += step;
        ASSERT_TRUE(Run(MuteSoundCommand(false)));
        const int32_t added = player->tracking.timeInGame - before;
        EXPECT_EQ(added % 128, 0) << step;
        EXPECT_LE(std::abs(player->tracking.timeInGame - static_cast<int32_t>(now - start)), 128) << step;
    }
    // Two commands within one float step add nothing.
    const int32_t total = player->tracking.timeInGame;
    Run(MuteSoundCommand(true));
    EXPECT_EQ(player->tracking.timeInGame, total);
}

TEST_F(CommandsTest, CommandThatFailsHalfWayLeavesRecordAndFileAsTheyWere) {
    const auto held = StartEvent(HappeningType::seasonPass, 5).state;
    for (bool runInner : {false, true}) {
        Run(TutorialAddGemsCommand(1));
        const Model::Players::PlayerDto before = player->ToDto();
        const std::string bytes = FileBytes();
        const int32_t hotelBefore = player->progress.hotels.currentHotelId;
        log.Clear();
        FailingCommand failing(runInner);
        EXPECT_THROW(Run(failing), std::runtime_error) << runInner;
        EXPECT_EQ(player->ToDto(), before) << runInner;
        EXPECT_EQ(player->progress.hotels.currentHotelId, hotelBefore);
        EXPECT_EQ(Count(PlayerItemId::confetti), 0);
        // The event record the command added is gone; the one the live-event module
        // holds is the same object, with its values back.
        EXPECT_FALSE(player->happenings.Contains(FailingCommand::addedHappeningId)) << runInner;
        EXPECT_EQ(player->happenings.GetOrNull(5), held);
        EXPECT_FALSE(held->finished);
        // The inner command is journalled but saved only with the outer one: the
        // file is as it was.
        EXPECT_EQ(Journal().size(), runInner ? 1u : 0u);
        EXPECT_EQ(FileBytes(), bytes) << runInner;
    }
}

TEST_F(CommandsTest, WithTheZeroPlayerSwitchCommandsAreJournalledButNothingIsWritten) {
    sync->zeroPlayer = true;
    EXPECT_TRUE(Run(TutorialAddGemsCommand(4)));
    EXPECT_EQ(Count(PlayerItemId::gem), 5);
    EXPECT_EQ(Journal(), std::vector<std::string>{"| Command: Core.Commands.Main.TutorialAddGemsCommand(gemCount: 4)"});
    EXPECT_FALSE(FileExists());
    EXPECT_EQ(sync->uploads, 0);
}

// A lesson holds the sync: what it changes waits for the hold to be lifted, which saves
// at once; a purchase's or a reward's credit is saved and synced through the hold.
TEST_F(CommandsTest, TheLessonsHoldOfTheSyncNeverHoldsACreditAndItsLiftSavesWhatChanged) {
    player->SetHoldSyncFlag(true);
    EXPECT_TRUE(Run(TutorialAddGemsCommand(4)));
    EXPECT_FALSE(FileExists()) << "held";
    EXPECT_EQ(sync->uploads, 0);
    EXPECT_TRUE(Run(RewardCommand(RewardType::achievementReward, Model::Rewards::Reward(PlayerItemId::gem, 1))));
    ASSERT_TRUE(FileExists()) << "a reward is never held";
    EXPECT_EQ(sync->uploads, 1);
    EXPECT_TRUE(Run(TutorialAddGemsCommand(2)));
    EXPECT_EQ(sync->uploads, 1);
    player->SetHoldSyncFlag(false);
    EXPECT_EQ(sync->uploads, 2) << "lifting the hold saves what changed under it";
    player->SetHoldSyncFlag(true);
    player->SetHoldSyncFlag(false);
    EXPECT_EQ(sync->uploads, 2) << "nothing changed: nothing more to save";
}
