// The start of a level: the play button, the lives check, the pre-level popup, the
// preparation, the clean-up of a previous level and the switch of screens and camera.
#include "shell/level/LevelFlow.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "common/Constants.h"
#include "common/LessonStartContext.h"
#include "common/TutorialModule.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/log/Log.h"
#include "level/runtime/guests/GuestSkinProvider.h"
#include "level/runtime/start/Level.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/time/Time.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/level/GameStartCommand.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/audio/Sounds.h"
#include "shell/AppFlags.h"
#include "shell/level/LevelFlowState.h"
#include "shell/level/TemplateLevelRoadUi.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/level/StartLevelPopup.h"

namespace Core::AppLifetime {
namespace {

// The value sits in a function-local static, so one seed serves the whole process and outlives
// each LevelFlow. It is empty until SetScriptedPlanSeed fills it.
std::optional<int32_t>& ScriptedPlanSeed() {
    static std::optional<int32_t> seed;
    return seed;
}

}  // namespace

// Takes effect at the next StartPlayerLevel, which reads the seed while filling its arguments.
// Custom levels ignore it and use the randomSeed of their own start.
void LevelFlow::SetScriptedPlanSeed(std::optional<int32_t> seed) { ScriptedPlanSeed() = seed; }

using Core::Commands::ShortcutsOf;
using Core::Managers::Audio::Sounds;
using Model::Director::Upgrades::ActiveUpgrades;
using Core::AppModule::Tutorial::LessonStartContext;
using Core::AppModule::Tutorial::LessonStartTriggerEvent;
using Model::Game::Game;

namespace {

const Core::Utils::Log& levelFlowLog() {
    static const Core::Utils::Log logger("LevelFlow");
    return logger;
}

// The longest PrepareGameForRestart waits for a previous level that is still starting.
constexpr float cleanUpSeconds = 3;
constexpr float cinematicPauseSeconds = 0.5f;

// The tutorial picks the camera; without one, the app's switch for the next level does.
bool UseCinematicCamera(const Core::App& app) {
    // A tutorial module that answers false still decides, and the flag is not read then. With
    // neither a module nor flags the answer is false.
    if (app.tutorialModule) return app.tutorialModule->useCinematicCamera();
    return app.appFlags && app.appFlags->useCinematicCameraForNextLevel;
}

// A lesson that starts on the trigger runs before the caller goes on.
void OfferLessonStart(Core::App& app, LessonStartTriggerEvent trigger,
                      std::shared_ptr<const LessonStartContext> ctx = nullptr) {
    // Without a tutorial module the trigger is simply dropped. The context stays null for triggers
    // that carry no boosters.
    if (app.tutorialModule) app.tutorialModule->TryStartTutorial(trigger, std::move(ctx));
}

}  // namespace

LevelFlow::LevelFlow(LevelFlowHost& owner) : LevelFlow(owner, std::make_unique<TemplateLevelRoadUi>()) {}

LevelFlow::LevelFlow(LevelFlowHost& owner, std::unique_ptr<LevelRoadUi> ui) : host(owner), state(std::make_unique<State>()) {
    state->ui = std::move(ui);
    // The ui must be in place first, because ShellLevelMain is given a reference to it. State also
    // declares ui before levelMain, so on destruction levelMain goes first and its reference never
    // dangles.
    state->levelMain = std::make_unique<ShellLevelMain>(*this, *state->ui, [this]() -> Core::Main& { return host.main(); });
}

LevelFlow::~LevelFlow() {
    // Cancelled before the level is torn down, so that callbacks and coroutines holding a token
    // see the end and return before they touch this object. State itself lives until the
    // destructor body is done.
    state->life.Cancel();
    DestroyGame();
}

Model::Game::Game* LevelFlow::game() const { return state->game.Get(); }
View::Screen::HotelGameScreen* LevelFlow::hotelGameScreen() const { return state->hotelGameScreen.Get(); }
Model::Game::LevelMain& LevelFlow::levelMain() const { return *state->levelMain; }

void LevelFlow::StartButtonClicked() {
    // A press while a UI task is active is ignored, so a repeated tap cannot queue a second popup
    // over the first.
    if (host.main().taskManager().GetActive()) return;
    CheckLives(
        [this]() {
            Core::App& app = host.main().app();
            // Below the threshold the level starts at once, with default boosters; at exactly the
            // threshold the popup is shown.
            if (ShortcutsOf(app).playerHotel().levelCond() < Core::Constants::startLevelCondPopupLevelCond) {
                StartOrShowError(StartCurrentLevelWithEvent(std::nullopt)).Forget();
                return;
            }
            // The handler has to catch its own errors: CheckLives calls it outside its try block
            // when the player has lives, and otherwise from the popup's finish event.
            try {
                ShowStartLevelPopup(View::Popups::StartLevelCause::playButton, nullptr, false);
            } catch (const std::exception& error) {
                levelFlowLog().error("The pre-level popup could not be shown", error);
                state->ui->ShowErrorPopup();
            }
        },
        nullptr);
}

void LevelFlow::CheckLives(std::function<void()> handler, std::function<void()> onFailed) {
    Core::App& app = host.main().app();
    // With a life at hand the handler runs synchronously, before CheckLives returns; otherwise it
    // runs later, or not at all.
    if (!ShortcutsOf(app).LivesContextNow().IsZeroLives()) {
        handler();
        return;
    }
    try {
        auto popup = state->ui->CreateNoLivesPopup(app);
        // The handler is moved into the callback, but onFailed is copied because the catch block
        // below may still need it. The lives are read again when the popup finishes, since the
        // player may have gained one while it was open.
        Core::UI::SubscribeOnce(popup->onFinish(), [&app, alive = state->life.Token(), handler = std::move(handler), onFailed]() {
            if (alive.IsCancellationRequested()) return;
            if (!ShortcutsOf(app).LivesContextNow().IsZeroLives()) handler();
            else if (onFailed) onFailed();  // closed without a life: no level starts
        });
        host.main().taskManager().Enqueue(popup);
    } catch (const std::exception& error) {
        levelFlowLog().error("The no-lives popup could not be shown", error);
        state->ui->ShowErrorPopup();
        if (onFailed) onFailed();
    }
}

// The popup comes back initialised and subscribed but not queued; ShowStartLevelPopup does the
// queueing. The callbacks that use this object test the token first, because the popup may outlive
// the road.
View::Popups::StartLevelPopup& LevelFlow::CreateStartLevelPopup(View::Popups::StartLevelCause cause,
                                                               std::function<void()> onCancel, bool openAfterLose) {
    Core::App& app = host.main().app();
    const auto& hotel = ShortcutsOf(app).playerHotel();
    const int32_t level = hotel.level;
    auto meta = Model::Level::LevelMetas::Get(hotel.id, level);
    auto& popup = state->ui->CreateStartLevelPopup(meta->hard());
    popup.Init(app, meta, level, cause, openAfterLose);
    const auto alive = state->life.Token();
    Platform::ObjectSubscriptions::Bind(popup, popup.onStartShowing.Subscribe([&app]() {
        OfferLessonStart(app, LessonStartTriggerEvent::levelStartPopupOpened);
    }));
    Platform::ObjectSubscriptions::Bind(popup, popup.onStartLevel.Subscribe([this, alive](Model::Game::ActiveBoosters boosters) {
        if (alive.IsCancellationRequested()) return;
        StartOrShowError(StartCurrentLevelWithEvent(boosters)).Forget();
    }));
    Platform::ObjectSubscriptions::Bind(popup, popup.onCancel.Subscribe([this, alive, onCancel = std::move(onCancel)]() {
        if (alive.IsCancellationRequested()) return;
        // A level is still held when the popup was opened over an ended one. It is then removed
        // and the hotel view rebuilt, without a win or the upgrades popup, before onCancel runs.
        // With no level held, only onCancel runs.
        if (state->game) DestroyGameAndExitToViewScreen(false, false, true, true).Forget();
        if (onCancel) onCancel();
    }));
    return popup;
}

void LevelFlow::ShowStartLevelPopup(View::Popups::StartLevelCause cause, std::function<void()> onCancel,
                                    bool openAfterLose) {
    auto& popup = CreateStartLevelPopup(cause, std::move(onCancel), openAfterLose);
    host.main().taskManager().Enqueue(popup.task());
}

Platform::Task<void> LevelFlow::StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters> chosen) {
    const Model::Game::ActiveBoosters boosters = chosen.value_or(Model::Game::ActiveBoosters{});
    Core::App& app = host.main().app();
    OfferLessonStart(app, LessonStartTriggerEvent::levelStart,
                     std::make_shared<const LessonStartContext>(LessonStartTriggerEvent::levelStart, boosters));
    // Read after the lesson was offered, so a switch-off made by that lesson already counts for
    // this start. The early return is a normal end: StartOrShowError answers true and shows no
    // error.
    if (app.appFlags && app.appFlags->disableLevelStart()) co_return;
    // levelNum stays empty here, which makes StartPlayerLevel take the hotel's current level.
    Core::PlayerLevelStart start;
    start.boosters = boosters;
    // Started apart from the wait: no temporary of the call lives across it.
    Platform::Task<void> starting = StartPlayerLevel(std::move(start));
    co_await starting;
}

Platform::Task<void> LevelFlow::StartPlayerLevel(Core::PlayerLevelStart start) {
    // The token is copied into the coroutine before the first wait. After a wait this object may
    // be gone, so the copy is tested and not state->life.
    const auto alive = state->life.Token();
    co_await PrepareGameForRestart();
    if (alive.IsCancellationRequested()) co_return;

    Core::App& app = host.main().app();
    const auto& hotel = ShortcutsOf(app).playerHotel();
    const int32_t hotelId = hotel.id;
    // With the hotel at level 12 and an empty start, both the level and its recommended upgrades
    // are those of 12. If recommendedUpgradesLevel is 10, level 12 is still played, but planned
    // with the recommendations for 10.
    const int32_t levelNum = start.levelNum.value_or(hotel.level);
    // The level runs with what the player bought; it is planned with what it recommends,
    // but only with what stands in the hotel: a station still on its way gets no orders.
    ActiveUpgrades active = hotel.GetActiveUpgrades();
    const ActiveUpgrades recommended = ActiveUpgrades(Model::GameData::Upgrades::GetRecommendUpgrades(
                                                          hotelId, start.recommendedUpgradesLevel.value_or(levelNum)))
                                           .LimitedTo(active);
    auto meta = Model::Level::LevelMetas::Get(hotelId, levelNum);

    Core::Commands::GameLevel::GameStartCommand command(*meta);
    // Runs before the new level object exists, so if it throws, state->game is still empty and
    // there is no half-made level to remove.
    app.commands->ExecuteOrFail(command);

    Game* level = Game::Create();
    // Stored before the preparation, so that DropUnpreparedGame, or StartOrShowError after a
    // throw, can find the object and destroy it.
    state->game = level;
    Model::Game::GameLevel::PrepareArgs args;
    args.main = state->levelMain.get();
    // Moved only now, because the recommended set above had to be limited by it first.
    args.activeUpgrades = std::move(active);
    args.recommendUpgrades = recommended;
    args.levelMeta = meta;
    args.levelNum = levelNum;
    args.randomSeed = ScriptedPlanSeed();
    args.guestSkinProvider =
        std::make_shared<Model::Game::Guest::GuestSkinProvider>(Model::Game::Guest::GuestPrefs::prefsByFeature());
    args.boosters = start.boosters;
    args.customScenario = start.customScenario;
    args.runningTutorId = start.runningTutorId;
    // A refused preparation ends the coroutine normally instead of throwing, so StartOrShowError
    // does not add a second error popup to the one already shown.
    if (!level->level.PrepareLevel(std::move(args))) {
        DropUnpreparedGame();
        co_return;
    }
    // Runs once the level is prepared but before its screen, the camera move and StartLevel.
    if (start.onGamePreparedToStart) start.onGamePreparedToStart();
    co_await StartPreparedLevel();
}

Platform::Task<void> LevelFlow::StartPlayerLevel2(Core::PlayerLevelStart start,
                                                  std::optional<Model::Level::CustomLevelStart> overrideStart) {
    // Copied out first, because start is moved away below while the lesson's id is still needed
    // after the wait.
    const std::optional<Core::AppModule::Tutorial::LessonId> lesson = start.runningTutorId;
    Platform::Task<void> starting;
    if (!overrideStart) {
        starting = StartPlayerLevel(std::move(start));
    } else {
        // The override supplies the level itself, its upgrades and its seed; boosters, scenario,
        // lesson id and callback are replaced by those of start.
        Model::Level::CustomLevelStart custom = *overrideStart;
        custom.boosters = start.boosters;
        custom.customScenario = start.customScenario;
        custom.runningTutorId = start.runningTutorId;
        custom.onGamePreparedToStart = start.onGamePreparedToStart;
        starting = StartCustomLevel(std::move(custom));
    }
    // Without a lesson nothing is caught here, and an error of the start reaches the caller.
    if (!lesson) {
        co_await starting;
        co_return;
    }
    const auto alive = state->life.Token();
    Platform::Task<bool> started = StartOrShowError(std::move(starting));
    if (co_await started) co_return;
    // The lesson's step that asked for the level runs out first (it may still switch
    // the input and the timer off), then the lesson stops as an interrupted one.
    try {
        co_await Platform::NextFrame(alive);
    } catch (const Platform::OperationCanceledError&) {
        co_return;  // the road went
    }
    auto* tutorial = host.main().app().tutorialModule.get();
    // The id is compared again because another lesson may have begun during the waited frame, and
    // that one must keep running.
    if (tutorial && tutorial->currentLessonId() == *lesson) tutorial->StopLesson();
}

void LevelFlow::ShowStartCustomLevelPopup(const Model::Level::CustomLevelStart& start) {
    // The popup only reports boosters, so the rest of the start is kept here until the player
    // presses start. A later call replaces it, and just one custom start is remembered at a time.
    state->customStart = start;
    Core::App& app = host.main().app();
    // A start without a level meta gets the normal template.
    auto& popup = state->ui->CreateStartLevelPopup(start.levelMeta && start.levelMeta->hard());
    popup.Init(app, start.levelMeta, -1, View::Popups::StartLevelCause::customLevel, false);
    Platform::ObjectSubscriptions::Bind(
        popup, popup.onStartLevel.Subscribe([this, alive = state->life.Token()](Model::Game::ActiveBoosters boosters) {
            if (alive.IsCancellationRequested() || !state->customStart) return;
            // Works on a copy, so the remembered start keeps its own boosters and a second press
            // begins from the same data.
            Model::Level::CustomLevelStart copy = *state->customStart;
            copy.boosters = boosters;
            StartOrShowError(StartCustomLevel(std::move(copy))).Forget();
        }));
    host.main().taskManager().Enqueue(popup.task());
}

// Follows the same steps as StartPlayerLevel, but takes the upgrades, meta, number and seed from
// the start as given. It neither reads the player's hotel nor runs GameStartCommand.
Platform::Task<void> LevelFlow::StartCustomLevel(Model::Level::CustomLevelStart start) {
    const auto alive = state->life.Token();
    co_await PrepareGameForRestart();
    if (alive.IsCancellationRequested()) co_return;

    Game* level = Game::Create();
    state->game = level;
    Model::Game::GameLevel::PrepareArgs args;
    args.main = state->levelMain.get();
    args.activeUpgrades = start.activeUpgrades;
    args.recommendUpgrades = start.recommendUpgrades;
    args.levelMeta = start.levelMeta;
    args.levelNum = start.levelNum;
    args.randomSeed = start.randomSeed;
    args.autoPlay = start.autoPlay;
    args.customLevel = true;
    args.guestSkinProvider = Model::Game::Guest::GuestSkinProvider::CreateWithFilter(
        Model::Game::Guest::GuestPrefs::prefsByFeature(), start.guestPrefs);
    args.boosters = start.boosters;
    args.customScenario = start.customScenario;
    args.runningTutorId = start.runningTutorId;
    args.admTweaks = start.admTweaks;
    if (!level->level.PrepareLevel(std::move(args))) {
        DropUnpreparedGame();
        co_return;
    }
    if (start.onGamePreparedToStart) start.onGamePreparedToStart();
    co_await StartPreparedLevel();
}

void LevelFlow::DropUnpreparedGame() {
    // Without a level object the scenario failure has already cleaned up and told the player.
    Game* level = state->game.Get();
    state->game = nullptr;
    if (!level) return;
    Platform::GameObject::Destroy(&level->gameObject());
    state->ui->ShowErrorPopup();
}

// Turns a throwing start into a false answer, with the screen put back in order. An example is a
// throw from the briefing strip: the hotel view was closed by then, so the level goes and the view
// is rebuilt. A throw from GameStartCommand on a first start finds the view still open, so only
// DestroyGame and onFailed run.
Platform::Task<bool> LevelFlow::StartOrShowError(Platform::Task<void> starting, std::function<void()> onFailed) {
    try {
        co_await starting;
        co_return true;
    } catch (const Platform::OperationCanceledError&) {
        throw;  // the road went
    } catch (const std::exception& error) {
        levelFlowLog().error("The level could not start", error);
    }
    // A start that had closed the hotel view for its level goes back to it as a
    // cancelled start does.
    if (!host.main().hasHotelViewScreen()) {
        DestroyGameAndExitToViewScreen(false, false, true, true).Forget();
    } else {
        DestroyGame();
        if (onFailed) onFailed();
    }
    state->ui->ShowErrorPopup();
    co_return false;
}

Platform::Task<void> LevelFlow::PrepareGameForRestart() {
    // Without a previous level there is nothing to wait for, and the new start goes straight on.
    if (!state->game) co_return;
    const auto alive = state->life.Token();
    if (!state->game->isGameOver()) {
        levelFlowLog().error("PrepareGameForRestart: Previous game is not over! Hard restart.");
        // An unfinished custom level is removed at once, without its destroy step. state->game is
        // empty afterwards, so the wait below ends on its first test.
        if (state->game->customLevel) {
            Game* level = state->game.Get();
            state->game = nullptr;
            Platform::GameObject::Destroy(&level->gameObject());
        }
    }
    // Called at time 20, the wait gives up at 23. timedOut is captured by reference, which holds
    // because it lives in this coroutine's frame for as long as the wait does.
    const double deadline = Platform::Time::time() + cleanUpSeconds;
    bool timedOut = false;
    Platform::Task<void> waiting = Platform::WaitUntil(
                                       [this, deadline, &timedOut]() {
                                           // Tested before the clock, so a level that stops
                                           // starting just at the deadline does not count as timed
                                           // out.
                                           if (!state->game || !state->game->isStarting()) return true;
                                           timedOut = Platform::Time::time() >= deadline;
                                           return timedOut;
                                       },
                                       alive)
                                       .AsTask();
    co_await waiting;
    // A timeout does not stop the restart: the player sees the error popup, then the old level is
    // destroyed below and the new start continues.
    if (timedOut) {
        levelFlowLog().error("PrepareGameForRestart: Game still not ended, exiting with error by timeout");
        state->ui->ShowErrorPopup();
    }
    if (state->game) {
        DestroyLevel();
        CloseHotelGameScreen();
    }
}

Platform::Task<void> LevelFlow::StartPreparedLevel() {
    const auto alive = state->life.Token();
    Core::Main& main = host.main();
    Core::App& app = main.app();
    // Remembers which level this run belongs to, for the comparison after the waits.
    const Platform::Ref<Game> level = state->game;

    // From here on the hotel view is gone. StartOrShowError tests exactly this to decide whether a
    // failure must rebuild it.
    host.CloseHotelViewScreen();
    auto& screen = state->ui->CreateHotelGameScreen(main, *level);
    state->hotelGameScreen = &screen;
    Sounds::SwitchMusic(Sounds::MusicTheme::levelTheme);
    if (app.appRoutines) app.appRoutines->StopPeriodicallyUpdate();

    const bool cinematic = UseCinematicCamera(app);
    // Started before the camera is awaited, so that the fade and the camera move run together.
    if (cinematic) state->ui->StartCinematicFadeIn(screen);
    co_await state->ui->SetCameraGameMode(main, true, cinematic);
    if (alive.IsCancellationRequested()) co_return;
    // Read from here, over the briefing's light frames, not in the tap's frame (which
    // also draws the zoom's first) nor in the zoom's, which draw the whole hotel at a
    // new size each.
    state->ui->ReadRoadTemplatesAhead();
    if (cinematic) {
        Platform::Task<void> pause = Platform::Delay(cinematicPauseSeconds, alive).AsTask();
        co_await pause;
    }
    // The screen is looked up again instead of using the earlier reference, since it may have been
    // closed during the waits; the briefing is then skipped.
    if (auto* shown = state->hotelGameScreen.Get()) co_await state->ui->ShowLevelBriefingStrip(*shown);
    if (alive.IsCancellationRequested()) co_return;
    // The level may have been left or replaced meanwhile.
    if (!level || state->game.Get() != level.Get()) co_return;
    level->level.StartLevel();
}

void LevelFlow::DestroyLevel() {
    Game* level = state->game.Get();
    // Cleared before the teardown, so code reached from the destroy step sees no current level,
    // and a second call does nothing.
    state->game = nullptr;
    if (!level) return;
    // The level's own destroy step needs its object, so it runs before the object is destroyed.
    level->level.DestroyLevel();
    Platform::GameObject::Destroy(&level->gameObject());
}

void LevelFlow::CloseHotelGameScreen() {
    auto* screen = state->hotelGameScreen.Get();
    // Forgotten before closing, as with the level, so a nested or repeated call finds no screen.
    state->hotelGameScreen = nullptr;
    if (screen) screen->Close();
}

// Both steps accept an empty state, so this may run at any stage of a start and more than once.
void LevelFlow::DestroyGame() {
    DestroyLevel();
    CloseHotelGameScreen();
}

}  // namespace Core::AppLifetime
