// The end of a level: the win with its screen, the loss with its notice, second
// chance, game-over animation and lose popup, leaving a level, a scenario that cannot
// be built, and the common return to the hotel view.
#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

#include "common/App.h"
#include "level/runtime/analytics/Stat.h"
#include "level/runtime/start/Level.h"
#include "shell/routines/RoutinesFlags.h"
#include "common/TutorialModule.h"
#include "common/AppRoutines.h"
#include "common/Constants.h"
#include "common/TutorialIds.h"
#include "data/player/hotels/PlayerHotel.h"
#include "foundation/core/log/Log.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/LevelCommandRunner.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/audio/Sounds.h"
#include "scene/hotels/HotelObj.h"
#include "shell/AppFlags.h"
#include "shell/level/LevelFlowState.h"
#include "shell/level/LevelRoadTriggers.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/level/LevelPopupHooks.h"

namespace Core::AppLifetime {

using Core::Commands::ShortcutsOf;
using Core::Managers::Audio::Sounds;
using Core::AppModule::Routines::AppRoutinesContext;
using Core::Utils::Engine::InteractContext;
using Core::Utils::Engine::Interacts;
using Model::GameEvents::Events::AchievementTriggerEvent;
using Model::GameEvents::Events::TutorialStartTriggerEvent;
using Model::GameEvents::Events::TutorialTriggerEvent;
using Model::Game::Game;

namespace {

const Core::Utils::Log& levelEndLog() {
    static const Core::Utils::Log logger("LevelFlow");
    return logger;
}

// Missing flags at either level count as "not disabled".
bool DisableExitAfterWin(const Core::App& app) {
    return app.appFlags && app.appFlags->tutorAppFlags && app.appFlags->tutorAppFlags->disableExitAfterWin;
}

// The routine chain enables input when it starts; without one, input comes back here,
// so that the hotel view never stays deaf.
void RunRoutines(Core::App& app, AppRoutinesContext context) {
    if (app.appRoutines) app.appRoutines->RunHotelViewRoutines(context).Forget();
    else Interacts::Enable(InteractContext::global);
}

}  // namespace

void LevelFlow::LevelWin() { WinFlow().Forget(Platform::CancelReport::ignore); }

Platform::Task<void> LevelFlow::WinFlow() {
    // The token and the level are taken before the first wait. After a wait the flow may have
    // ended, the level may be destroyed or another may have taken its place, so all three are
    // checked before anything is touched.
    const auto alive = state->life.Token();
    const Platform::Ref<Game> level = state->game;
    if (!level) co_return;
    Sounds::PlayLevelWin();
    // Asked for before the animation, so that the request is already out while the animation
    // plays.
    state->ui->WantWinScreenPages(level->levelMeta && level->levelMeta->hard());
    co_await level->over.PlayLevelWinAnim();
    if (alive.IsCancellationRequested() || !level || state->game.Get() != level.Get()) co_return;
    CloseHotelGameScreen();
    level->time.SetPause(true);

    Core::App& app = host.main().app();
    // A custom level skips the win command, the triggers and the statistics, but still gets the
    // win screen below.
    if (!level->customLevel) {
        try {
            // The win is recorded before anything reacts to it. If the command throws, the flow
            // returns to the hotel view and no trigger, achievement or statistic follows.
            state->levelMain->commands().GameWin(*level);
        } catch (const std::exception& error) {
            levelEndLog().error("The win could not be recorded", error);
            LeaveAfterFailedPopup("win command", true);
            co_return;
        }
        TutorialTriggerEvent::Fire(LevelRoadTriggers::playerWinLevel);
        TutorialStartTriggerEvent::Fire(LevelRoadTriggers::levelWin);
        AchievementTriggerEvent::Fire(Model::Game::LevelTriggerIds::levelWin,
                                      level->over.GetGameOverAchievementTriggerContext());
        level->stat.StatOnWin();
    }

    level->over.SetGameOverState();
    Model::GameEvents::GameEvents<Model::GameEvents::Events::CloseAllTooltipsEvent>::Fire({});
    const bool hard = level->levelMeta && level->levelMeta->hard();
    bool shown = true;
    try {
        // The screen's continue button is what leaves the level. The token is checked again there
        // because the tap can come long after this flow was started.
        Platform::Task<void> showing = state->ui->ShowLevelWinScreen(app, hard, [this, alive]() {
            if (!alive.IsCancellationRequested()) OnLevelWinContinue();
        });
        co_await showing;
    } catch (const std::exception& error) {
        levelEndLog().error("The level-win screen could not be shown", error);
        shown = false;
    }
    // Reached with shown false only after an exception. When the screen ends normally, leaving is
    // up to its continue callback.
    if (!shown && !alive.IsCancellationRequested()) LeaveAfterFailedPopup("level-win screen", true);
}

void LevelFlow::OnLevelWinContinue() {
    Game* level = state->game.Get();
    if (!level) return;
    Core::App& app = host.main().app();
    // Must come before the return below, which destroys the level that this pointer refers to.
    level->level.CharactersEndGame();
    DestroyGameAndExitToViewScreen(true, false, true, true).Forget();
    state->ui->CloseLevelWinScreen(DisableExitAfterWin(app));
    TutorialTriggerEvent::Fire(LevelRoadTriggers::levelWinPopupClosed);
}

// Chooses what the player sees first after a loss. A failed restriction shows its notice, followed
// by the second chance if that is allowed and by the game over if not. Without a failed
// restriction, an allowed second chance shows the goal-not-met notice and then the offer. With
// neither, the game over starts at once.
void LevelFlow::LevelLoseButMayRecover() {
    const Platform::Ref<Game> level = state->game;
    if (!level) return;
    Core::App& app = host.main().app();
    Sounds::FadeMusic();
    Sounds::PlayLevelLose();
    level->time.SetPause(true);
    const Model::Game::GameGoalsStatus status = level->level.GetGameGoalsStatus();
    // While a lesson runs there is no second chance.
    const bool lessonRunning = level->runningTutorId.has_value() || (app.tutorialModule && app.tutorialModule->isBusy()) ||
                               View::Popups::LevelPopupHooks::Get().TutorialBusy();
    // Both conditions must hold: the player has reached the level condition, and none of the three
    // lesson checks above reports a running lesson.
    const bool secondChance =
        ShortcutsOf(app).levelCond() >= Core::Constants::secondChanceLevelCond && !lessonRunning;

    // Stays empty when there is nothing to announce, which is tested below.
    std::function<std::shared_ptr<Core::UI::UITask>()> notice;
    if (status.IsAnyRestrictionFailed()) {
        notice = [this, level, status]() {
            return state->ui->CreateRestrictionFailPopup(*level, status, [this, alive = state->life.Token()]() {
                if (alive.IsCancellationRequested()) return;
                if (auto* screen = state->hotelGameScreen.Get()) state->ui->HideLoseReasons(*screen);
            });
        };
    } else if (secondChance) {
        notice = [this, &app, level]() { return state->ui->CreateGoalNotMetPopup(app, *level); };
    }
    if (!notice) {
        GameOverSequence().Forget(Platform::CancelReport::ignore);
        return;
    }
    // Shared with QueueEndPopup, which uses it to tell a popup that was answered from one that
    // left its queue without leading anywhere.
    auto answered = std::make_shared<bool>(false);
    QueueEndPopup(
        "loss notice",
        [&]() {
            // QueueEndPopup calls this function before it returns, so capturing the locals by
            // reference holds. The handlers subscribed inside run later and therefore capture by
            // value.
            auto task = notice();
            Core::UI::SubscribeOnce(task->onFinish(), [this, alive = state->life.Token(), answered, secondChance, status]() {
                *answered = true;
                if (alive.IsCancellationRequested()) return;
                if (secondChance) QueueSecondChancePopup(status);
                else GameOverSequence().Forget(Platform::CancelReport::ignore);
            });
            if (auto* screen = state->hotelGameScreen.Get()) state->ui->ShowLoseReasons(*screen, status);
            return task;
        },
        answered);
}

// Offers to continue the lost level. The answer either resumes the level or starts the game over,
// and counts only while the same level is still the current one.
void LevelFlow::QueueSecondChancePopup(const Model::Game::GameGoalsStatus& status) {
    const Platform::Ref<Game> level = state->game;
    if (!level) return;
    Core::App& app = host.main().app();
    auto answered = std::make_shared<bool>(false);
    // Counts this defeat too: with no continues so far it is 1, after two continues it is 3.
    const int32_t defeatNumber = level->secondChance.continuesCount + 1;
    QueueEndPopup(
        "second-chance popup",
        [&]() {
            auto task = state->ui->CreateSecondChancePopup(
                app, status, level->levelMeta, defeatNumber,
                [this, alive = state->life.Token(), level, answered](bool bought) {
                    // Only the first answer counts, so a popup that reports twice cannot both
                    // apply the second chance and start the game over.
                    if (*answered) return;
                    *answered = true;
                    if (alive.IsCancellationRequested() || !level || state->game.Get() != level.Get()) return;
                    if (bought) {
                        level->secondChance.ApplySecondChance();
                        // Undoes the music fade made when the level was lost; the refusal leaves
                        // the music faded.
                        Sounds::UnFadeMusic();
                    } else {
                        GameOverSequence().Forget(Platform::CancelReport::ignore);
                    }
                    // Runs for both answers. The screen is looked up again because it may have
                    // closed since the popup was made.
                    if (auto* screen = state->hotelGameScreen.Get()) state->ui->HideLoseReasons(*screen);
                });
            // The trigger waits until the popup is really shown, as queueing alone does not put it
            // in front of the player. The subscription is bound to the popup object, and a task
            // that is not a BasePopup simply gets no trigger.
            if (auto* popup = Core::UI::TaskAs<Core::UI::Pref::BasePopup>(task)) {
                Platform::ObjectSubscriptions::Bind(*popup, popup->onShown.Subscribe([]() {
                    TutorialStartTriggerEvent::Fire(LevelRoadTriggers::secondChancePopupOpened);
                }));
            }
            return task;
        },
        answered);
}

// Plays the final loss: the animation, then the loss command with its triggers and statistics, and
// last the lose popup. It is reached directly from the loss, after the notice, or after a refused
// second chance.
Platform::Task<void> LevelFlow::GameOverSequence() {
    const auto alive = state->life.Token();
    const Platform::Ref<Game> level = state->game;
    if (!level) co_return;
    Sounds::PlaySadTeam();
    level->over.SetPreGameOverState();
    // The loss had paused the level's time. It runs again for the animation and is paused once
    // more afterwards.
    level->time.SetPause(false);
    co_await level->over.PlayLevelLoseAnim();
    // A return to the hotel view started elsewhere ends the sequence here.
    if (alive.IsCancellationRequested() || !level || state->game.Get() != level.Get()) co_return;
    level->time.SetPause(true);
    if (!level->customLevel) {
        try {
            // If the loss cannot be recorded, the level is left at once, without triggers,
            // statistics or the lose popup.
            state->levelMain->commands().GameLose(*level);
        } catch (const std::exception& error) {
            levelEndLog().error("The loss could not be recorded", error);
            LeaveAfterFailedPopup("lose command", false);
            co_return;
        }
        TutorialTriggerEvent::Fire(LevelRoadTriggers::playerLoseLevel);
        AchievementTriggerEvent::Fire(Model::Game::LevelTriggerIds::levelLose,
                                      level->over.GetGameOverAchievementTriggerContext());
        level->stat.StatOnLoss();
    }
    // Custom levels come here too, having skipped only the recording above.
    QueueLevelLosePopup();
}

void LevelFlow::QueueLevelLosePopup() {
    const Platform::Ref<Game> level = state->game;
    if (!level) return;
    Core::App& app = host.main().app();
    auto answered = std::make_shared<bool>(false);
    const auto alive = state->life.Token();
    // Each button answers once, and only while the level it was opened for is there.
    auto button = [this, alive, answered, level](std::function<void()> action) {
        return [this, alive, answered, level, action = std::move(action)]() {
            // All three buttons share one flag: after a tap on retry, a tap on close does nothing.
            if (*answered) return;
            *answered = true;
            if (alive.IsCancellationRequested() || !level || state->game.Get() != level.Get()) return;
            // The level has been in the pre-game-over state since the animation; it becomes final
            // only when a button is chosen, before the action tears the level down.
            level->over.SetGameOverState();
            action();
        };
    };
    LevelLoseButtons buttons;
    buttons.onClose = button([this]() { DestroyGameAndExitToViewScreen(false, false, true, true).Forget(); });
    buttons.onUpgrades = button([this, &app]() {
        // The popup opens here: the routines after the loss do not open it a second time.
        if (app.routinesFlags) app.routinesFlags->openUpgradesPopupSkipNextTime = true;
        DestroyGameAndExitToViewScreen(false, true, true, true).Forget();
    });
    buttons.onRetry = button([this]() { RetryAfterLose(); });
    const bool hard = level->levelMeta && level->levelMeta->hard();
    // The function is called only once, so the buttons can be moved out of it.
    QueueEndPopup(
        "level-lose popup", [&]() { return state->ui->CreateLevelLosePopup(app, hard, std::move(buttons)); }, answered);
}

// Leaves the lost level and starts again without going through the hotel view's camera move and
// routines. Each way that does not end in a new start has to go through backToView, because the
// old level is already gone.
void LevelFlow::RetryAfterLose() {
    // Read before the level is destroyed, as the lesson's id is kept in the level.
    const std::optional<Core::AppModule::Tutorial::LessonId> lesson =
        state->game ? state->game->runningTutorId : std::nullopt;
    // Nothing in it waits, so the level is gone before the next one starts.
    DestroyGameAndExitToViewScreen(false, false, false, false).Forget();
    // The return above disables global input and, with runRoutines false, does not give it back,
    // so it is enabled here.
    Interacts::Enable(InteractContext::global);
    // Without a new start the camera comes back and the routines run, as a cancel does.
    auto backToView = [this]() {
        Core::Main& main = host.main();
        state->ui->SetCameraGameMode(main, false, false).Forget();
        RunRoutines(main.app(), AppRoutinesContext::levelLose);
    };
    // backToView is passed both here and to the two ways of starting below, so that each can bring
    // the hotel view back.
    CheckLives(
        [this, lesson, backToView]() {
            Core::App& app = host.main().app();
            // From this level condition on the pre-level popup takes over, and the function
            // returns without firing the levelStart trigger below.
            if (ShortcutsOf(app).playerHotel().levelCond() >= Core::Constants::startLevelCondPopupLevelCond) {
                try {
                    ShowStartLevelPopup(View::Popups::StartLevelCause::retryAfterLose, backToView, true);
                } catch (const std::exception& error) {
                    levelEndLog().error("The pre-level popup could not be shown", error);
                    state->ui->ShowErrorPopup();
                    // Showing the error is not enough: the hotel view still needs its camera and
                    // routines back.
                    backToView();
                }
                return;
            }
            // Without a lesson the player's level starts directly. The first lesson is started
            // through its module; for another lesson only the trigger below fires.
            if (!lesson) {
                StartOrShowError(StartPlayerLevel({}), backToView).Forget();
            } else if (*lesson == Core::AppModule::Tutorial::LessonId::tutorialLesson_01_FirstLevel) {
                // The lesson starts its level again itself.
                using namespace Core::AppModule::Tutorial;
                if (app.tutorialModule)
                    app.tutorialModule->StartLesson(
                        LessonId::tutorialLesson_01_FirstLevel,
                        std::make_shared<const LessonStartContext>(LessonStartTriggerEvent::metaOpened));
            }
            TutorialStartTriggerEvent::Fire(LevelRoadTriggers::levelStart);
        },
        backToView);
}

// Asks before leaving a running level. Nothing is torn down until the popup's callback runs, and
// the callback stops a running lesson before the level goes.
void LevelFlow::AskExitLevel() {
    Game* level = state->game.Get();
    if (!level) return;
    std::shared_ptr<Model::Game::LevelPopup> popup;
    try {
        popup = state->ui->CreateGameExitPopup(host.main(), [this, alive = state->life.Token()]() {
            if (alive.IsCancellationRequested()) return;
            if (auto& tutorial = host.main().app().tutorialModule) tutorial->StopLesson();
            DestroyGameAndExitToViewScreen(false, false, true, true).Forget();
        });
    } catch (const std::exception& error) {
        levelEndLog().error("The exit popup could not be shown", error);
        // A popup that cannot be built does not keep the player in the level: it is left without
        // the question.
        LeaveAfterFailedPopup("exit popup", false);
        return;
    }
    level->ShowPopup(popup);
}

void LevelFlow::ScenarioCreationFailed() {
    // With a game screen open the full return to the hotel view is needed. Without one, what was
    // built is dropped and the camera and routines are left alone.
    if (state->hotelGameScreen) {
        DestroyGameAndExitToViewScreen(false, false, true, true).Forget();
    } else {
        DestroyLevel();
        CloseHotelGameScreen();
    }
    state->ui->ShowErrorPopup();
}

Platform::Task<void> LevelFlow::AdmFinishLevelAndExitToViewScreen() {
    // Waits for the return to finish, unlike the other callers, and passes isWon as false, so the
    // routines run in their lose context.
    co_await DestroyGameAndExitToViewScreen(false, false, true, true);
}

// The common way out of a level. Everything up to the first wait happens within the call, so the
// level is gone and the hotel view is open even when the caller does not wait. Input is then
// disabled, and it comes back through the upgrades popup or the routines; a caller that asks for
// neither must enable it itself, as RetryAfterLose does.
Platform::Task<void> LevelFlow::DestroyGameAndExitToViewScreen(bool isWon, bool openUpgradesPopup,
                                                               bool restoreHotelCamera, bool runRoutines) {
    const auto alive = state->life.Token();
    Core::Main& main = host.main();
    Core::App& app = main.app();
    DestroyLevel();
    CloseHotelGameScreen();
    host.OpenHotelViewScreen();
    // The hotel's own loop is set before the switch to the main theme; without a hotel the switch
    // still happens with the loop set earlier.
    if (auto* hotel = main.hotel()) Sounds::UpdateMainTheme(hotel->hotelMusicLoop);
    Sounds::SwitchMusic(Sounds::MusicTheme::mainTheme);
    // The periodic pass is stopped before the camera move and the popup.
    if (app.appRoutines) app.appRoutines->StopPeriodicallyUpdate();
    // A running lesson takes over camera, input and routines.
    if (DisableExitAfterWin(app)) co_return;

    // Keeps taps away from the hotel view while the camera is still moving.
    Interacts::Disable(InteractContext::global);
    if (restoreHotelCamera) {
        // A failed camera move is only logged. Letting the exception out would skip the steps
        // below and leave input disabled.
        try {
            co_await state->ui->SetCameraGameMode(main, false, false);
        } catch (const std::exception& error) {
            levelEndLog().error("The camera did not go back to the hotel view", error);
        }
        if (alive.IsCancellationRequested()) co_return;
    } else {
        // The retry's way: no camera move and so no wait, only the camera's interactivity is given
        // back.
        state->ui->SetCameraInteractive(main, true);
    }
    if (openUpgradesPopup) {
        // The wait below lasts until the popup's task ends, and the player needs input to use the
        // popup.
        Interacts::Enable(InteractContext::global);
        try {
            co_await state->ui->OpenUpgradesPopup(app);
        } catch (const std::exception& error) {
            levelEndLog().error("The upgrades popup could not be shown", error);
        }
        if (alive.IsCancellationRequested()) co_return;
    }
    // isWon matters only here, where it picks the context the routines run in.
    if (runRoutines) RunRoutines(app, isWon ? AppRoutinesContext::levelWin : AppRoutinesContext::levelLose);
}

// Queues a popup that the level's end depends on and makes sure the player is not left in a paused
// level: if the popup cannot be made, or its queue ends with answered still false, the level is
// left. The text in what is kept as a bare pointer for later, so it must be a string literal or
// live as long.
void LevelFlow::QueueEndPopup(const char* what, const std::function<std::shared_ptr<Core::UI::UITask>()>& create,
                              std::shared_ptr<bool> answered) {
    try {
        auto task = create();
        // Subscribed before the task is queued, so that its end cannot be missed.
        Core::UI::SubscribeOnce(task->onEndQueue(), [this, what, answered]() {
            CheckAnswered(what, answered).Forget(Platform::CancelReport::ignore);
        });
        host.main().taskManager().Enqueue(task);
    } catch (const std::exception& error) {
        // The task may already have its end handler when the exception comes. Setting the flag
        // keeps that handler from leaving the level a second time.
        levelEndLog().error(fmt::format("The {0} could not be shown", what), error);
        *answered = true;
        LeaveAfterFailedPopup(what, false);
    }
}

Platform::Task<void> LevelFlow::CheckAnswered(const char* what, std::shared_ptr<bool> answered) {
    // A popup may answer as its close ends: give it the frame.
    Platform::Task<void> frame = Platform::NextFrame(state->life.Token()).AsTask();
    co_await frame;
    // The flag is read only after the frame, so an answer given during the closing still counts.
    if (!*answered) LeaveAfterFailedPopup(what, false);
}

void LevelFlow::LeaveAfterFailedPopup(const char* what, bool isWon) {
    // With the level already gone there is nothing to leave, so a late report brings neither a
    // second return nor an error popup.
    if (!state->game) return;
    levelEndLog().error(fmt::format("The {0} ended without an answer: back to the hotel view", what));
    // The hotel view is open by the time this call returns, so the error popup appears over it and
    // not over the level.
    DestroyGameAndExitToViewScreen(isWon, false, true, true).Forget();
    state->ui->ShowErrorPopup();
}

}  // namespace Core::AppLifetime
