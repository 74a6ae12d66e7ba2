// hotel-dev season --server URL | --offline [--days N] [--wins N] [--buy-kitty] ...: a
// player through the days of a live season headless, the routine chain between the levels,
// printing each moment of the live events as the player would see it.
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "common/MainProxy.h"
#include "common/ServiceSettings.h"
#include "common/TutorAppFlags.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "dev/AutoplayAttempt.h"
#include "dev/DevCommand.h"
#include "dev/ScratchDataFolder.h"
#include "events/HappeningModuleImpl.h"
#include "events/cascade/CascadeCtlImpl.h"
#include "events/cascade/CascadeProgressBarView.h"
#include "events/goldkitty/GoldKittyCtlImpl.h"
#include "events/seasonpass/SeasonPassCtlImpl.h"
#include "foundation/core/Random.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/text/ParseUtils.h"
#include "level/runtime/scenario/LevelPlanningSession.h"
#include "platform/Log.h"
#include "platform/async/Waits.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/happenings/CascadeGameCommands.h"
#include "progress/commands/happenings/CommandsHappeningRunner.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/commands/main/InAppPurchaseCommand.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "shell/AppFlags.h"
#include "shell/routines/AppRoutinesImpl.h"
#include "shell/routines/HeadlessRoutineScreens.h"
#include "shell/routines/InstallAppRoutines.h"
#include "shell/routines/RoutineControllers.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/seasonpass/SeasonPassSetup.h"
#include "ui/screens/IdleMain.h"

namespace Dev {
namespace {

using Core::AppModule::Routines::AppRoutinesContext;
namespace SeasonPass = Core::AppModule::Happenings::SeasonPass;
namespace GoldKitty = Core::AppModule::Happenings::GoldKitty;
namespace Cascade = Core::AppModule::Happenings::Cascade;

constexpr int64_t secondsPerDay = 86'400;
// The player comes to the game at nine each morning (UTC).
constexpr int64_t morningSeconds = 9 * 3'600;
// The player's place when the season starts: where the season pass may be activated.
constexpr int32_t startHotel = 2;
constexpr int32_t startLevel = 35;

// The defaults hold when an option is not given. RunSeason lets exactly one of server and offline
// through, and numbers from 1 up.
struct SeasonOptions {
    std::string server;
    bool offline = false;
    bool buyKitty = false;
    int32_t days = 30;
    int32_t winsPerDay = 2;
    int32_t seed = 1;
    bool log = false;
};

// The main controller of a run without a window: the hotel view is "shown" between
// levels, a move to another hotel is the player's command, the intro takes no time.
class SeasonMain final : public ::View::Screen::IdleMain {
public:
    // Keeps a reference to the app record, which must outlive this object.
    explicit SeasonMain(Core::App& app) : record(app) {}

    // Set by RunChain before the routines run and read by the live events' views through
    // Season::onHotelView, so it decides whether they find a hotel view to show themselves on.
    bool onHotelView = true;

    Core::App& app() const override { return record; }
    // The interface wants a changeable queue from a const method. The cast is well defined because
    // the object is made non-const by Season.
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    bool hasHotelViewScreen() const override { return onHotelView; }
    bool hasHotel() const override { return true; }
    // A routine that asks for a level gets a finished task and nothing is played: the levels of
    // this run are started by Season::WinNextLevel alone.
    Platform::Task<void> StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters>) override {
        return Platform::CompletedTask();
    }
    Platform::Task<void> SwitchHotel(int32_t hotelId, Core::SwitchHotelContext) override {
        // The move goes through the command module, as a change of the player's record.
        // WinNextLevel asks for the hotel id anew for each level, so the next level follows the
        // move.
        Core::Commands::Main::SetCurrentHotelCommand move(hotelId);
        record.commands->CheckAndExecute(move);
        return Platform::CompletedTask();
    }
    // Unlike the other tasks here, this one may be unfinished on return; it needs frames to go on,
    // which Season::Pump supplies while a chain runs.
    Platform::Task<void> WaitForSecondsTask(float seconds) override { return Platform::Delay(seconds); }

private:
    Core::App& record;
    Core::UI::UITaskManagerImpl queue;
};

// No network: every request ends as without a connection.
Platform::Task<Platform::WebResponse> NoConnection(Platform::WebRequestData) { co_return Platform::WebResponse{}; }

// Joins "ITEM COUNT" pairs with a comma and a space; the separator is left out while the text is
// still empty, so one reward has none and an empty list gives an empty text.
std::string RewardsText(const std::vector<Model::Rewards::Reward>& rewards) {
    std::string text;
    for (const auto& reward : rewards) text += fmt::format("{0}{1} {2}", text.empty() ? "" : ", ", ToString(reward.itemId), reward.count);
    return text;
}

// A controller's routine step in a chain slot.
class RoutineStep final : public Core::AppModule::Routines::Modules::EventRoutineCtl {
public:
    explicit RoutineStep(std::function<Platform::Task<void>()> step) : step(std::move(step)) {}
    // The context is dropped, so a controller whose update takes none, or a fixed one, fits the
    // slot. The stored function must be set and whatever it captures must live as long as the
    // chain.
    Platform::Task<void> RunRoutineUpdate(AppRoutinesContext) override { return step(); }

private:
    std::function<Platform::Task<void>()> step;
};

// The two view classes below hold a reference to the season, and the season has one of them as a
// member. So the name is declared first, and their methods that call it are defined after the full
// class.
class Season;

// The hotel view's cascade bar as the player watches it: each collection told.
class CascadeBar final : public Cascade::CascadeProgressBarView {
public:
    explicit CascadeBar(Season& season) : season(season) {}
    // The bar draws nothing and its animation ends at once, so it never reports one as running;
    // the score is only kept and given back.
    bool isSliderAnimation() const override { return false; }
    int32_t visualScore() const override { return score; }
    void SetVisualScore(int32_t value) override { score = value; }
    void UpdateProgressBar(const Cascade::CascadeInfo*, int32_t) override {}
    Platform::Task<void> PlaySliderAnimation(int32_t slot, float endSliderValue, int32_t count, bool filled) override;

private:
    Season& season;
    int32_t score = 0;
};

// The kitty's popup as the player answers it: looked at, and, when the run buys it,
// bought through the purchase command once it is full.
class KittyViews final : public GoldKitty::GoldKittyViews {
public:
    // Only the reference is stored. The views are made inside the season they point to and are
    // owned through its kitty controller.
    explicit KittyViews(Season& season) : season(season) {}
    bool hotelViewExists() const override;
    Platform::Task<void> PlayIconAction() override { return Platform::CompletedTask(); }
    Platform::Task<void> ShowPopup(bool automatic) override;

private:
    Season& season;
};

// One new player through the season's days.
class Season {
public:
    // The order of the steps matters: the clock and the service settings are replaced before the
    // objects that may read them are made, and the player exists before PlacePlayer changes it.
    // The options are kept by reference and must outlive the season.
    explicit Season(const SeasonOptions& options) : options(options), seeds(options.seed) {
        // Taken from the system's own clock, because the platform clock is about to be replaced by
        // one that reads nowSeconds.
        const int64_t realNow = std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch()).count();
        // Day 0 is today (UTC), the day a server started today counts its dates from.
        dayZero = realNow - realNow % secondsPerDay;
        // If the real time were 1,000,000 s, the remainder by 86,400 would be 49,600, so day 0
        // would begin at 950,400 and the player would come at 982,800.
        nowSeconds = dayZero + morningSeconds;
        // The clock wants milliseconds. The function reads the field at each call, so a change of
        // nowSeconds moves the time for the whole game; it also holds this object, which is why
        // the destructor resets the clock.
        Platform::Clock::SetUtcNow([this] { return nowSeconds * 1000; });
        Core::Utils::ServerTime::RunOnStart();
        if (!options.server.empty()) {
            // Starts from the current settings so that only the host of the static content
            // changes. The path is simply appended, so the URL is expected without a slash at its
            // end.
            Core::ServiceSettings settings = Core::ServiceSettings::Current();
            settings.staticContentHost = options.server + "/static";
            Core::ServiceSettings::Set(std::move(settings));
        }
        // The same signals object goes to the season pass later; with two different ones it would
        // not hear what the main proxy announces.
        app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(signals);
        app.appFlags = std::make_shared<Core::AppModule::AppFlags>(std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>());
        app.shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(appProxy, app.playerProxy);
        app.playerProxy->SetPlayer(std::make_shared<Model::Players::Player>(fmt::format("season-{0}", options.seed)));
        app.commands = std::make_shared<Core::Commands::CommandsModule>(appProxy);
        PlacePlayer();
        auto runner = std::make_shared<Core::Commands::Happenings::CommandsHappeningRunner>(appProxy);
        // Offline, the module gets a fetch function that answers every request with an empty
        // response; otherwise an empty one is passed and no replacement is made.
        happenings = std::make_shared<Core::AppModule::Happenings::HappeningModuleImpl>(
            appProxy, runner, options.offline ? Core::AppModule::Happenings::HappeningModuleImpl::Fetch(&NoConnection)
                                              : Core::AppModule::Happenings::HappeningModuleImpl::Fetch());
        app.happeningModule = happenings;
        // The listener is how activations become moments. Its id is kept because the function
        // holds this object and has to be removed before the object goes.
        logListener = Platform::AddLogListener([this](const Platform::LogEntry& entry) { OnLog(entry); });
    }
    // Undoes what the constructor and StartGame hung on shared places, while all members still
    // exist. The listener goes first, so lines logged later in the teardown do not reach OnLog,
    // and the main proxy lets go of the main controller before that is destroyed.
    ~Season() {
        Platform::RemoveLogListener(logListener);
        app.mainProxy->SetMain(nullptr);
        Core::ServiceSettings::Reset();
        Platform::Clock::Reset();
    }

    // False when the game could not start or a level could not be won.
    bool Play() {
        if (!StartGame()) return false;
        // Both ends count: with 30 days and 2 wins a day there are 31 mornings and 62 levels to
        // win.
        for (int32_t day = 0; day <= options.days; ++day) {
            // The clock never goes back. The morning of day 1 is 118,800 s after the start of day
            // 0; if the levels of day 0 already took it to 120,000, it stays there.
            nowSeconds = std::max(nowSeconds, dayZero + day * secondsPerDay + morningSeconds);
            // Back in the game in the morning: the hotel view's routines first.
            RunChain(AppRoutinesContext::appStarted);
            for (int32_t win = 0; win < options.winsPerDay; ++win) {
                // WinNextLevel returns true only for a win, so this loop counts wins, however many
                // attempts each one took.
                if (!WinNextLevel()) return false;
            }
        }
        std::printf("season over: %d levels won, %d attempts lost, %d moments of the live events\n", wins, losses,
                    moments);
        return true;
    }

    void Moment(const std::string& what) {
        ++moments;
        std::printf("day %lld: %s\n", static_cast<long long>(Day()), what.c_str());
        // Flushed at once, so the lines told so far are out even when the run is stopped or ends
        // with an error.
        std::fflush(stdout);
    }
    Core::App& record() { return app; }
    GoldKitty::GoldKittyCtlImpl& kitty() { return *goldKitty; }
    // The season pass gets its views before the main controller exists; until then the answer is
    // no.
    bool onHotelView() const { return main && main->onHotelView; }
    bool buysKitty() const { return options.buyKitty; }

private:
    Model::Players::Player& player() { return *app.player(); }
    // Counts whole days since midnight UTC of day 0, not since nine o'clock: 90,000 s after it is
    // day 1, at one in the morning.
    int64_t Day() const { return (nowSeconds - dayZero) / secondsPerDay; }

    // A player who has come as far as the season pass asks: hotel 1 passed, hotel 2 at
    // its level 35; the season pass's and the wardrobe's start lessons counted as had.
    void PlacePlayer() {
        auto& hotels = player().progress.hotels;
        hotels.AdmUnlockHotel(startHotel);
        auto& first = hotels.Get(1);
        // Hotel 1 counts as passed when its level is beyond the one that opens the next hotel: 40
        // becomes 41. A value of zero or less gives no such level, and the hotel is left as it is.
        if (first.levelForNextHotel > 0) first.level = first.levelForNextHotel + 1;
        hotels.Get(startHotel).level = startLevel;
        hotels.currentHotelId = startHotel;
        player().tutorial.seasonPassStart = true;
        player().tutorial.wardrobeFirstSuit = true;
        player().tutorial.wardrobeAvatars = true;
    }

    // The game's start: the definitions loaded (or not), then the main controller, the
    // routine chain and the live events' controllers.
    bool StartGame() {
        // Raised before the loader starts, so that OnLog prints the module's very first lines too,
        // and lowered once the first load is over.
        startingUp = true;
        happenings->StartMetaLoader();
        startTask = happenings->RunStartTask(Platform::CompletedTask());
        // The reply comes on a worker thread: frames in real time until the first attempt is over.
        Platform::HeadlessPump pump(0.1f);
        auto first = happenings->firstMetaDownloadedOrSkipped();
        // Measured on the steady clock, since the game's clock stands still here: nothing moves
        // nowSeconds during the start.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!first.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            pump.Frames(1);
            // The pause leaves the worker thread real time to answer. At 5 ms a round the loop
            // makes at most 12,000 rounds before the deadline.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One more frame, so that work the end of the load left for the next frame is done while
        // the start's lines are still printed.
        pump.Frames(1);
        startingUp = false;
        // The loop also ends at the deadline, so completion has to be tested again.
        if (!first.IsCompleted()) {
            std::printf("the live events' first load did not end in 60 s\n");
            return false;
        }
        // An empty list is no failure: an offline run goes on and plays its levels without live
        // events.
        const auto usable = happenings->AdmGetAllEventMetas();
        if (usable.empty()) std::printf("the game starts without live events\n");
        else std::printf("the game starts with %zu live events\n", usable.size());

        // Comes before SetMain because it subscribes to the signals of the main proxy; installed
        // later, it would miss what is announced when the main controller is set.
        InstallSeasonPass();
        main = std::make_unique<SeasonMain>(app);
        app.mainProxy->SetMain(main.get());  // the season pass hears the ends of seasons from here on
        screens = std::make_shared<Core::AppModule::Routines::HeadlessRoutineScreens>(appProxy);
        app.routinesFlags = std::make_shared<Core::AppModule::Routines::RoutinesFlags>();
        chain = Core::AppModule::Routines::MakeAppRoutines(appProxy, app.routinesFlags, screens,
                                                           std::make_shared<Core::AppModule::Routines::NoLessons>());
        app.appRoutines = chain;
        goldKitty = std::make_shared<GoldKitty::GoldKittyCtlImpl>(
            appProxy, std::make_shared<Core::Commands::Happenings::CommandsHappeningRunner>(appProxy),
            std::make_shared<KittyViews>(*this));
        // The steps look the controllers up through this object at each run, not when they are
        // made.
        auto kittyStep = std::make_shared<RoutineStep>([this] { return goldKitty->RunRoutineUpdate(); });
        auto passStep = std::make_shared<RoutineStep>([this] { return seasonPass->RunRoutineUpdate(); });
        // The slots given as null or as an empty list have no controller in this run. The cascade
        // is not among them: InstallCascade adds it to the chain by a call of its own.
        chain->SetEventControllers(kittyStep, nullptr, passStep, nullptr, {});
        InstallCascade();
        return true;
    }

    // The cascade's popups and gift screen as the player answers them: looked at and
    // closed, the rewards claimed.
    void InstallCascade() {
        Cascade::CascadeGame game = Core::Commands::Happenings::MakeCascadeGame(appProxy);
        game.isLessonRunning = [] { return false; };
        // The original function is copied before the field is replaced, and the new one calls the
        // copy. Calling the field instead would end in the wrapper calling itself. The moment is
        // told before the reward is paid.
        auto grant = game.grantSlotReward;
        game.grantSlotReward = [this, grant](const Cascade::CascadeReward& reward) {
            Moment(fmt::format("cascade slot {0} pays {1}", reward.id, RewardsText(reward.rewards)));
            grant(reward);
        };
        // The game functions are moved in here, so the wrapper above has to be in place by now.
        // The views below use this pointer and are set only afterwards.
        cascade = std::make_shared<Cascade::CascadeCtlImpl>(appProxy, std::move(game));
        Cascade::CascadeViews views;
        views.hasHotelViewScreen = [this] { return onHotelView(); };
        // Points to a member of the season, so the bar stays valid for as long as the controller
        // does; the caller must not delete it.
        views.progressBar = [this]() -> Cascade::CascadeProgressBarView* { return &cascadeBar; };
        views.createStartPopup = [this](bool automatic) -> Cascade::CascadeViews::TaskPtr {
            Moment(fmt::format("cascade start popup ({0}): {1}", automatic ? "opens by itself" : "opened",
                               cascade->currentCascade() ? ToString(cascade->currentCascade()->type) : "-"));
            return nullptr;
        };
        views.createMainPopup = [this]() -> Cascade::CascadeViews::TaskPtr {
            // The slot number counts from 0 and is printed from 1, so slot 0 reads as "slot 1".
            // The paying line above prints the reward's id unchanged.
            Moment(fmt::format("cascade main popup: slot {0}", cascade->currentSlotId() + 1));
            return nullptr;
        };
        views.createGiftScreen = [this](std::vector<Model::Rewards::Reward> rewards, Model::Rewards::GiftSkin skin,
                                        std::function<void()> onClaim,
                                        std::function<void()> onEnd) -> Cascade::CascadeViews::TaskPtr {
            Moment(fmt::format("cascade gift screen ({0}): {1} rewards: {2}",
                               skin == Model::Rewards::GiftSkin::empty ? "no box" : "chest", rewards.size(),
                               RewardsText(rewards)));
            // Claim comes before end, as when a player takes the gift and then leaves the screen.
            // Both run before this function returns, and either may be empty.
            if (onClaim) onClaim();
            if (onEnd) onEnd();
            return nullptr;
        };
        cascade->SetViews(std::move(views));
        // The step passes levelWin in every chain, also on a morning or after a lost level,
        // whatever context the chain itself was started with.
        chain->SetCascadeCtl(cascade, std::make_shared<RoutineStep>([this] {
                                 return cascade->RunRoutineUpdate(AppRoutinesContext::levelWin);
                             }));
    }

    // The season pass's screens as the player sees them: each is looked at and closed;
    // the road's rewards are left on it, so the season's end hands them out.
    void InstallSeasonPass() {
        // The functions below find the controller through the seasonPass member when they are
        // called. They are made before it is set, so none that reads it may be called before
        // InstallSeasonPassCtl has returned.
        SeasonPass::SeasonPassViews views;
        views.hasHotelViewScreen = [this] { return onHotelView(); };
        views.updateIcon = [] {};
        views.setIconVisible = [](bool) {};
        views.playIconIncome = [] { return Platform::CompletedTask(); };
        views.enableRoutineInput = [] {};
        views.showScreen = [this](bool automatic) {
            Moment(fmt::format("season pass screen ({0}): level {1}, {2} tokens", automatic ? "opens by itself" : "opened",
                               seasonPass->realLevel(), seasonPass->realTokens()));
            // With no real screen to do so, the view itself marks the visit, after the moment has
            // been told.
            seasonPass->UpdateLastPopupState();
            return Platform::CompletedTask();
        };
        views.showStartScreen = [this](SeasonPass::StartScreenType type) {
            Moment(type == SeasonPass::StartScreenType::start ? "season start screen" : "season ends soon screen");
            return Platform::CompletedTask();
        };
        views.showDiscountPopup = [this](const std::string&) {
            // A product or a sale label may be absent; the line then shows "-" or "no label" in
            // its place.
            Moment(fmt::format("golden ticket discount: {0} {1}", seasonPass->GetProductId().value_or("-"),
                               seasonPass->GetCurrentSaleValue().value_or("no label")));
            return Platform::CompletedTask();
        };
        views.showDoubleWinPopup = [this](const std::string&) {
            Moment("double win: tokens count twice for two days");
            return Platform::CompletedTask();
        };
        views.showOfferScreen = [this](bool) {
            Moment("season pass offer screen");
            return Platform::CompletedTask();
        };
        views.showPurchaseDone = [] { return Platform::CompletedTask(); };
        views.showOverScreen = [this] {
            Moment("season over screen");
            return Platform::CompletedTask();
        };
        views.showGift = [this](std::vector<Model::Rewards::Reward> rewards, std::optional<std::string> titleKey,
                                std::function<void()> onClaimed) {
            Moment(fmt::format("gift screen{0}: {1} rewards: {2}", titleKey ? " \"" + *titleKey + "\"" : "", rewards.size(),
                               RewardsText(rewards)));
            // Claimed at once, within the call, after the rewards were printed; the task handed
            // back is already finished.
            if (onClaimed) onClaimed();
            return Platform::CompletedTask();
        };
        views.showHotelTooltip = [](Platform::Transform*, int32_t) {};
        SeasonPass::SeasonPassGame game;
        game.isTutorialBusy = [] { return false; };
        seasonPass = ::View::Popups::InstallSeasonPassCtl(appProxy, std::move(views), std::move(game));
        // Uses the same signals object that the main proxy got in the constructor, and so must run
        // before StartGame sets the main controller.
        seasonPass->ListenForMain(*signals);
    }

    // Sees every log entry of the program and keeps those of one module by their tag. Moment
    // prints to stdout without logging, so it cannot lead back here.
    void OnLog(const Platform::LogEntry& entry) {
        if (entry.tag != "HappeningModuleImpl") return;
        // The module's own lines while the game starts; then its activations.
        if (startingUp) {
            std::printf("log %s\n", entry.Line().c_str());
            return;
        }
        constexpr std::string_view activated = "Activated event ";
        // Searching backwards from position 0 can match only there, which makes this a test for
        // the beginning of the text. "Activated event X" is told as "activated X"; a line with the
        // words further in is ignored.
        if (entry.message.rfind(activated, 0) == 0) Moment("activated " + entry.message.substr(activated.size()));
    }

    // Runs frames until the task ends, 100,000 at most. An endless chain and an error inside the
    // task both leave as exceptions, which RunSeason turns into a message and exit code 1.
    void Pump(Platform::Task<void> task) {
        Platform::HeadlessPump pump(0.1f);
        pump.RunUntil([&] { return task.IsCompleted(); }, 100'000);
        // Completion is checked first; the error is asked for only from a task that has ended.
        if (!task.IsCompleted()) throw std::runtime_error("season: the routine chain did not end");
        if (task.IsFaulted()) std::rethrow_exception(task.Error());
    }

    // Back on the hotel view: the chain, then a periodic pass.
    void RunChain(AppRoutinesContext context) {
        main->onHotelView = true;
        Pump(chain->RunHotelViewRoutines(context));
        // Set again so that the periodic pass starts on the hotel view, whatever the routines
        // before it did with the flag.
        main->onHotelView = true;
        Pump(chain->HotelViewPeriodicallyUpdate());
        // Emptied after each chain, or the journal would grow through all the days of the run.
        screens->journal.clear();
    }

    // The current hotel's next level, played until it is won (each attempt followed by
    // the chain); false when it could not be planned or won in 30 attempts.
    bool WinNextLevel() {
        // Hotel and level are read anew at each call, as a win raises the level and the chain may
        // have moved the player to another hotel. Within the call they stay fixed, so every
        // attempt is at the same level.
        const int32_t hotelId = app.shortcuts->hotelId();
        const int32_t levelNum = app.shortcuts->playerHotel().level;
        // Reached when the player has run out of levels in the hotel; the run stops there and
        // counts as failed.
        if (!Model::Level::LevelMetas::Get(hotelId, levelNum)) {
            std::printf("day %lld: hotel %d has no level %d\n", static_cast<long long>(Day()), hotelId, levelNum);
            return false;
        }
        // The scene of the hotel the player plays in (the level is planned on the only one).
        if (sessionHotel != hotelId) {
            // The old session is destroyed before the new one is made; a plain assignment would
            // build the second scene while the first still stands. The field sessionHotel starts
            // at 0, so the first level always makes a session.
            session.reset();
            session = std::make_unique<Model::Game::LevelPlanningSession>(hotelId);
            sessionHotel = hotelId;
        }
        for (int attempt = 1; attempt <= 30; ++attempt) {
            // Read before the attempt, because a win changes the player's record during it and the
            // line below needs the difference.
            const int32_t tokensBefore = seasonPass->realTokens();
            // One generator serves all attempts of the run, so it is not seeded again for a retry.
            // The clock's field is handed in too; apart from the mornings, nothing else in this
            // class moves it.
            const AutoplayAttempt played = PlayAutoplayAttempt(app, hotelId, levelNum, Upgrades(hotelId, levelNum), seeds, nowSeconds);
            // A level without a plan ends the run at once and is not counted as a lost attempt.
            if (!played.prepared) {
                std::printf("day %lld: level %d-%d could not be planned\n", static_cast<long long>(Day()), hotelId, levelNum);
                return false;
            }
            std::string line = fmt::format("day {0}: level {1}-{2} {3} at attempt {4}", Day(), hotelId, levelNum,
                                           played.won ? "won" : "lost", attempt);
            // The running pass's totals read the player's record, already changed by the win.
            if (seasonPass->ah())
                line += fmt::format("; season pass {0:+} tokens, level {1}", seasonPass->realTokens() - tokensBefore,
                                    seasonPass->realLevel());
            if (goldKitty->ah()) line += fmt::format("; gold kitty {0}", goldKitty->currentScoreAmount());
            if (cascade->ah() && cascade->ah()->state && cascade->currentCascade()) {
                const auto& state = cascade->ah()->state->cascade;
                line += fmt::format("; cascade slot {0}, {1} saved, {2} collected", state.currentSlotId + 1,
                                    state.lastSavedTargetCount, state.lastCollectedTargetCount.value_or(0));
            }
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
            main->onHotelView = false;
            // Runs after a loss as well, and after the level's line is printed, so the moments it
            // causes appear below the level that led to them.
            RunChain(played.won ? AppRoutinesContext::levelWin : AppRoutinesContext::levelLose);
            if (played.won) {
                ++wins;
                return true;
            }
            ++losses;
        }
        std::printf("day %lld: level %d-%d not won in 30 attempts\n", static_cast<long long>(Day()), hotelId, levelNum);
        return false;
    }

    // The player's upgrades, each raised to the tier the level recommends: the plan
    // autoplay replays is made for those tiers.
    Model::Director::Upgrades::ActiveUpgrades Upgrades(int32_t hotelId, int32_t levelNum) {
        // Works on a copy of the player's list, so the record keeps its own tiers. A row at tier 1
        // with 2 recommended is played at 2, one at tier 3 stays at 3, and a recommended upgrade
        // the player's list lacks is not added.
        const Model::Director::Upgrades::ActiveUpgrades recommended(
            Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, levelNum));
        auto rows = player().progress.hotels.Get(hotelId).GetActiveUpgradeList();
        for (auto& row : rows) {
            if (!recommended.Has(row.id)) continue;
            const auto& wanted = recommended.Get(row.id);
            if (wanted.tier > row.tier) row = wanted;
        }
        return Model::Director::Upgrades::ActiveUpgrades(rows);
    }

    // Only a reference: the caller's options must live longer than the season, as they do in
    // RunSeason.
    const SeasonOptions& options;
    Core::Utils::Random seeds;
    int64_t dayZero = 0;
    int64_t nowSeconds = 0;
    // Declared before the proxy that takes its address and before the main controller that refers
    // to it, so it is made first and destroyed after both.
    Core::App app;
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
    std::shared_ptr<Core::AppModule::AppSignals> signals = std::make_shared<Core::AppModule::AppSignals>();
    std::shared_ptr<Core::AppModule::Happenings::HappeningModuleImpl> happenings;
    std::optional<Platform::Task<void>> startTask;
    std::unique_ptr<Model::Game::LevelPlanningSession> session;
    int32_t sessionHotel = 0;
    std::unique_ptr<SeasonMain> main;
    std::shared_ptr<Core::AppModule::Routines::HeadlessRoutineScreens> screens;
    std::shared_ptr<Core::AppModule::Routines::AppRoutinesImpl> chain;
    std::shared_ptr<SeasonPass::SeasonPassCtlImpl> seasonPass;
    std::shared_ptr<GoldKitty::GoldKittyCtlImpl> goldKitty;
    std::shared_ptr<Cascade::CascadeCtlImpl> cascade;
    // The bar only stores the reference here, which is allowed while the season is still being
    // made.
    CascadeBar cascadeBar{*this};
    int logListener = -1;
    bool startingUp = false;
    int wins = 0, losses = 0, moments = 0, kittiesBought = 0;

    // Gives the popup access to the private count of purchases, from which it makes its order ids.
    friend class KittyViews;
};

// Slot 0 with a count of 3 that ends at 0.5 is told as "cascade bar: slot 1 +3, at 50 %"; a filled
// slot gets ", filled" and no percentage.
Platform::Task<void> CascadeBar::PlaySliderAnimation(int32_t slot, float endSliderValue, int32_t count, bool filled) {
    season.Moment(fmt::format("cascade bar: slot {0} +{1}{2}", slot + 1, count,
                              filled ? ", filled" : fmt::format(", at {0:.0f} %", endSliderValue * 100)));
    return Platform::CompletedTask();
}

bool KittyViews::hotelViewExists() const { return season.onHotelView(); }

Platform::Task<void> KittyViews::ShowPopup(bool automatic) {
    auto& kitty = season.kitty();
    season.Moment(fmt::format("gold kitty popup ({0}): {1} of {2}, {3}", automatic ? "opens by itself" : "opened",
                              kitty.currentScoreAmount(), kitty.maxGoal(), ToString(kitty.state())));
    // Buys only when the run asks for it, the kitty is full and a product is on offer; otherwise
    // the popup is just looked at.
    if (season.buysKitty() && kitty.state() == GoldKitty::State::full && kitty.productId()) {
        // Kept before the purchase: the last line tells both this amount and the one the kitty
        // holds afterwards.
        const int32_t gems = kitty.currentScoreAmount();
        Core::AppModule::Purchasing::SimpleProduct bought;
        bought.inAppProductId = *kitty.productId();
        // The counter is raised first, so the orders are "season-kitty-1", "season-kitty-2" and so
        // on, and no two purchases of a run share an id.
        bought.orderId = fmt::format("season-kitty-{0}", ++season.kittiesBought);
        Core::Commands::Main::InAppPurchaseCommand purchase(bought);
        season.record().commands->ExecuteOrFail(purchase);
        // The controller brings its state up to date after the command has run and before the line
        // below reads the amount again.
        kitty.UpdateState();
        season.Moment(fmt::format("gold kitty bought: {0} gems, the kitty at {1}", gems, kitty.currentScoreAmount()));
    }
    return Platform::CompletedTask();
}

int RunSeason(const Args& args) {
    SeasonOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Options without a value are handled first, so that one of them may stand last in the
        // list without being asked for a value.
        if (arg == "--log" || arg == "--offline" || arg == "--buy-kitty") {
            (arg == "--log" ? options.log : arg == "--offline" ? options.offline : options.buyKitty) = true;
            continue;
        }
        if (i + 1 == args.size()) return UsageError("season: " + arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--server") {
            options.server = value;
        } else if (arg == "--days" || arg == "--wins" || arg == "--seed") {
            // Text that is no number gives the fallback 0, so "abc" and "0" are turned down by the
            // same test.
            const int32_t number = Core::Utils::ParseUtils::ParseIntSafe(value, 0);
            if (number < 1) return UsageError("season: " + arg + " is a number from 1");
            (arg == "--days" ? options.days : arg == "--wins" ? options.winsPerDay : options.seed) = number;
        } else {
            return UsageError("season: unknown option " + arg);
        }
    }
    // True in the two wrong cases: with neither option both sides are true, with both options both
    // are false. Exactly one of them makes the sides differ.
    if (options.server.empty() == !options.offline) return UsageError("season: give --server URL or --offline");

    Platform::SetConsoleLogEnabled(options.log);
    // Declared outside the try block, so the frame loop is reset on every way out, after the
    // season and its data folder are gone.
    struct EndWaits {
        ~EndWaits() { Platform::FrameLoop::Reset(); }
    } endWaits;
    try {
        Model::GameData::DesignTables::Init();
        // A new player with a data folder of its own: no cached definitions.
        ScratchDataFolder data("season");
        // The folder is in use before the season is made and, being declared first, is removed
        // only after the season has been destroyed.
        data.Use();
        Season season(options);
        return season.Play() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: season: %s\n", e.what());
        return 1;
    }
}

// The usage text repeats numbers kept elsewhere in this file: the defaults of SeasonOptions, the
// hotel and level at the start, the morning hour and the limit of 30 attempts. A change there has
// to be made here too.
const DevCommand::Registrar seasonRegistrar({
    "season",
    "play a player through the days of a live season with the routines between the levels",
    "usage: hotel-dev season --server URL | --offline [--days N] [--wins N] [--buy-kitty] [--seed S] [--log]\n"
    "\n"
    "A new player, placed where the season pass can start (hotel 1 passed, hotel 2 at level\n"
    "35, the season pass's start lesson counted as had), starts the game headless: the live\n"
    "events' definitions are downloaded from the game server URL (hotel-server with\n"
    "--happenings serves them at URL/static/events/happenings.json) into a data folder of\n"
    "its own, so there is no cached copy. Then, on a clock that starts at 09:00 UTC today\n"
    "(day 0) and moves by each level's time and a minute, the player comes back each\n"
    "morning of days 0 to N (30 by default) and wins N levels (2 by default) of the current\n"
    "hotel with autoplay, the routine chain running on the hotel view after each attempt\n"
    "and each morning, as in the game.\n"
    "\n"
    "Prints the live-event module's log lines while the game starts, then one line per\n"
    "level and one line per moment of the live events, in order, each with its day: the\n"
    "activations, the season's start screen, the golden-ticket discounts (product and\n"
    "label), the double wins, the offer, the season pass screen when it opens, the\n"
    "season-ends-soon screen, the end-of-season gift screens (five rewards each) and the\n"
    "season over screen; the gold kitty's popups. The player pays for nothing, looks at\n"
    "every screen and takes no reward from the season pass's road.\n"
    "--offline    no network: every request fails as without a connection.\n"
    "--buy-kitty  buys the gold kitty whenever its popup shows it full (the player is a\n"
    "             paying one from then on: the golden ticket's later discounts are a\n"
    "             paying player's).\n"
    "--seed S     the seed of the levels' plans (1 by default).\n"
    "--log        shows the game's log on stderr.\n"
    "Exit code: 0 when the days were played, 1 when a level could not be won in 30\n"
    "attempts or the game could not start, 2 for wrong arguments.",
    RunSeason,
});

}  // namespace
}  // namespace Dev
