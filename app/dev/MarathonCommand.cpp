// hotel-dev marathon --server URL [--days N] [--wins N] [--server-gone-from-day D]: a new
// player through a marathon headless against the game server: qualification, the group
// the server assigns in a sync reply, the table climbing, the end of scoring, the check,
// the place reward and the league move, printing each phase and moment on its day.
#include <algorithm>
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
#include <nlohmann/json.hpp>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "common/MainProxy.h"
#include "common/ServiceSettings.h"
#include "common/TutorAppFlags.h"
#include "data/player/Player.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "data/tables/DesignTables.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "dev/AutoplayAttempt.h"
#include "dev/DevCommand.h"
#include "dev/ScratchDataFolder.h"
#include "events/HappeningModuleImpl.h"
#include "events/marathon/MarathonCtlImpl.h"
#include "foundation/core/Random.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/text/ParseUtils.h"
#include "level/runtime/scenario/LevelPlanningSession.h"
#include "platform/Log.h"
#include "platform/async/Waits.h"
#include "platform/http/WebRequest.h"
#include "platform/json/BoundedJson.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/happenings/CommandsHappeningRunner.h"
#include "progress/commands/level/LevelResults.h"
#include "progress/commands/main/HotelCommands.h"
#include "progress/commands/server/ServerCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "progress/sync/HttpClient.h"
#include "progress/sync/SyncProgressManager.h"
#include "progress/sync/SyncService.h"
#include "shell/AppFlags.h"
#include "shell/routines/AppRoutinesImpl.h"
#include "shell/routines/GameMarathonParts.h"
#include "shell/routines/HeadlessRoutineScreens.h"
#include "shell/routines/InstallAppRoutines.h"
#include "shell/routines/RoutineControllers.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/IdleMain.h"

namespace Dev {
namespace {

using Core::AppModule::Routines::AppRoutinesContext;
namespace Marathon = Core::AppModule::Happenings::Marathon;

constexpr int64_t secondsPerDay = 86'400;
// Visiting hours counted from midnight UTC: the morning at second 32,400 and the evening at 75,600
// of each day.
constexpr int64_t morningSeconds = 9 * 3'600;
constexpr int64_t eveningSeconds = 21 * 3'600;
// Where a marathon may start: hotel 1 at its level 22.
constexpr int32_t startLevel = 22;

// days is the number of the last day and not a count: 8 means days 0 to 8, nine in all. An empty
// serverGoneFromDay leaves the server in reach for the whole run, while 0 cuts it from the start.
struct MarathonOptions {
    std::string server;
    int32_t days = 8;
    int32_t winsPerDay = 3;
    int32_t seed = 1;
    std::optional<int32_t> serverGoneFromDay;
    bool log = false;
};

// The main screen the routines see in place of a drawn one. It keeps a reference to the run's app,
// so it must be gone before the app is.
class MarathonMain final : public ::View::Screen::IdleMain {
public:
    explicit MarathonMain(Core::App& app) : record(app) {}
    // Set from outside by the run, and read both by hasHotelViewScreen() here and by the
    // marathon's views.
    bool onHotelView = true;
    Core::App& app() const override { return record; }
    // The interface is const but hands out a queue that callers change, hence the cast. It is well
    // defined because the object itself is not created const.
    Core::UI::UITaskManager& taskManager() const override { return const_cast<Core::UI::UITaskManagerImpl&>(queue); }
    bool hasHotelViewScreen() const override { return onHotelView; }
    bool hasHotel() const override { return true; }
    // Levels are played by WinNextLevel, so a request to start one does nothing. The completed
    // task lets a routine that awaits it carry on.
    Platform::Task<void> StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters>) override {
        return Platform::CompletedTask();
    }
    // The move is carried out for real through the command, so the player's current hotel changes
    // and WinNextLevel goes on in the new one.
    Platform::Task<void> SwitchHotel(int32_t hotelId, Core::SwitchHotelContext) override {
        Core::Commands::Main::SetCurrentHotelCommand move(hotelId);
        record.commands->CheckAndExecute(move);
        return Platform::CompletedTask();
    }
    // The delay passes only while frames are pumped, in game time.
    Platform::Task<void> WaitForSecondsTask(float seconds) override { return Platform::Delay(seconds); }

private:
    Core::App& record;
    Core::UI::UITaskManagerImpl queue;
};

// Adapts a plain function to the controller type that the routine chain accepts. The context is
// dropped, so the step runs the same way for every cause.
class RoutineStep final : public Core::AppModule::Routines::Modules::EventRoutineCtl {
public:
    explicit RoutineStep(std::function<Platform::Task<void>()> step) : step(std::move(step)) {}
    Platform::Task<void> RunRoutineUpdate(AppRoutinesContext) override { return step(); }

private:
    std::function<Platform::Task<void>()> step;
};

// A level win lets the marathon's main popup open again.
class MarathonWins final : public Core::Commands::GameLevel::LevelWinRoutines {
public:
    explicit MarathonWins(std::function<void()> clear) : clear(std::move(clear)) {}
    // The wardrobe offer and the advert reel play no part in this run, so their hooks are left
    // empty.
    void MaybeStartWardrobeOffer() override {}
    void MaybeFirstStartAdvReel() override {}
    void ClearMarathonMainPopupShown() override { clear(); }

private:
    std::function<void()> clear;
};

// Joins the rewards with commas, each as its item and count, and gives "nothing" for an empty
// list.
std::string RewardsText(const std::vector<Model::Rewards::Reward>& rewards) {
    std::string text;
    for (const auto& reward : rewards) text += fmt::format("{0}{1} {2}", text.empty() ? "" : ", ", ToString(reward.itemId), reward.count);
    return text.empty() ? "nothing" : text;
}

// The switch has no default, so a compiler that checks enum switches can point out a new popup.
// The last return covers values outside the list.
const char* PopupName(Marathon::MarathonPopup popup) {
    switch (popup) {
        case Marathon::MarathonPopup::qualification: return "qualification popup";
        case Marathon::MarathonPopup::qualificationDone: return "qualification done popup";
        case Marathon::MarathonPopup::main: return "main popup";
        case Marathon::MarathonPopup::settingsProfile: return "settings popup on its profile tab";
    }
    return "popup";
}

const char* LeagueChangeName(Marathon::LeagueChangeType type) {
    switch (type) {
        case Marathon::LeagueChangeType::promotion: return "promotion";
        case Marathon::LeagueChangeType::demotion: return "demotion";
        case Marathon::LeagueChangeType::king: return "king";
    }
    return "change";
}

// Real-time frames of 0.1 s of game time until the condition holds or the time is up.
bool PumpUntil(const std::function<bool()>& done, double seconds) {
    // Each turn gives 0.1 s of game time for at least 2 ms of real time, so game time runs up to
    // 50 times faster: a 60 s limit can let up to 3,000 s of game time go by.
    Platform::HeadlessPump pump(0.1f);
    // The limit is real time, because replies from a server take real time however fast the frames
    // run. The steady clock is not touched by the run's own game clock.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the time, so one that already holds returns true without a
    // frame, and one met by the last frame still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        pump.Frames(1);
        // The pause gives network threads room to work and keeps the loop from filling a processor
        // core.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Owns one whole game for the length of the run. The constructor replaces the process-wide clock
// and service settings and listens to the log, Play walks through the days, and the destructor
// puts these back. Because they are process-wide, two runs must not exist at once.
class MarathonRun {
public:
    explicit MarathonRun(const MarathonOptions& options) : options(options), seeds(options.seed) {
        const int64_t realNow = std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch()).count();
        // Midnight UTC of the real today becomes day 0. The run starts at nine or at the real
        // time, whichever is later: begun at 03:00 it starts at 09:00, begun at 15:00 it stays at
        // 15:00.
        dayZero = realNow - realNow % secondsPerDay;
        nowSeconds = std::max(realNow, dayZero + morningSeconds);
        // The function reads nowSeconds at every call, so raising that one field moves the whole
        // game's clock. It holds a pointer to this run, which is why the destructor has to reset
        // the clock.
        Platform::Clock::SetUtcNow([this] { return nowSeconds * 1000; });
        Core::Utils::ServerTime::RunOnStart();
        Core::ServiceSettings settings = Core::ServiceSettings::Current();
        // Static content is read from the same server. The other settings keep their current
        // values, as the change is made on a copy.
        settings.staticContentHost = options.server + "/static";
        Core::ServiceSettings::Set(std::move(settings));
        // There is no main screen yet. StartGame sets it once the live events have loaded.
        app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(nullptr);
        app.appFlags = std::make_shared<Core::AppModule::AppFlags>(std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>());
        app.shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(appProxy, app.playerProxy);
        // The run learns of the marathon's phases by reading the log, and the number kept here is
        // needed to stop listening.
        logListener = Platform::AddLogListener([this](const Platform::LogEntry& entry) { OnLog(entry); });
    }
    ~MarathonRun() {
        // The listener goes first, since it writes to members that are about to be destroyed.
        Platform::RemoveLogListener(logListener);
        // main is declared after app and is destroyed before it, so the proxy inside the app must
        // let go of the screen now.
        if (app.mainProxy) app.mainProxy->SetMain(nullptr);
        Core::ServiceSettings::Reset();
        Platform::Clock::Reset();
    }

    // Each day has a morning visit, its wins and an evening visit. False means that the setup
    // failed or a level was not won, and the remaining days are then not played.
    bool Play() {
        if (!LoadPlayer() || !StartGame()) return false;
        for (int32_t day = 0; day <= options.days; ++day) {
            // Taking the larger value keeps time from running backwards: a run begun at 15:00
            // keeps that hour on day 0, while day 2 begins at its own nine o'clock.
            nowSeconds = std::max(nowSeconds, dayZero + day * secondsPerDay + morningSeconds);
            // The cut is made once, on its exact day. On later days MoveServerClock returns at
            // once because serverGone stays set.
            if (options.serverGoneFromDay && day == *options.serverGoneFromDay) CutServer();
            else MoveServerClock();
            RunChain(AppRoutinesContext::appStarted);
            Settle();
            // finished comes from the log as soon as the competition ends, but the run goes on
            // until the marathon is inactive too, so the routines that follow the end still get
            // their visits.
            if (marathon->state() == Marathon::State::inactive && day > 0 && finished) break;
            // Once the competition is finished no more levels are played, even in the middle of a
            // day, though the evening visit still takes place.
            for (int32_t win = 0; win < options.winsPerDay && !finished; ++win) {
                if (!WinNextLevel()) return false;
            }
            // Back in the evening for a look at the hotel view.
            nowSeconds = std::max(nowSeconds, dayZero + day * secondsPerDay + eveningSeconds);
            if (!serverGone) MoveServerClock();
            RunChain(AppRoutinesContext::appStarted);
            Settle();
            RunChain(AppRoutinesContext::periodicallyUpdate);
        }
        PrintEnd();
        return true;
    }

    void Moment(const std::string& what) {
        std::printf("day %lld: %s\n", static_cast<long long>(Day()), what.c_str());
        // Flushed line by line, so that the moments appear as they happen even when the output
        // goes to a pipe or a file.
        std::fflush(stdout);
    }

private:
    Model::Players::Player& player() { return *app.player(); }
    // Whole days since the midnight of day 0: the evening of day 1 is 86,400 + 75,600 = 162,000
    // seconds, which divides to 1.
    int64_t Day() const { return (nowSeconds - dayZero) / secondsPerDay; }

    // A new player of the game server, as the game's start loads one.
    bool LoadPlayer() {
        service = std::make_shared<Core::Managers::Network::SyncService>(std::make_shared<Core::Managers::Network::HttpClient>(3));
        service->Init(options.server);
        manager = Core::Managers::SyncProgressManager::Init(service);
        manager->SetServerCommands(std::make_shared<Core::Commands::ServerCommands>(appProxy));
        auto load = manager->InitialLoadPlayer();
        // The order of the two tests matters: the task is asked about a fault only once it has
        // completed, and GetResult below is reached only by a task that completed without one.
        if (!PumpUntil([&] { return load.IsCompleted(); }, 60) || load.IsFaulted()) {
            std::printf("the player could not be loaded from %s\n", options.server.c_str());
            return false;
        }
        auto outcome = load.GetResult();
        // The left side carries an error. A right side without a player is the other way to fail
        // and is reported as an update being asked for.
        if (outcome.isLeft || !outcome.right.player) {
            std::printf("the player could not be loaded: %s\n", outcome.isLeft ? outcome.left.message.c_str() : "update asked");
            return false;
        }
        // The player and the commands module are put in place before the reply's payload is
        // processed, so anything it asks for finds both.
        app.playerProxy->SetPlayer(outcome.right.player);
        app.commands = std::make_shared<Core::Commands::CommandsModule>(appProxy);
        manager->ProcessResponsePayload(outcome.right.data.responsePayloadDto);
        auto& hotel = player().progress.hotels.Get(1);
        // The level is written straight into the player's progress, without playing the levels
        // before it.
        hotel.level = startLevel;
        std::printf("new player %s at hotel 1 level %d\n", player().userId.value_or("?").c_str(), startLevel);
        return true;
    }

    // Builds the game in the order its parts need one another: the live events and their first
    // load, the main screen, the routine chain, and last the marathon controller, which is then
    // hooked into the chain.
    bool StartGame() {
        auto runner = std::make_shared<Core::Commands::Happenings::CommandsHappeningRunner>(appProxy);
        happenings = std::make_shared<Core::AppModule::Happenings::HappeningModuleImpl>(appProxy, runner,
                                                                                         Core::AppModule::Happenings::HappeningModuleImpl::Fetch());
        app.happeningModule = happenings;
        happenings->StartMetaLoader();
        // Kept in a member so that the task lives on after this method. Only the first load is
        // waited for below, and the rest of the task may continue while later frames are pumped.
        startTask = happenings->RunStartTask(Platform::CompletedTask());
        auto first = happenings->firstMetaDownloadedOrSkipped();
        if (!PumpUntil([&] { return first.IsCompleted(); }, 60)) {
            std::printf("the live events' first load did not end in 60 s\n");
            return false;
        }
        std::printf("the game starts with %zu live events\n", happenings->AdmGetAllEventMetas().size());
        main = std::make_unique<MarathonMain>(app);
        app.mainProxy->SetMain(main.get());
        screens = std::make_shared<Core::AppModule::Routines::HeadlessRoutineScreens>(appProxy);
        app.routinesFlags = std::make_shared<Core::AppModule::Routines::RoutinesFlags>();
        chain = Core::AppModule::Routines::MakeAppRoutines(appProxy, app.routinesFlags, screens,
                                                           std::make_shared<Core::AppModule::Routines::NoLessons>());
        app.appRoutines = chain;
        marathon = std::make_shared<Marathon::MarathonCtlImpl>(appProxy, Core::AppModule::Routines::MakeGameMarathonParts(appProxy),
                                                               Views());
        // After a win the flag is cleared, so the next pass of the chain may open the main popup
        // again, and with it the table is printed.
        app.levelWinRoutines = std::make_shared<MarathonWins>([this] { marathon->SetMainPopupShown(false); });
        // The chain calls the wrapped step, and the step calls the controller. marathon is looked
        // up at each call through this run.
        chain->SetMarathonController(std::make_shared<RoutineStep>([this] { return marathon->RunRoutineUpdate(); }), {});
        return true;
    }

    // The popups and screens as a player meets them: each looked at; the gifts claimed.
    Marathon::MarathonViews Views() {
        // Every view answers at once. Those that would only draw do nothing, and those that return
        // a task return a completed one, so that no routine waits for a player who is not there.
        Marathon::MarathonViews views;
        views.hasHotelViewScreen = [this] { return main && main->onHotelView; };
        views.updateIcons = [] {};
        views.playIconProgressAnim = [] { return Platform::CompletedTask(); };
        views.hideIconGiftBox = [] {};
        views.showHotelTooltip = [](Platform::Transform*, int32_t) {};
        views.enableInput = [] {};
        // This lambda is a coroutine: its capture lives in the lambda object and not in the
        // coroutine's own frame. The stored views must therefore outlive a popup task that is
        // still waiting. The choice is a parameter by value and is kept in the frame.
        views.openPopup = [this](Marathon::PopupChoice choice) -> Platform::Task<bool> {
            // Prints the score against the goal, as in "smiles 12 of 30". Any target other than
            // smiles, an absent one included, is written as likes.
            Moment(fmt::format("{0}{1}: {2} {3} of {4}", PopupName(choice.popup), choice.isAutoOpen ? " (opens by itself)" : "",
                               marathon->maybeTarget() == Model::Happenings::MarathonTarget::smiles ? "smiles" : "likes",
                               marathon->realScore(), marathon->minGoal()));
            // Looking at the main popup also grants the personal goals still pending, and the
            // popup counts as closed only when that has ended.
            if (choice.popup == Marathon::MarathonPopup::main) {
                PrintTable();
                auto goals = marathon->GrantPendingPersonalGoals();
                co_await goals;
            }
            co_return choice.popup == Marathon::MarathonPopup::qualificationDone;
        };
        views.showGift = [this](Marathon::MarathonGift gift) -> Platform::Task<void> {
            Moment(fmt::format("gift screen \"{0}\": {1}", gift.textKey, RewardsText(gift.rewards)));
            // The claim is optional, and a gift without one is still printed and counted.
            if (gift.onClaim) gift.onClaim();
            ++gifts;
            co_return;
        };
        views.openLeagueChangePopup = [this](int32_t leagueNum, Marathon::LeagueChangeType type) -> Platform::Task<void> {
            Moment(fmt::format("league change popup: {0}, league {1}", LeagueChangeName(type), leagueNum));
            co_return;
        };
        return views;
    }

    // Turns log lines into moments. It depends on the exact wording used by the classes that write
    // them: if the start of a "FinishCompetition" message changed, finished would stay false and
    // the run would play on to its last day.
    void OnLog(const Platform::LogEntry& entry) {
        if (entry.tag == "MarathonCtlImpl") {
            constexpr std::string_view switched = "Switched state ";
            // rfind with position 0 matches only at the start of the text. "Switched state active"
            // is printed as "phase active".
            if (entry.message.rfind(switched, 0) == 0) Moment("phase " + entry.message.substr(switched.size()));
            else if (entry.message.rfind("FinishCompetition", 0) == 0) {
                Moment(entry.message);
                finished = true;
            } else if (entry.message.rfind("LoadTableData: SyncToGetGroup", 0) == 0) {
                Moment("asks the server for a group");
            }
            // The controller's own lines stop here, so --log does not repeat them.
            return;
        }
        if (entry.tag == "MarathonRewardValidatorService" || entry.tag == "MarathonServiceImpl") {
            // Any line with "failed" in it counts as a failure. The first on a day is told and
            // later ones that day are dropped altogether. The stored day starts at -1, so a
            // failure on day 0 is told too.
            const bool failure = entry.message.find("failed") != std::string::npos;
            // A failing table is tried at every pass: told once a day.
            if (failure && failureToldOnDay == Day()) return;
            if (failure) failureToldOnDay = Day();
            if (failure || entry.message.find("Reset") != std::string::npos || entry.message.find("cooldown") != std::string::npos)
                Moment(entry.message);
        }
        if (options.log) std::fprintf(stderr, "%s\n", entry.Line().c_str());
    }

    // The server's clock brought to the run's day (a server without --dev-clock keeps
    // its own), then a check takes it and the server's orders.
    void MoveServerClock() {
        if (serverGone) return;
        // The server's time first (a move by 0), then the move to the run's time.
        const auto serverMillis = AdvanceServerClock(0);
        // The server is only moved forward, and by whole seconds: if it stands 2,500 ms behind, it
        // is moved by 2 s and stays half a second short. A server already ahead is left alone.
        if (serverMillis && *serverMillis < nowSeconds * 1000) AdvanceServerClock((nowSeconds * 1000 - *serverMillis) / 1000);
        // The run goes on with the server's own time, and this is said only once.
        if (!serverMillis && !clockWarned) {
            Moment("the server's clock cannot be moved (start hotel-server with --dev-clock)");
            clockWarned = true;
        }
        // The check gets up to 30 s to end. Its result is not looked at, so a failed check does
        // not stop the day.
        auto check = manager->Check();
        PumpUntil([&] { return check.IsCompleted(); }, 30);
    }

    // The server's time after the move; none when the server does not move its clock.
    std::optional<int64_t> AdvanceServerClock(int64_t seconds) {
        Platform::WebRequestData request;
        request.url = options.server + "/api/v1/dev/clock";
        request.method = "POST";
        request.body = nlohmann::json{{"advanceSeconds", seconds}}.dump();
        request.headers.emplace_back("Content-Type", "application/json");
        auto reply = Platform::WebRequest::Send(std::move(request));
        // A timeout, a failed request and a status other than 200 all give the same empty answer.
        // The completion test has to come first, because the result exists only after it.
        if (!PumpUntil([&] { return reply.IsCompleted(); }, 20) || reply.IsFaulted() || reply.GetResult().status != 200)
            return std::nullopt;
        // Text that is not JSON gives a discarded value instead of an exception, and the object
        // test turns it away. The move is sent in seconds, but the time that comes back is in
        // milliseconds.
        const auto json = Platform::ParseBoundedJsonOrDiscarded(reply.GetResult().body);
        if (!json.is_object() || !json.contains("time") || !json["time"].is_number_integer()) return std::nullopt;
        return json["time"].get<int64_t>();
    }

    // From now on the server is out of reach: every call is refused at the door.
    void CutServer() {
        // The flag is set before the service is pointed elsewhere. The sync manager shares this
        // service object, so its calls lose the server as well.
        serverGone = true;
        service->Init("http://127.0.0.1:1");
        Moment("the game server is out of reach from now on");
    }

    // The detached table requests and the sync's upload given time to answer.
    void Settle() {
        // Waits at least 300 ms and at most 20 s. Running out of time is not an error here: the
        // caller simply goes on.
        const auto start = std::chrono::steady_clock::now();
        PumpUntil([&] {
            // Three things are waited for: the final reward, the reward validator and the upload.
            // Once the server is gone the upload no longer counts, since one that stayed busy
            // would use up the full 20 s each time.
            const bool waiting = marathon->finalRewardState().state == Marathon::ScoreState::requesting ||
                                 marathon->rewardValidator().rewardValidatorState() ==
                                     Marathon::Service::MarathonRewardValidatorService::State::requesting ||
                                 (manager->uploadBusy() && !serverGone);
            // The least wait gives a request that has only just been started the time to show as
            // busy before everything is taken to be idle.
            return !waiting && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(300);
        }, 20);
    }

    // Unlike PumpUntil, this throws when the task fails or is not done after 60 s of real time.
    // RunMarathon catches it and ends with exit code 1.
    void Pump(Platform::Task<void> task) {
        Platform::HeadlessPump pump(0.1f);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            pump.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!task.IsCompleted()) throw std::runtime_error("marathon: the routine chain did not end");
        if (task.IsFaulted()) std::rethrow_exception(task.Error());
    }

    // The hotel view's chain, then its periodic passes while the server answers.
    void RunChain(AppRoutinesContext context) {
        // The routines belong to the hotel view, so the view is marked as shown before they run.
        main->onHotelView = true;
        Pump(chain->RunHotelViewRoutines(context));
        // What one pass asks the server for can be used only by a later one, so there are several
        // passes, each after a wait for open requests.
        for (int pass = 0; pass < 3; ++pass) {
            Settle();
            Pump(chain->HotelViewPeriodicallyUpdate());
        }
        // The journal of shown screens is not read in this run, and clearing it keeps it from
        // growing day after day.
        screens->journal.clear();
    }

    // Plays the player's current level until it is won, at most 30 times. False ends the whole
    // run: the level does not exist, could not be planned or was never won.
    bool WinNextLevel() {
        // Hotel and level are read afresh at each call, because wins and routines may have moved
        // the player on.
        const int32_t hotelId = app.shortcuts->hotelId();
        const int32_t levelNum = app.shortcuts->playerHotel().level;
        if (!Model::Level::LevelMetas::Get(hotelId, levelNum)) {
            Moment(fmt::format("hotel {0} has no level {1}", hotelId, levelNum));
            return false;
        }
        if (sessionHotel != hotelId) {
            // The old session is dropped before the new one is made. Assigning alone would build
            // the second while the first still existed.
            session.reset();
            session = std::make_unique<Model::Game::LevelPlanningSession>(hotelId);
            sessionHotel = hotelId;
        }
        for (int attempt = 1; attempt <= 30; ++attempt) {
            // Taken before the attempt so that the line can show the change: 40 before and 52
            // after prints "+12 to 52".
            const int32_t before = marathon->realScore();
            const AutoplayAttempt played = PlayAutoplayAttempt(app, hotelId, levelNum, Upgrades(hotelId, levelNum), seeds, nowSeconds);
            if (!played.prepared) {
                Moment(fmt::format("level {0}-{1} could not be planned", hotelId, levelNum));
                return false;
            }
            std::string line = fmt::format("level {0}-{1} {2}", hotelId, levelNum, played.won ? "won" : "lost");
            if (marathon->activeMarathon())
                line += fmt::format("; marathon {0:+} to {1}", marathon->realScore() - before, marathon->realScore());
            Moment(line);
            main->onHotelView = false;
            // A lost level goes through the chain as well, with its own cause, before the next
            // attempt.
            RunChain(played.won ? AppRoutinesContext::levelWin : AppRoutinesContext::levelLose);
            // Read after the chain has run, so that the place takes in whatever the routines did
            // to the table.
            if (marathon->state() == Marathon::State::active && marathon->realPlace() > 0)
                Moment(fmt::format("place {0} of {1}", marathon->realPlace(), marathon->table().RowCount()));
            if (played.won) return true;
        }
        Moment(fmt::format("level {0}-{1} not won in 30 attempts", hotelId, levelNum));
        return false;
    }

    // Gives each upgrade the better of two tiers, the player's own and the recommended one: own 1
    // and recommended 3 give 3, own 4 and recommended 3 stay at 4. An upgrade that is recommended
    // but absent from the player's list is not added.
    Model::Director::Upgrades::ActiveUpgrades Upgrades(int32_t hotelId, int32_t levelNum) {
        const Model::Director::Upgrades::ActiveUpgrades recommended(
            Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, levelNum));
        // The list is a copy, so the raised tiers serve the attempt and are not written back to
        // the player.
        auto rows = player().progress.hotels.Get(hotelId).GetActiveUpgradeList();
        for (auto& row : rows) {
            if (!recommended.Has(row.id)) continue;
            const auto& wanted = recommended.Get(row.id);
            if (wanted.tier > row.tier) row = wanted;
        }
        return Model::Director::Upgrades::ActiveUpgrades(rows);
    }

    void PrintTable() {
        auto& table = marathon->table();
        // Without rows there is no table to show yet, and nothing is printed.
        if (table.RowCount() == 0) return;
        // In place order (the table draws the own row where it stood before).
        auto rows = table.Rows();
        const std::string me = player().userId.value_or("");
        // Sorts a copy and leaves the controller's own rows in their order. The comparison is the
        // table's own and is also given the player's id.
        std::sort(rows.begin(), rows.end(), [&me](const auto& x, const auto& y) { return Marathon::MarathonTable::Before(x, y, me); });
        std::string top;
        // Shows the first three rows, or fewer when the table is smaller.
        for (int32_t i = 0; i < std::min(3, table.RowCount()); ++i) {
            const auto& row = rows[static_cast<size_t>(i)];
            top += fmt::format("{0}{1}. {2} {3}{4}", top.empty() ? "" : ", ", i + 1, row.nick, row.score, row.cheater ? " (cheater)" : "");
        }
        Moment(fmt::format("table of {0}: {1}; own place {2}", table.RowCount(), top, marathon->realPlace()));
    }

    // The leagues come from the player's lasting records, so they can be printed after the
    // marathon itself is over.
    void PrintEnd() {
        std::string leagues;
        for (const auto& persistent : player().marathons.persistent)
            leagues += fmt::format("{0}kind {1} league {2}{3}", leagues.empty() ? "" : ", ", persistent.kind, persistent.leagueNum,
                                   persistent.isKing ? " king" : "");
        std::printf("marathon over: %d gift screens; %s\n", gifts, leagues.empty() ? "no league record" : leagues.c_str());
    }

    // Only a reference: the options must outlive the run, as the local in RunMarathon does.
    const MarathonOptions& options;
    // One generator, started from --seed, serves every attempt of the run.
    Core::Utils::Random seeds;
    int64_t dayZero = 0;
    int64_t nowSeconds = 0;
    // Declared before all the members that work on it, so that it is destroyed after them. The
    // proxy on the next line holds a plain pointer to it.
    Core::App app;
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
    std::shared_ptr<Core::Managers::Network::SyncService> service;
    std::shared_ptr<Core::Managers::SyncProgressManager> manager;
    std::shared_ptr<Core::AppModule::Happenings::HappeningModuleImpl> happenings;
    std::optional<Platform::Task<void>> startTask;
    std::unique_ptr<Model::Game::LevelPlanningSession> session;
    // 0 until the first session is made, so the first level played creates one.
    int32_t sessionHotel = 0;
    std::unique_ptr<MarathonMain> main;
    std::shared_ptr<Core::AppModule::Routines::HeadlessRoutineScreens> screens;
    std::shared_ptr<Core::AppModule::Routines::AppRoutinesImpl> chain;
    std::shared_ptr<Marathon::MarathonCtlImpl> marathon;
    int logListener = -1;
    int gifts = 0;
    int64_t failureToldOnDay = -1;
    // Set only by the log listener, when the controller reports the end of the competition.
    bool finished = false;
    bool serverGone = false;
    bool clockWarned = false;
};

int RunMarathon(const Args& args) {
    MarathonOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The one option without a value, so it is handled before the test that a value follows.
        if (arg == "--log") {
            options.log = true;
            continue;
        }
        if (i + 1 == args.size()) return UsageError("marathon: " + arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--server") {
            options.server = value;
        } else if (arg == "--days" || arg == "--wins" || arg == "--seed" || arg == "--server-gone-from-day") {
            // Text that is not a number becomes -1 and is refused together with negative numbers.
            // 0 is accepted only for --server-gone-from-day, where it means the first day.
            const int32_t number = Core::Utils::ParseUtils::ParseIntSafe(value, -1);
            if (number < 0 || (number < 1 && arg != "--server-gone-from-day")) return UsageError("marathon: " + arg + " is a number");
            if (arg == "--days") options.days = number;
            else if (arg == "--wins") options.winsPerDay = number;
            else if (arg == "--seed") options.seed = number;
            else options.serverGoneFromDay = number;
        } else {
            return UsageError("marathon: unknown option " + arg);
        }
    }
    if (options.server.empty()) return UsageError("marathon: give --server URL");
    // Keeps the printed moments free of log lines. With --log the run's own listener writes them
    // to stderr instead.
    Platform::SetConsoleLogEnabled(false);
    // Declared outside the try block, so its destructor runs after the run and its data folder are
    // gone, on every way out. Waits still open in the frame loop are dropped only then.
    struct EndWaits {
        ~EndWaits() { Platform::FrameLoop::Reset(); }
    } endWaits;
    try {
        Model::GameData::DesignTables::Init();
        // The folder is declared before the run and put to use before the run is made, so the run
        // starts in it and is destroyed while it still exists.
        ScratchDataFolder data("marathon");
        data.Use();
        MarathonRun run(options);
        return run.Play() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: marathon: %s\n", e.what());
        return 1;
    }
}

// Registered at program start like the other commands. The usage text repeats the defaults of
// MarathonOptions, so the two change together.
const DevCommand::Registrar marathonRegistrar({
    "marathon",
    "play a new player through a marathon against the game server, printing each phase",
    "usage: hotel-dev marathon --server URL [--days N] [--wins N] [--seed S] [--server-gone-from-day D] [--log]\n"
    "\n"
    "A new player of the game server URL (hotel-server with --happenings serving the\n"
    "game's live events, and --dev-clock so that the run can move its clock a day at a\n"
    "time), placed at hotel 1 level 22 where a marathon may start, plays days 0 to N (8 by\n"
    "default): each morning the server's clock is brought to the day, the hotel view's\n"
    "routine chain runs with the game's marathon controller over headless popups (each\n"
    "looked at, every gift claimed), and N levels (3 by default) are won with autoplay.\n"
    "Prints the phases of the marathon (qualification, noGroup, active, rewarding,\n"
    "finished), the popups, the gift screens with their rewards, the table with the\n"
    "player's place after each win, the league change and the league at the end.\n"
    "--server-gone-from-day D  from day D on no call reaches the server (as if it had\n"
    "                          stopped): the marathon keeps its table and pays nothing.\n"
    "Exit code: 0 when the days were played, 1 when the player could not be loaded or a\n"
    "level not won, 2 for wrong arguments.",
    RunMarathon,
});

}  // namespace
}  // namespace Dev
