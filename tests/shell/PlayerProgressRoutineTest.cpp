// The player's progress through the chain after a won level: the chapter step and its
// gift, the completed hotel's reward and the move to the next hotel with its first
// level; each grant one command, none lost or given twice when the game is killed at
// any save and started again.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RoutinesFixture.h"
#include "progress/commands/level/GameWinCommand.h"
#include "shell/routines/AppRoutinesImpl.h"
#include "shell/routines/HeadlessRoutineScreens.h"
#include "shell/routines/InstallAppRoutines.h"

using namespace RoutinesTest;
using namespace Core::AppModule::Routines;
using Model::Players::PlayerItemId;

namespace {

using Notes = std::vector<std::string>;

class FixedWin final : public Core::Commands::GameLevel::LevelResults {
public:
    bool baseRewardsEvaluated() const override { return done; }
    bool videoAdsRewardEvaluated() const override { return false; }
    int32_t EvaluateBaseRewards(bool) override {
        done = true;
        return 120;
    }
    int32_t EvaluateVideoAdsReward() override { return 120; }
    bool done = false;
};

// A lesson that waits for another trigger than the level start holds the new hotel's
// first level back.
class HoldingLessons final : public RoutineLessons {
public:
    bool isBusy() const override { return false; }
    bool autoStartEnabled() const override { return false; }
    bool TryStart(Trigger) override { return false; }
    std::optional<std::string> UnexpectedRunningLesson(int32_t) const override { return std::nullopt; }
    Platform::Task<void> MaybeFixMissedUpgradesAndUserId() override { return Platform::CompletedTask(); }
    bool FirstLessonHoldsLevelStart(Model::GameData::LevelCond) const override { return true; }
    void OnNextHotelUnlocked() override {}
};

class PlayerProgressRoutineTest : public RoutinesTestBase {
protected:
    void SetUp() override {
        RoutinesTestBase::SetUp();
        // The player before the last level of hotel 1's fourth chapter, which opens hotel 2.
        Hotel(1).level = Hotel(1).levelForNextHotel;
        Hotel(1).chapterLevel = Hotel(1).levelForNextHotel;
        player->SavePlayerProgress(false, false, false);
        fixture = player->ToDto();
        StartGame();
    }

    // A new run of the game: the controller, the chain and its screens made anew, the
    // player read from the file.
    void StartGame(std::shared_ptr<RoutineLessons> lessons = std::make_shared<NoLessons>()) {
        app.mainProxy->SetMain(nullptr);
        main = std::make_unique<FakeMain>(app);
        app.mainProxy->SetMain(main.get());
        ReloadPlayerFromFile();
        app.commands = std::make_shared<Core::Commands::CommandsModule>(appProxy);
        screens = std::make_shared<HeadlessRoutineScreens>(appProxy);
        app.routinesFlags = std::make_shared<RoutinesFlags>();
        chain = MakeAppRoutines(appProxy, app.routinesFlags, screens, std::move(lessons));
        app.appRoutines = chain;
    }

    // Wins the last level of hotel 1 unless that was saved already, then returns to the
    // hotel view and runs the chain, as after the win or after a start of the game.
    void PlayToTheEnd() {
        const bool levelToPlay = player->progress.hotels.maxHotelId == 1 && Hotel(1).level == Hotel(1).levelForNextHotel;
        if (levelToPlay) {
            Core::Commands::GameLevel::LevelSummary level;
            level.hotelId = 1;
            level.levelNum = Hotel(1).level;
            Core::Commands::GameLevel::GameWinCommand win(level, std::make_shared<FixedWin>());
            ASSERT_TRUE(app.commands->CheckAndExecute(win));
        }
        Finish(chain->RunHotelViewRoutines(levelToPlay ? Core::AppModule::Routines::AppRoutinesContext::levelWin
                                                       : Core::AppModule::Routines::AppRoutinesContext::appStarted));
    }

    Model::Players::PlayerDto fixture;
    std::shared_ptr<HeadlessRoutineScreens> screens;
    std::shared_ptr<AppRoutinesImpl> chain;
};

TEST_F(PlayerProgressRoutineTest, TheLastLevelOfHotel1LeadsToHotel2WithEachGrantOneCommand) {
    const int32_t gems = player->items.GetAmount(PlayerItemId::gem);
    PlayToTheEnd();
    EXPECT_EQ(screens->journal, (Notes{"dailyBonus 1", "chapterStep", "gift red", "nextHotel 1", "cover shown",
                                       "cover hidden"}));
    EXPECT_EQ(main->journal, (Notes{"switch 2", "intro 2", "start level 2-1"}));
    EXPECT_EQ(player->progress.hotels.currentHotelId, 2);
    EXPECT_EQ(Hotel(2).level, 1);
    EXPECT_FALSE(Hotel(1).IsChapterChanged());
    EXPECT_TRUE(app.appFlags->useCinematicCameraForNextLevel);
    // The daily bonus's gems, the chapter gift's 14 and the completed hotel's 25.
    EXPECT_GE(player->items.GetAmount(PlayerItemId::gem), gems + 14 + 25);

    Notes grants;
    for (const std::string& line : Journal()) {
        if (line.find("GameWinCommand") == std::string::npos) grants.push_back(line);
    }
    EXPECT_EQ(grants, (Notes{
                          "| Command: Core.Commands.Main.DailyBonusCollectCommand()",
                          "| Command: Core.Commands.Main.HotelChapterGiftCommand(hotelId: 1)",
                          "| Command: Core.Commands.Main.UnlockNextHotelWithRewardCommand(nextHotelId: 2, rewardType: "
                          "nextHotelReward)",
                          "| Command: Core.Commands.Main.SetCurrentHotelCommand(hotelId: 2)",
                      }));
    EXPECT_EQ(Model::Players::PlayerFile::Read(Core::Constants::playerPath()), player->ToDto());

    // Back on the hotel view of hotel 2 no progress is shown again: only the new
    // hotel's shop opens by itself.
    screens->journal.clear();
    main->hotelViewShown = true;
    Finish(chain->RunHotelViewRoutines(Core::AppModule::Routines::AppRoutinesContext::playerSwitchHotel));
    EXPECT_EQ(screens->journal, Notes{"upgrades"});
}

TEST_F(PlayerProgressRoutineTest, AMoveThatIsRefusedOrALessonThatHoldsTheLevelDoesNotHoldTheChain) {
    struct Case {
        const char* name;
        bool refuse;
        bool lessonHolds;
        int32_t hotelAfter;
        Notes mainJournal;
    };
    const std::vector<Case> cases = {
        {"the move is refused", true, false, 1, {"switch 2 refused"}},
        {"the first lesson waits for another trigger", false, true, 2, {"switch 2"}},
    };
    for (const Case& c : cases) {
        Model::Players::PlayerFile::Write(Core::Constants::playerPath(), fixture, Core::Constants::encryptPlayerFile);
        StartGame(c.lessonHolds ? std::shared_ptr<RoutineLessons>(std::make_shared<HoldingLessons>())
                                : std::make_shared<NoLessons>());
        main->refuseSwitch = c.refuse;
        PlayToTheEnd();
        EXPECT_FALSE(chain->inRoutineChain()) << c.name;
        EXPECT_EQ(main->journal, c.mainJournal) << c.name;
        EXPECT_EQ(app.shortcuts->hotelId(), c.hotelAfter) << c.name;
        // The hotel is unlocked with its reward either way, and the cover is gone.
        EXPECT_EQ(player->progress.hotels.maxHotelId, 2) << c.name;
        const auto shown = std::find(screens->journal.begin(), screens->journal.end(), "cover shown");
        ASSERT_NE(shown, screens->journal.end()) << c.name;
        EXPECT_EQ(*std::next(shown), "cover hidden") << c.name;
        // The chain went on after the routine: the upgrade deliveries came after it.
        EXPECT_TRUE(chain->chainState().isPeriodicallyUpdateEnabled) << c.name;
    }
}

TEST_F(PlayerProgressRoutineTest, AKillAtAnySaveNeitherLosesNorDoublesAReward) {
    PlayToTheEnd();
    const auto expectedItems = player->ToDto().items;
    const int saves = sync->saves;
    ASSERT_GE(saves, 5);

    // Killed just before save k is written (k = saves + 1: after the last one).
    for (int k = 1; k <= saves + 1; ++k) {
        Model::Players::PlayerFile::Write(Core::Constants::playerPath(), fixture, Core::Constants::encryptPlayerFile);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StartGame();
            sync->saves = 0;
            sync->beforeSave = [k](int save) {
                if (save == k) raise(SIGKILL);
            };
            PlayToTheEnd();
            raise(SIGKILL);  // a kill after the run also counts
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill before save " << k;

        // Started again (a second time too, as a player opening the game again).
        sync->beforeSave = nullptr;
        for (int restart = 0; restart < 2; ++restart) {
            StartGame();
            PlayToTheEnd();
        }
        EXPECT_EQ(player->ToDto().items, expectedItems) << "kill before save " << k;
        EXPECT_EQ(player->progress.hotels.maxHotelId, 2) << "kill before save " << k;
        EXPECT_EQ(app.shortcuts->hotelId(), 2) << "kill before save " << k;
        EXPECT_EQ(Hotel(2).level, 1) << "kill before save " << k;
        EXPECT_FALSE(Hotel(1).IsChapterChanged()) << "kill before save " << k;
    }
}

}  // namespace
