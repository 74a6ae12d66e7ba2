// The level-win screen on its templates over a won level: the chunks it counts and
// how long each takes, the hard level's bonus after its pause, the double reward for
// an advert counted after the base, and what continue and the screen's end do.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/GuestSpawnPlan.h"
#include "common/LevelGoal.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/LevelMeta.h"
#include "data/tables/TableSource.h"
#include "foundation/core/IntRange.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/Singletons.h"
#include "foundation/texts/NLS.h"
#include "level/runtime/CommandsLevelCommandRunner.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/headless/HeadlessLevelMain.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/device/DataFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/commands/CommandsModule.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/audio/Sounds.h"
#include "services/ads/AdsProvider.h"
#include "services/ads/AdsService.h"
#include "support/TempFolder.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/levelwin/LevelObjectiveTile.h"
#include "ui/screens/levelwin/LevelWinScreen.h"
#include "ui/screens/levelwin/MoneyCounter.h"

namespace {

using View::Screen::LevelWin::LevelObjectiveTile;
using View::Screen::LevelWin::LevelWinScreen;
using View::Screen::LevelWin::MoneyCounter;

// One fixed instant feeds both the device clock and the server time. The advert counters work in
// seconds, so the tests divide it by 1000 for them.
constexpr int64_t nowMillis = 1'800'000'000'000;
constexpr int32_t coinsBeforeWin = 500;
// The step of the pump and also the unit in which PopIn and CountBase add up time, so the two must
// stay the same for the measured lengths to be right.
constexpr float frame = 1.0f / 60;

// A level of hotel 1 with the restrictions and difficulty a case asks for.
class WonLevel final : public Model::Level::LevelMeta {
public:
    // Won sets these before it creates the game; the getters below read them live, so the same
    // object serves several rows of a table test.
    bool isHard = false, banish = false, trash = false, expire = false;

    int32_t num() const override { return 30; }
    int32_t version() const override { return 1; }
    bool startLoop() const override { return false; }
    bool tutorialLife() const override { return false; }
    const Model::Level::LevelGoal& goal() const override { return goalValue; }
    int32_t guests() const override { return 10; }
    int32_t orders() const override { return 10; }
    bool hard() const override { return isHard; }
    int32_t difficulty() const override { return 1; }
    int32_t timeLimitSeconds() const override { return 120; }
    bool noBanish() const override { return banish; }
    bool noTrash() const override { return trash; }
    bool noExpire() const override { return expire; }
    bool likesEnabled() const override { return true; }
    bool smilesEnabled() const override { return true; }
    bool roomColorsEnabled() const override { return true; }
    const Model::Director::Scenario::GuestSpawnPlan& guestSpawnPlan() const override { return plan; }
    int32_t sleepTime() const override { return 0; }
    const Core::Utils::IntRange& sleepers() const override { return range; }
    int32_t doubleActionProbability() const override { return 0; }
    const Core::Utils::IntRange& nonColoredGuests() const override { return range; }
    const Core::Utils::IntRange& foodOrders() const override { return range; }
    const Core::Utils::IntRange& certainOrders() const override { return range; }
    const Core::Utils::IntRange& unwantedOrders() const override { return range; }
    const Core::Utils::IntRange& specialGuests() const override { return range; }
    const Core::Utils::IntRange& specialNumber() const override { return range; }

private:
    // The interface returns these by reference, so they are kept as members that live as long as
    // the level, left at their defaults.
    Model::Level::LevelGoal goalValue;
    Model::Director::Scenario::GuestSpawnPlan plan;
    Core::Utils::IntRange range;
};

// Rewarded adverts that wait for the test's answer.
class ScriptedAdverts final : public Core::AppModule::AdsProviders::AdsProvider {
public:
    // The callbacks of the adverts shown and not yet answered by the provider. A test ends an
    // advert itself by calling an entry with true for watched or false for failed, at the moment
    // it wants; the size tells how many shows were asked for.
    std::vector<Core::AppModule::AdsProviders::AdResult> shows;

    bool IsRewardedVideoPreloaded() const override { return true; }
    bool IsInterstitialVideoPreloaded() const override { return false; }
    bool IsEnabled() const override { return true; }
    void Init() override {}
    void SetUserId(const std::string&) override {}
    void PreLoadRewardedAd() override {}
    bool ShowRewardedVideo(Core::AppModule::AdRewardType, Core::AppModule::AdsProviders::AdResult onResult) override {
        // Accepts the show at once but leaves the result open, which lets the count on the screen
        // run on while the advert is pending.
        shows.push_back(std::move(onResult));
        return true;
    }
    bool ShowInterstitialVideo(Core::AppModule::AdInterstitialType,
                               Core::AppModule::AdsProviders::AdResult onResult) override {
        onResult(false);
        return false;
    }
    std::vector<std::string> AdmGetUnitsStatus() const override { return {}; }
    void AdmRemovePreloaded() override {}
    void AdmShowMediationDebugger() override {}
    std::string Name() const override { return "ScriptedAdverts"; }
};

// The numbers are coins paid out, before the hard level's doubling, not the likes or smiles
// collected. Each restriction set to true adds 25: coins 120, likes 40 and banish give 185, or 370
// on a hard level.
struct Rewards {
    int32_t coins = 0, likes = 0, smiles = 0, rooms = 0;
    bool banish = false, trash = false, expire = false;
    bool hard = false;
};

class LevelWinScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::FrameLoop::Reset();
        // A function-local static, so the tables, the language and the screen components are
        // loaded once for the whole test program, not for each test.
        static const bool tables = [] {
            using Model::GameData::TableSource;
            TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
            Model::GameData::DesignTables::Init();
            Core::Nls::NLS::SetLang(Core::Nls::Lang::en);
            View::Screen::RegisterScreenComponents();
            return true;
        }();
        (void)tables;
        auto output = std::make_unique<Platform::AudioRecorder>();
        recorder = output.get();
        Platform::Audio::SetOutput(std::move(output));
        Core::Managers::Audio::Sounds::EnableSounds(true);
        // The player's files go to a temporary folder of this test; TearDown puts the path back.
        Platform::DataFolder::SetPath(folder.Path().string());
        Platform::Clock::SetUtcNow([] { return nowMillis; });
        Core::Utils::ServerTime::SetTime(nowMillis);

        player = std::make_shared<Model::Players::Player>("winner");
        // The won level is number 30, so the player already stands at the one after it, as after a
        // win.
        player->progress.hotels.Get(1).level = 31;
        app.playerProxy->SetPlayer(player);
        app.shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(proxy, app.playerProxy);
        app.commands = std::make_shared<Core::Commands::CommandsModule>(proxy);
        app.adsService = std::make_shared<Core::AppModule::AdsService>(adverts, proxy, nullptr);
        // The runner is built over the commands module, so the module has to exist first; the
        // level's main then gets only a plain pointer to the runner, which the fixture owns.
        runner = std::make_unique<Model::Game::CommandsLevelCommandRunner>(*app.commands);
        levelMain.playerCommands = runner.get();
    }
    void TearDown() override {
        // Lets go of the fixture's hold on the advert service before the singletons and the frame
        // loop are reset.
        app.adsService.reset();
        Core::Utils::Singletons::Reset();
        Platform::FrameLoop::Reset();
        Platform::Audio::SetOutput(nullptr);
        Platform::Clock::Reset();
        Platform::DataFolder::ResetPath();
    }

    // A level won with these rewards, credited to the player as the win command does.
    LevelWinScreen& Won(const Rewards& r) {
        // The order matters: the level's flags first, then the game with its results, then the
        // player's coins, and the screen last, created but not yet shown. PopIn does the showing,
        // so a test can still change the game in between.
        meta->isHard = r.hard;
        meta->banish = r.banish;
        meta->trash = r.trash;
        meta->expire = r.expire;
        game = Model::Game::Game::Create();
        game->levelMeta = meta;
        game->levelNum = meta->num();
        game->main = &levelMain;
        // Works back from coins to collected amounts, at 2 coins a like and 4 a smile or matched
        // room: 40 coins for likes mean 20 likes. The division drops remainders, so rewards should
        // be multiples of 2 and 4.
        game->values.likes = r.likes / 2;
        game->values.smiles = r.smiles / 4;
        game->values.roomColorMatched = r.rooms / 4;
        auto& results = game->results;
        // The hard level's doubling is kept apart from the single rewards below; BaseRewardCoins
        // brings them together, 185 becoming 370.
        results.multiplier = r.hard ? 2 : 1;
        results.rewardForCoins = r.coins;
        results.rewardForLikes = r.likes;
        results.rewardForSmiles = r.smiles;
        results.rewardForRooms = r.rooms;
        results.rewardForNoBanish = r.banish ? 25 : 0;
        results.rewardForNoTrash = r.trash ? 25 : 0;
        results.rewardForNoExpire = r.expire ? 25 : 0;
        // The rewards were filled in by hand, so they are marked as already evaluated.
        results.baseRewardsEvaluated = true;
        // The player already owns the reward when the screen opens. The screen therefore has to
        // start its pane at the amount before the win: with 685 owned and 185 earned it begins at
        // 500.
        player->items.SetAmount(Model::Players::PlayerItemId::coin1, coinsBeforeWin + results.BaseRewardCoins());
        screen = &LevelWinScreen::Create(r.hard);
        return *screen;
    }

    // Frames until the pop-in has ended; its length in seconds.
    float PopIn() {
        auto shown = screen->InitAndShow(app, *game);
        float seconds = 0;
        // The limit keeps a pop-in that never completes from hanging the test; the 5 s returned
        // then fail the comparison with the expected length.
        while (!shown.IsCompleted() && seconds < 5) {
            pump.Frames(1);
            seconds += frame;
        }
        return seconds;
    }
    // Frames until the base count has ended, with every number the pane showed.
    float CountBase(std::vector<int32_t>* paneNumbers = nullptr) {
        float seconds = 0;
        // The first number is read before a frame runs, so the list starts with what the pane
        // shows on entry. After that a number is added only when it differs from the last one,
        // which turns many frames into a few steps.
        int32_t last = screen->paneCoins();
        if (paneNumbers) paneNumbers->push_back(last);
        // Gives up after 20 s, far beyond the longest count in these tests, so a stuck animation
        // ends in a failed expectation.
        while (screen->inBaseAnimation() && seconds < 20) {
            pump.Frames(1);
            seconds += frame;
            if (paneNumbers && screen->paneCoins() != last) paneNumbers->push_back(last = screen->paneCoins());
        }
        return seconds;
    }
    void EndScreen() {
        // Destruction is not immediate, hence the frame after it. Both plain pointers are stale
        // from here on, and Won must be called before they are used again.
        Platform::GameObject::Destroy(&screen->gameObject());
        Platform::GameObject::Destroy(&game->gameObject());
        pump.Frames(1);
    }
    // The amount earned, counted up from 0. It differs from paneCoins, which shows the player's
    // whole balance: at the end of a 185 coin win they read 185 and 685.
    int32_t Counter() const { return screen->coinsCounterPane->value; }
    bool AdvertOffered() const { return screen->watchAdsBtn->gameObject().activeSelf(); }

    TestSupport::TempFolder folder;
    Core::App app;
    // Holds the address of the app above and is shared by the shortcuts, the commands and the
    // advert service.
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
    std::shared_ptr<Model::Players::Player> player;
    std::shared_ptr<ScriptedAdverts> adverts = std::make_shared<ScriptedAdverts>();
    std::unique_ptr<Model::Game::CommandsLevelCommandRunner> runner;
    Model::Game::HeadlessLevelMain levelMain;
    std::shared_ptr<WonLevel> meta = std::make_shared<WonLevel>();
    Model::Game::Game* game = nullptr;
    LevelWinScreen* screen = nullptr;
    Platform::AudioRecorder* recorder = nullptr;
    Platform::HeadlessPump pump{frame};
};

TEST(MoneyCounterTest, ACountTakesItsCoinsAt200ASecondBetweenThreeQuartersAndThreeSeconds) {
    struct Row {
        int32_t delta;
        float seconds;
    };
    // The time is the amount divided by 200 and held between 0.75 and 3. The rows sit on and
    // around the edges: 150 gives exactly 0.75 and 600 exactly 3, while 1 and 1000 are pulled to
    // the limits.
    for (Row row : {Row{1, 0.75f}, Row{100, 0.75f}, Row{150, 0.75f}, Row{200, 1.0f}, Row{300, 1.5f}, Row{600, 3.0f},
                    Row{1000, 3.0f}}) {
        SCOPED_TRACE(row.delta);
        EXPECT_FLOAT_EQ(MoneyCounter::EvalTime(row.delta), row.seconds);
    }
}

TEST_F(LevelWinScreenTest, TheCountGoesChunkByChunkAndTheHardBonusAfterItsPause) {
    struct Row {
        const char* name;
        Rewards rewards;
        std::vector<int32_t> pane;  // every number the coins pane shows, from the amount before the win
        float seconds;              // the base count's length
    };
    const Rewards normal{.coins = 120, .likes = 40, .banish = true};
    Rewards hard = normal;
    hard.hard = true;
    // The chunks 120, 40 and 25 are all below 150 coins, so each takes the shortest time of 0.75
    // s, 2.25 s together. The hard level adds a pause of 0.4 s and its bonus of 0.925 s, 3.575 s
    // in all.
    const Row rows[] = {
        {"a normal level", normal, {500, 620, 660, 685}, 3 * 0.75f},
        // 185 more after the pause: 185 / 200 s.
        {"a hard level", hard, {500, 620, 660, 685, 870}, 3 * 0.75f + 0.4f + 0.925f},
        {"nothing earned", Rewards{}, {500}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Won(row.rewards);
        EXPECT_NEAR(PopIn(), LevelWinScreen::popInSeconds, 2 * frame);
        // With nothing earned there may be no count at all, so only rows with a length have to be
        // in the animation here.
        EXPECT_TRUE(screen->inBaseAnimation() || row.seconds == 0);
        std::vector<int32_t> pane;
        // The tolerance of 0.1 s is six frames, room for the whole frames lost at the borders
        // between the steps.
        EXPECT_NEAR(CountBase(&pane), row.seconds, 0.1f);
        // No fly hub is set in this test, so the pane moves once per chunk and the list holds just
        // those steps, without numbers in between.
        EXPECT_EQ(pane, row.pane);
        EXPECT_EQ(Counter(), game->results.BaseRewardCoins());
        EndScreen();
    }
}

TEST_F(LevelWinScreenTest, EachChunkFliesIntoTheScreensOwnPaneWhichCountsFromThePreviousNumber) {
    // SetUp leaves the hub out; it is set here before the screen is created and shown, so that the
    // coins fly and land in the pane one after another.
    app.flyHub = std::make_shared<Core::AppModule::FlyHub>();
    Won({.coins = 120, .likes = 40, .banish = true});
    PopIn();
    ASSERT_TRUE(screen->coinsPane);
    EXPECT_EQ(screen->coinsPane->slotTag, LevelWinScreen::flySlotTag);
    EXPECT_EQ(screen->coinsPane->numberTxt->text, "500");
    std::vector<std::string> shown{screen->coinsPane->numberTxt->text};
    float seconds = 0;
    while (screen->inBaseAnimation() && seconds < 20) {
        pump.Frames(1);
        seconds += frame;
        if (shown.back() != screen->coinsPane->numberTxt->text) shown.push_back(screen->coinsPane->numberTxt->text);
    }
    // The flights come after each count: the whole takes longer than the counts alone.
    EXPECT_GT(seconds, 3 * 0.75f + 0.5f);
    // The last number has to be the exact balance, and the loop below checks that no step on the
    // way falls back or overshoots it.
    EXPECT_EQ(shown.back(), "685");
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i]));
    // The starting number and three plain jumps would make four entries, so a fifth proves that
    // there were steps within a chunk.
    EXPECT_GT(shown.size(), 4u) << "the pane counts up as the coins land, not in three jumps";
}

TEST_F(LevelWinScreenTest, TilesShowWhatTheLevelHadAndTheirConfettiWhenCounted) {
    Won({.coins = 120, .likes = 40, .banish = true, .hard = true});
    // Set after Won and before PopIn, which reads the game: it makes a tile with progress but no
    // pay, something Won cannot produce because it derives the progress from the reward.
    game->values.smiles = 3;
    PopIn();
    // The flag says whether the tile paid coins, and decides its opacity, when its number appears
    // and whether it gets confetti.
    const std::vector<std::tuple<LevelObjectiveTile*, bool, const char*>> tiles = {
        {screen->likes.Get(), true, "LevelWinScreen.likes"},
        {screen->smiles.Get(), false, "LevelWinScreen.smiles"},
        {screen->rooms.Get(), false, "LevelWinScreen.rooms"},
        {screen->noBanish.Get(), true, "LevelWinScreen.noBanish"},
        {screen->noTrash.Get(), false, "LevelWinScreen.noTrash"},
        {screen->noExpire.Get(), false, "LevelWinScreen.noExpire"}};
    for (auto [tile, enabled, label] : tiles) {
        SCOPED_TRACE(tile->gameObject().name());
        EXPECT_FLOAT_EQ(tile->selfGroup->alpha, enabled ? 1.0f : LevelObjectiveTile::disabledAlpha);
        // Every tile says what it stands for; one that paid nothing shows its 0 at once.
        auto* caption = tile->gameObject().transform().Find("Label");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetComponent<Platform::Text>()->key, label);
        EXPECT_TRUE(tile->coinsPanel->activeInHierarchy());
        // A tile that paid keeps its number hidden until its chunk is counted, so that the reward
        // is not given away early.
        EXPECT_EQ(tile->coinsTxt->gameObject().activeSelf(), !enabled);
        if (!enabled) {
            EXPECT_EQ(tile->coinsTxt->text, "0");
        }
    }
    // The number is already filled in although its object is still hidden; counting only reveals
    // it. It is the plain 40, before the hard level's doubling.
    EXPECT_EQ(screen->likes->coinsTxt->text, "40");
    EXPECT_EQ(screen->likes->progressTxt->text, "20");
    EXPECT_EQ(screen->smiles->progressTxt->text, "3");  // counted, though it paid nothing
    EXPECT_TRUE(screen->smiles->progressPanel->activeInHierarchy());
    EXPECT_EQ(screen->likes->tooltipTxt, "Likes collected: 20");
    // The space before the number is a no-break one; an ordinary space would not compare equal.
    EXPECT_EQ(screen->titleTxt->text, "Level\u00a030 complete!");
    EXPECT_EQ(screen->difficultyTxt->text, "Hard level");
    // The bonus effect belongs to the step after the pause, so it must be off before the count and
    // on once the count is over.
    EXPECT_FALSE(screen->hardLevelBonusFx->activeSelf());
    CountBase();
    for (auto [tile, enabled, label] : tiles) {
        SCOPED_TRACE(tile->gameObject().name());
        EXPECT_TRUE(tile->coinsTxt->gameObject().activeSelf());
        EXPECT_EQ(tile->confettiFx->activeSelf(), enabled);
    }
    EXPECT_TRUE(screen->hardLevelBonusFx->activeSelf());
    // 120 + 40 + 25 is 185, doubled by the hard level.
    EXPECT_EQ(screen->coinsCounterPane->tooltipTxt.Value(), "Coins earned: 370");
}

TEST_F(LevelWinScreenTest, AnAdvertWatchedDuringTheCountDoublesTheRewardAfterTheBase) {
    Won({.coins = 120, .likes = 40, .banish = true});
    PopIn();
    ASSERT_TRUE(AdvertOffered());
    // The first chunk takes 0.75 s, so at 0.3 s the count is still running when the button is
    // pressed.
    pump.Advance(0.3f);  // inside the first chunk
    screen->watchAdsBtn->Press();
    screen->watchAdsBtn->Press();  // the button no longer reacts
    ASSERT_EQ(adverts->shows.size(), 1u);
    // Taken before the advert is answered, to show that the answer itself does not make the pane
    // jump.
    const int32_t shown = screen->paneCoins();
    adverts->shows[0](true);
    EXPECT_FALSE(AdvertOffered());
    EXPECT_EQ(screen->paneCoins(), shown);
    // The balance is credited as soon as the advert succeeds, 500 + 370, while the screen still
    // shows the old number and catches up later.
    EXPECT_EQ(player->items.GetAmount(Model::Players::PlayerItemId::coin1), coinsBeforeWin + 2 * 185);
    // The successful advert used up the player's watch for the double reward.
    EXPECT_FALSE(player->advWatch.doubleReward.IsWatchLeft(nowMillis / 1000));

    std::vector<int32_t> pane;
    CountBase(&pane);
    EXPECT_EQ(pane.back(), coinsBeforeWin + 185);  // the base first
    EXPECT_EQ(Counter(), 185);
    // The second 185 coins take 185 / 200 = 0.925 s, so 0.95 s is just enough to finish them with
    // about one frame to spare.
    pump.Advance(0.95f);
    EXPECT_EQ(Counter(), 370);
    EXPECT_EQ(screen->paneCoins(), coinsBeforeWin + 370);
}

TEST_F(LevelWinScreenTest, TheAdvertIsOfferedOnlyWhenItMayBeAndAFailedOneLeavesTheButtonDead) {
    struct Row {
        const char* name;
        bool hard, watchUsed;
        bool offered;
    };
    for (const Row& row : {Row{"a normal level", false, false, true}, Row{"a hard level", true, false, false},
                           Row{"the watch used up", false, true, false}}) {
        SCOPED_TRACE(row.name);
        // Starts each row with an unused counter but the same configuration; a watch used in an
        // earlier row would otherwise hide the offer here.
        player->advWatch.doubleReward = Model::Players::SubStates::AdsWatchCounter(
            std::nullopt, player->advWatch.doubleReward.config);
        if (row.watchUsed) player->advWatch.doubleReward.UseAdvWatch(nowMillis / 1000);
        Won({.coins = 50, .hard = row.hard});
        PopIn();
        EXPECT_EQ(AdvertOffered(), row.offered);
        EndScreen();
    }

    player->advWatch.doubleReward =
        Model::Players::SubStates::AdsWatchCounter(std::nullopt, player->advWatch.doubleReward.config);
    Won({.coins = 50});
    PopIn();
    screen->watchAdsBtn->Press();
    ASSERT_EQ(adverts->shows.size(), 1u);
    // A failed advert leaves the button visible but disabled, so the player cannot ask again on
    // this screen, and the checks below show that the reward stays at the plain 50.
    adverts->shows.back()(false);
    EXPECT_TRUE(AdvertOffered());
    EXPECT_FALSE(screen->watchAdsBtn->enabled());
    CountBase();
    EXPECT_EQ(Counter(), 50);
    EXPECT_EQ(player->items.GetAmount(Model::Players::PlayerItemId::coin1), coinsBeforeWin + 50);
}

TEST_F(LevelWinScreenTest, ContinueDuringTheCountEndsTheScreenAndItsSound) {
    Won({.coins = 600});
    int continues = 0, finishes = 0;
    auto onContinue = screen->onContinue().Subscribe([&] { ++continues; });
    auto onFinish = screen->onFinish.Subscribe([&] { ++finishes; });
    PopIn();
    // 600 coins take 3 s to count, so after 1 s the counter's loop is surely still sounding.
    pump.Advance(1.0f);
    EXPECT_GT(recorder->liveVoices(), 0);  // the counter's loop
    screen->continueBtn->Press();
    // Pressing continue only raises the event; the screen goes on running until its owner removes
    // it, which the test does next.
    EXPECT_EQ(continues, 1);
    EXPECT_TRUE(screen->IsRunning());
    Platform::GameObject::Destroy(&screen->gameObject());
    pump.Frames(2);
    // The finish event comes from the destruction, exactly once, and the loop has to fall silent
    // with it.
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(recorder->liveVoices(), 0);
    // About 2 s of the count were left, so 3 s would bring out a step or sound that outlived the
    // screen.
    pump.Advance(3.0f);  // nothing of the count is left running
    EXPECT_EQ(recorder->liveVoices(), 0);
}

TEST_F(LevelWinScreenTest, TheCountGoesOnWhenTheLevelGoesFirst) {
    Won({.coins = 120, .likes = 40, .hard = true});
    PopIn();
    // The game goes while the screen is still counting. The count must rest on what was taken
    // during the pop-in, since reading the game now would touch a destroyed object.
    Platform::GameObject::Destroy(&game->gameObject());
    game = nullptr;
    CountBase();
    // 160 coins doubled by the hard level; the bonus step comes after the level is gone and still
    // has to be right.
    EXPECT_EQ(Counter(), 320);
    EXPECT_EQ(screen->paneCoins(), coinsBeforeWin + 320);
}

TEST_F(LevelWinScreenTest, HideAndDestroyFadesOutInHalfASecond) {
    Won({.coins = 60});
    int finishes = 0;
    auto onFinish = screen->onFinish.Subscribe([&] { ++finishes; });
    PopIn();
    // The reference turns empty when the screen is destroyed, while the plain pointer does not. It
    // is therefore the one to ask, and the screen may be read only as long as it holds.
    Platform::Ref<LevelWinScreen> held(screen);
    screen->HideAndDestroy();
    pump.Advance(0.25f);
    ASSERT_TRUE(held);
    EXPECT_GT(screen->rootCanvasGroup->alpha, 0.0f);
    EXPECT_LT(screen->rootCanvasGroup->alpha, 1.0f);
    // Brings the total to 0.55 s, just past the half second of the fade.
    pump.Advance(0.3f);
    EXPECT_FALSE(held);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
