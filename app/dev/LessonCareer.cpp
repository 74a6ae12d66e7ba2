/*
 * Plays a new player's career with no one at the screen: it starts the game offline on a scratch
 * data folder, steps it in frames of a thirtieth of a second and answers lessons, popups and
 * levels until an end condition holds. After each frame the state is watched first, then either
 * the running lesson or the screens are answered, and then the end is checked. The watching step
 * keeps the counters and the lesson and level records that the answering steps and the closing
 * summary read. Problems are gathered as lines of text, and one such line is enough to make the
 * result 1.
 */
#include "dev/LessonCareer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "common/App.h"
#include "common/HudFlags.h"
#include "common/Main.h"
#include "common/StartLevelCause.h"
#include "common/TutorAppFlags.h"
#include "data/player/Player.h"
#include "data/tables/Hotels.h"
#include "data/tables/LevelMeta.h"
#include "data/tables/Upgrades.h"
#include "dev/HandBackPlay.h"
#include "dev/LessonCompletion.h"
#include "dev/ScratchDataFolder.h"
#include "foundation/core/EnumNames.h"
#include "foundation/engine/Interacts.h"
#include "hotel/LessonAnswers.h"
#include "hotel/PlayerSession.h"
#include "hotel/Startup.h"
#include "level/planning/actions/OrderAction.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/autoplay/Autoplay.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/headless/LevelTapScript.h"
#include "level/runtime/scenario/Scenario.h"
#include "platform/camera/Screen.h"
#include "platform/http/WebRequest.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/UIEventSystem.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/UpgradeCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/hotels/HotelObj.h"
#include "tutorial/LessonsMeta.h"
#include "tutorial/TutorialModuleImpl.h"
#include "tutorial/overlay/TutorialOverlay.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/achievements/AchievementBookPopup.h"
#include "ui/popups/level/LevelLosePopup.h"
#include "ui/popups/level/notices/GameExitPopup.h"
#include "ui/popups/level/SecondChancePopup.h"
#include "ui/popups/level/StartLevelPopup.h"
#include "ui/popups/upgrades/UpgradePopup.h"
#include "ui/popups/upgrades/UpgradeReadyPopup.h"
#include "ui/screens/gift/GiftScreen.h"
#include "ui/screens/hotels/NextHotelScreen.h"
#include "ui/screens/levelwin/LevelWinScreen.h"

namespace Dev {
namespace {

using namespace Core::AppModule::Tutorial;
using View::Components::TutorialKit::TutorialOverlay;
using Model::Game::GameState;

constexpr float frameSeconds = 1.0f / 30;
// 1800 frames. The start loop gives up only when these and a minute of real time are both used up,
// because the frames may run much faster than the loads they wait for.
constexpr int startFrames = 30 * 60;       // a minute to reach the hotel view
// 27000 frames. Reaching them is not enough to stop the career: 30 seconds of real time without a
// move must have passed as well.
constexpr int idleFrames = 30 * 60 * 15;   // a quarter of an hour of game time without a level or a lesson moving
constexpr int handBackWinFrames = 30 * 30;  // a lesson's level played on by the taps before its admin win
constexpr int maxAttempts = 100;         // a level lost this many times in a row ends the career
// Added to the level's own limit: a level of 100 seconds is given 3000 + 3600 = 6600 playing
// frames, 220 seconds, before the admin win.
constexpr int overTimeFrames = 30 * 120;   // a level past its time by this much is won by the admin win

// Gives the number and the enum name, as in "12 (name)", or the bare number for an id the enum has
// no name for.
std::string LessonName(LessonId id) {
    const std::string_view name = Core::Utils::EnumName(id);
    return fmt::format("{0}{1}", static_cast<int32_t>(id), name.empty() ? "" : fmt::format(" ({0})", name));
}

// Down and up go out at the same point with the same pointer id and no frame between them, so the
// pair is a press and not a drag.
void Tap(Platform::Vector2 at) {
    Platform::UIEventSystem::PointerDown(0, at);
    Platform::UIEventSystem::PointerUp(0, at);
}

// Taps the centre of the target. Without a centre nothing is tapped and the result is false.
bool TapOn(const Platform::Component* target) {
    const auto at = HotelApp::LessonAnswers::CentreOf(target);
    if (at) Tap(*at);
    return at.has_value();
}

// One run of the career. The object holds the state of that run, so Play is meant to be called
// once on it.
class Career {
public:
    // The options are kept by reference, so they must outlive the career.
    explicit Career(const LessonCareerOptions& options) : options(options) {}

    // Returns 0 when no failure was gathered and 1 otherwise, also when the hotel view never came
    // up.
    int Play() {
        // The game's clock starts at the real time but then moves only when Frame or WaitForALife
        // adds to it. It is set before the startup begins, so the startup reads it too.
        clockMillis = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
        Platform::Clock::SetUtcNow([this] { return clockMillis; });
        const auto began = std::chrono::steady_clock::now();
        ScratchDataFolder folder("career", ScratchDataFolder::Place::memory);
        folder.Use();
        Platform::Screen::SetSize(1280, 720);
        HotelApp::Startup::Options startOptions;
        startOptions.offline = true;
        // The callback only keeps the session's app. Its being set is what ends the start loop
        // below.
        startOptions.startGame = [this](HotelApp::PlayerSession& session, Core::Main&) { app = &session.app(); };
        HotelApp::Startup startup(std::move(startOptions));
        startup.Begin();
        // Frames until the hotel view is up (the loads between them take real time).
        const auto deadline = began + std::chrono::seconds(60);
        // Goes on while either allowance is left: 1800 frames done in five seconds still leave 55
        // seconds of real time for the loads. A startup failure ends it at once.
        for (int i = 0; !app && !startup.failure() && (i < startFrames || std::chrono::steady_clock::now() < deadline); ++i)
            Frame();
        if (!app) {
            std::printf("career: the hotel view did not come up: %s\n",
                        startup.failure() ? startup.failure()->c_str() : "a minute passed");
            return 1;
        }
        module = app->Resolve<TutorialModuleImpl>().get();
        // Read before the first Watch, so that a value already there is not reported as a lesson
        // completed in this run.
        lastCompleted = app->player()->tutorial.lastCompletedLessonId;
        std::printf("a new player in hotel %d\n", app->shortcuts->hotelId());
        std::fflush(stdout);
        bool done = false;
        while (!done) {
            Frame();
            // Watch runs between the frame and the answers, so it sees the state the frame left
            // before a tap or an admin win changes it.
            Watch();
            if (module->isBusy()) AnswerLesson();
            else AnswerScreens();
            done = Finished();
            // Note sets both measures back. Both have to run out: fast frames alone could use up
            // the game time while a load still runs on its own thread.
            if (++sinceChange > idleFrames && std::chrono::steady_clock::now() - lastMove > std::chrono::seconds(30)) {
                failures.push_back(fmt::format("no level or lesson moved for {0} minutes of game time{1}", idleFrames / 30 / 60,
                                               PopupsUp()));
                break;
            }
        }
        // The time taken is measured before the wait for requests. Summary adds failures of its
        // own, so the result below has to be worked out after it.
        Summary(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        AwaitRequestsInFlight();
        Platform::FrameLoop::Reset();
        Platform::Clock::Reset();
        return failures.empty() ? 0 : 1;
    }

private:
    // The clock moves after the frame has run, so code inside a frame sees the time up to the
    // frame before. The cast drops the fraction: a frame adds 33 ms. The frame count also paces
    // the answers, through its remainders by 6 and 30.
    void Frame() {
        Platform::FrameLoop::RunFrame(frameSeconds);
        clockMillis += static_cast<int64_t>(frameSeconds * 1000);
        ++frame;
    }

    // Goes on running frames while requests are in flight, for three seconds of real time at most.
    // It calls the frame loop directly and not Frame, so neither the career's clock nor its frame
    // count moves here.
    static void AwaitRequestsInFlight() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (Platform::WebRequest::InFlight() > 0 && std::chrono::steady_clock::now() < until) {
            Platform::FrameLoop::RunFrame(frameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    Core::Main& main() const { return *app->main(); }
    // The player's hotel and level, such as "2-5". This is the player's progress, which may differ
    // from a level that is running.
    std::string Where() const {
        const auto& hotel = app->player()->progress.hotels.GetCurrentPlayerHotel();
        return fmt::format("{0}-{1}", hotel.id, hotel.level);
    }

    // Lessons starting and completing, levels starting and ending.
    void Watch() {
        // A module that is not busy counts as no lesson, whatever id it still holds, so a lesson's
        // end shows up as a change to none.
        const LessonId running = module->isBusy() ? module->currentLessonId() : LessonId::none;
        if (running != current) {
            // Read before the completion below: a lesson that ended without its record. A lesson
            // whose record is a flag of its own (the first second chance's) completes here.
            if (current != LessonId::none && static_cast<int32_t>(current) < 10000) {
                // When the last completed id is this lesson, the comparison further down reports
                // the completion. Only a lesson recorded in another way is added here, so that
                // none is listed twice.
                const bool byLastId = app->player()->tutorial.lastCompletedLessonId == static_cast<int32_t>(current);
                if (!LessonCompletionRecorded(*app->player(), current)) {
                    Note(fmt::format("lesson {0} ended at step {1} without completing{2}", LessonName(current), lastStep + 1,
                                     lastAwaited ? " (it waited for " + std::string(Core::Utils::EnumName(*lastAwaited)) + ")"
                                                 : std::string()));
                } else if (!byLastId) {
                    lessonsCompleted.push_back(current);
                    Note(fmt::format("lesson {0} completed", LessonName(current)));
                }
            }
            if (running != LessonId::none) {
                const int n = ++lessonStarts[running];
                // A second start is let through here and becomes a failure in Summary. The third
                // also sets stuck, which ends the career once no level is running.
                if (n == 3) {
                    failures.push_back(fmt::format("lesson {0} started a third time at {1}", LessonName(running), Where()));
                    stuck = true;
                }
                Note(fmt::format("lesson {0} started at {1}{2}", LessonName(running), Where(),
                                 n > 1 ? fmt::format(" (start {0})", n) : ""));
                lessonOrder.push_back(running);
            }
            current = running;
            // Each change of lesson, also the change to none, gets a fresh hand-back player and a
            // full hand-back time, so orders seen under one lesson do not carry over to the next.
            handBack = std::make_unique<HandBackPlay>();
            handBackFrames = 0;
        }
        // Kept from the last frame that had an executor, because the executor may be gone by the
        // time the lesson's end is noticed above.
        if (const auto& ex = module->currentExecutor()) {
            lastStep = ex->stepIndex();
            lastAwaited = ex->awaitedTrigger();
        }
        const int32_t completed = app->player()->tutorial.lastCompletedLessonId;
        if (completed != lastCompleted) {
            lastCompleted = completed;
            lessonsCompleted.push_back(static_cast<LessonId>(completed));
            Note(fmt::format("lesson {0} completed", LessonName(static_cast<LessonId>(completed))));
        }
        auto* game = main().game();
        // A change of address marks a new level or the end of one. The state is emptied with it,
        // so the first state of the new level always counts as a change.
        if (game != watchedGame) {
            watchedGame = game;
            levelState.reset();
            autoplayed = false;
            playingFrames = 0;
        }
        if (!game) return;
        // Autoplay is switched on while the level is still starting, and only for a level no
        // lesson has a hold on. The levels of lessons are left to AnswerLesson.
        if (game->state() == GameState::starting && !module->isBusy() && !game->runningTutorId && !game->autoplay.enabled) {
            game->autoplay.enabled = true;
            autoplayed = true;
        }
        if (game->state() == GameState::playing) ++playingFrames;
        // What follows runs once per change of state and not once per frame, which keeps the
        // counts and notes from repeating.
        if (levelState == game->state()) return;
        levelState = game->state();
        const int32_t hotelId = game->hotel ? game->hotel->id() : 0;
        const std::string level = fmt::format("{0}-{1}", hotelId, game->levelNum);
        if (game->state() == GameState::playing) {
            // Counted at each change into playing, so further attempts at a lost level count
            // towards maxLevels too.
            ++levelsStarted;
            CheckOrders(*game, level);
        } else if (game->state() == GameState::win || game->state() == GameState::losing) {
            const bool won = game->state() == GameState::win;
            won ? ++wins : ++losses;
            std::string how = game->over.admGameWin ? "the admin win" : autoplayed ? "autoplay" : "the lesson and the taps";
            std::string waiting;
            // For a loss under a lesson the note also tells which step, counted from one, the
            // lesson stood at and what it waited for.
            if (const auto& ex = module->currentExecutor(); ex && !won)
                waiting = fmt::format("; lesson {0} at step {1}{2}", LessonName(ex->lesson()->lessonId), ex->stepIndex() + 1,
                                      ex->awaitedTrigger() ? fmt::format(" waiting for {0}", Core::Utils::EnumName(*ex->awaitedTrigger()))
                                                           : std::string());
            Note(fmt::format("level {0} {1} ({2}, {3:.0f} s of play{4})", level, won ? "won" : "lost", how,
                             playingFrames * frameSeconds, waiting));
            if (won) levelsWon.insert(level);
            // Losses of one level in a row: two losses of 1-5 give 2, a loss of 1-6 after them
            // gives 1, and a win gives 0.
            lostInARow = won ? 0 : (level == lastLevel ? lostInARow + 1 : 1);
            lastLevel = level;
            // Compared for equality, so the failure is added once even if the count were to go on.
            if (lostInARow == maxAttempts) {
                failures.push_back(fmt::format("level {0} not won in {1} attempts", level, maxAttempts));
                stuck = true;
            }
            if (game->over.admGameWin) ++adminWins;
        }
    }

    // The plan's orders whose dish no station of the level's hotel makes.
    void CheckOrders(Model::Game::Game& game, const std::string& level) {
        // Without both the plan and the level's static context there is nothing to compare, and
        // the level passes without a check.
        if (!game.scenario.scenario || !game.cs) return;
        std::set<std::string> missing;
        // Only planned actions that are orders and carry a way of making the dish are looked at.
        // One entity on the dish's run that the level lacks is enough to list the dish, and the
        // set names each dish once however many guests order it.
        for (const auto& history : game.scenario.scenario->actions) {
            if (history.act.IsLeft()) continue;
            auto order = std::dynamic_pointer_cast<const Model::Director::Actions::OrderAction>(history.act.GetRight());
            if (!order || !order->makeItemActions) continue;
            for (const auto& [offset, entity] : order->makeItemActions->zevActions)
                if (!game.cs->HasEntity(entity)) missing.insert(ToString(order->itemId));
        }
        if (missing.empty()) return;
        std::string list;
        for (const auto& item : missing) list += (list.empty() ? "" : ", ") + item;
        failures.push_back(fmt::format("level {0} plans orders the hotel cannot make: {1}", level, list));
        Note(failures.back());
    }

    // A running lesson answered as hotel-dev lesson answers it.
    void AnswerLesson() {
        // The options answered last are passed back in with each call, and holding them shared
        // keeps their address from being used again by a later bubble.
        if (auto tap = HotelApp::LessonAnswers::NextBubbleTap(answered)) {
            answered = tap->options;
            // A missing element is put down as a failure, but the tap is still made so that the
            // lesson can go on.
            if (tap->missingElement)
                failures.push_back(fmt::format("lesson {0}: a highlighted element is not on screen", LessonName(current)));
            Tap(tap->at);
            return;
        }
        // Windows are answered on one frame in thirty, about once a second, and not while the
        // overlay is up. On the other frames only the handed-over level is played on.
        if (TutorialOverlay::IsVisible() || frame % 30 != 0) {
            PlayOnAfterHandBack();
            return;
        }
        // With no executor the awaited trigger is empty. An empty optional equals none of the
        // triggers below, so those answers are passed by.
        const auto& ex = module->currentExecutor();
        const auto awaited = ex ? ex->awaitedTrigger() : std::nullopt;
        if (awaited == TutorialTriggerId::levelWinPopupClosed)
            for (auto* screen : Platform::SceneManager::FindObjectsOfType<View::Screen::LevelWin::LevelWinScreen>())
                TapOn(screen->continueBtn.Get());
        if (awaited == TutorialTriggerId::giftCollected)
            if (auto* gift = Platform::SceneManager::FindObjectOfType<View::Screen::Gift::GiftScreen>())
                if (claimed.insert(gift).second) gift->Claim();
        // Both windows are tried at each look: the start popup's button leads to the book, and the
        // book is closed at a later look, when its collecting is over.
        if (awaited == TutorialTriggerId::bookTutorialPopupClosed || awaited == TutorialTriggerId::achievementBookPopupClosed) {
            // The book's icon taken by the popup's button; the book closed once its collect is over.
            for (auto* popup : Platform::SceneManager::FindObjectsOfType<View::Popups::BookIconStartPopup>())
                if (!popup->IsFinishingOrFinished()) TapOn(popup->receiveBtn.Get());
            for (auto* book : Platform::SceneManager::FindObjectsOfType<View::Popups::AchievementBook::AchievementBookPopup>())
                if (!book->IsFinishingOrFinished() && !book->isCollecting()) TapOn(book->closeBtn.Get());
        }
        // Closed whatever the lesson waits for, once the popup allows it.
        for (auto* popup : Platform::SceneManager::FindObjectsOfType<View::Popups::UpgradeReadyPopup>())
            if (!popup->IsFinishingOrFinished() && popup->CanFinish()) popup->HideAndClose();
        PlayOnAfterHandBack();
    }

    // The level a lesson has handed over: the taps and the plan's dishes, then the
    // level's admin win once they have had their time.
    void PlayOnAfterHandBack() {
        // unused
        auto* game = main().game();
        // The level counts as handed over when the lesson no longer blocks the game's input and no
        // overlay is up. PlayOnAfterHandBack does nothing until then, so the hand-back time does
        // not start early.
        const bool handedOver = !module->tutorAppFlags().disableGameInput.Value() && !TutorialOverlay::IsVisible();
        if (!game || !handedOver || !game->isPlaying()) return;
        // Called on each frame that gets here; it keeps its own pace by the level's ticks.
        handBack->Frame(*game);
        // Five times a second the targets are read anew and delivered in the same call. The script
        // is a temporary, so no tap is left over for a later frame, when its target might have
        // changed.
        if (frame % 6 == 0) {
            std::vector<Model::Game::LevelTapScript::Tap> taps;
            for (auto& target : HotelApp::LessonAnswers::HandBackTargets(*game)) taps.push_back({0, std::move(target)});
            if (!taps.empty()) Model::Game::LevelTapScript(std::move(taps)).DeliverDue(*game);
        }
        // Not while the lesson still has steps the level brings (the show lesson's final show).
        const auto& ex = module->currentExecutor();
        // The increment stands first in the condition, so frames are counted also while the
        // lesson's own steps hold the win back. If those steps end after frame 900, the win comes
        // at the next call.
        if (++handBackFrames >= handBackWinFrames && !game->over.admGameWin &&
            !(ex && HotelApp::LessonAnswers::StepsAheadOfTheWin(*ex)))
            game->over.SetAdmGameWin();
    }

    // No lesson runs: the screens answered as a player answers them, once a second.
    void AnswerScreens() {
        auto* game = main().game();
        if (game && game->isPlaying()) {
            // Checked on each frame and ahead of the one-second pacing below. While a level is
            // being played nothing else on the screen is answered.
            if (playingFrames > (game->levelMeta->timeLimitSeconds() * 30 + overTimeFrames)) game->over.SetAdmGameWin();
            return;
        }
        // A hotel loading (a move to the next hotel) takes real time on the loader's thread.
        if (!game && !main().hasHotelViewScreen()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (frame % 30 != 0) return;
        bool anyPopup = false;
        // Pressed only when the screen has popped in and its base animation is over. Even an
        // unready win screen counts as a popup, which keeps the play button from being pressed.
        for (auto* win : Platform::SceneManager::FindObjectsOfType<View::Screen::LevelWin::LevelWinScreen>()) {
            anyPopup = true;
            auto* next = win->continueBtn.Get();
            if (next && next->interactable() && win->poppedIn() && !win->inBaseAnimation()) {
                next->Press();
            }
        }
        // Counts the looks at which each popup was found running. One first seen at frame 300 has
        // 1 and is left alone, at frame 330 it has 2 and is answered, and it is answered again at
        // each later look while it stays up.
        std::map<const void*, int> stillUp;
        for (auto* popup : Platform::SceneManager::FindObjectsOfType<Core::UI::Pref::BasePopup>()) {
            if (popup->IsFinishingOrFinished()) continue;
            anyPopup = true;
            // The running one, answered once its show animation is over.
            if (popup->state() != Core::UI::UITaskState::running) continue;
            const int seen = stillUp[popup] = popupsUp[popup] + 1;
            if (seen == 1 && dynamic_cast<View::Screen::Gift::GiftScreen*>(popup))
                Note(fmt::format("a gift screen opened at {0}", Where()));
            if (seen >= 2) AnswerPopup(*popup);
        }
        // The new map replaces the old one, so a popup that was missing or not running at this
        // look starts again from one.
        popupsUp = std::move(stillUp);
        // A gift screen gone: a later one may take its place in memory.
        std::erase_if(claimed, [&](const void* gift) { return !popupsUp.contains(gift); });
        // The routine chain holds the input while it runs: the player waits for it. Its
        // blocker over the hotel view (an arrived upgrade put on the scene) takes the taps
        // meant for the play button too.
        const bool viewBlocked = app->hudFlags && app->hudFlags->hotelViewInputBlocked().Value();
        // Anything still going on starts the quiet count again, so the next level is not asked for
        // over an open popup, an active task or blocked input.
        if (anyPopup || game || !main().hasHotelViewScreen() || main().taskManager().GetActive() ||
            !Core::Utils::Engine::Interacts::IsEnabled() || viewBlocked) {
            quietFrames = 0;
            return;
        }
        // Two quiet seconds on the hotel view: the play button.
        if (++quietFrames < 2) return;
        // The count goes by looks and not by frames: the first quiet look gives 1 and the second,
        // thirty frames later, lets the play button through.
        quietFrames = 0;
        // The levels asked for are behind: the career ends where the next would start.
        if (options.maxLevels > 0 && levelsStarted >= options.maxLevels) {
            levelsDone = true;
            return;
        }
        // All three come before the level is asked for: the lesson chain, the lives and the
        // stations must be as the level expects them when its start popup opens.
        PassOverLessonsNotOffered();
        WaitForALife();
        BringInStationsNoLessonBrings();
        main().ShowStartLevelPopup(View::Popups::StartLevelCause::playButton, nullptr, false);
    }

    // Called again at each look while the popup stays up, so one step per call is enough, and a
    // popup that could not be closed yet gets another try a second later.
    void AnswerPopup(Core::UI::Pref::BasePopup& popup) {
        using namespace View::Popups;
        if (auto* start = dynamic_cast<StartLevelPopup*>(&popup)) {
            if (auto* play = start->startBtn.Get()) {
                play->Press();
            }
        } else if (auto* gift = dynamic_cast<View::Screen::Gift::GiftScreen*>(&popup)) {
            // Opening and claiming fall on different looks: while the open button is showing it is
            // pressed, and once it is gone the gift is claimed. The set keeps a screen from being
            // claimed twice, also when a lesson's answer has already claimed it.
            if (auto* open = gift->tapToOpenBtn.Get(); open && open->gameObject().activeInHierarchy()) open->Press();
            else if (claimed.insert(gift).second) gift->Claim();
        } else if (auto* next = dynamic_cast<View::Screen::NextHotel::NextHotelScreen*>(&popup)) {
            // The next hotel's one way out: its go button.
            if (auto* go = next->goBtn.Get()) go->Press();
        } else if (auto* upgrades = dynamic_cast<UpgradePopup*>(&popup)) {
            // Buying comes before the close, since the close button ends the visit.
            Shop();
            if (auto* close = upgrades->closeBtn.Get()) close->Press();
            else if (popup.CanFinish()) popup.HideAndClose();
        } else if (auto* lose = dynamic_cast<LevelLosePopup*>(&popup)) {
            if (auto* close = lose->closeBtn.Get()) {
                close->Press();
            }
        } else if (auto* chance = dynamic_cast<SecondChancePopup*>(&popup)) {
            // The first tap shows what giving up loses, the second gives up.
            if (auto* close = chance->closeBtn.Get()) {
                close->Press();
            }
        } else {
            // For the other popups an interactable button named "Close" is preferred to closing by
            // code, so that the popup's own button handling runs. With neither way open the popup
            // is left for the next look.
            for (auto* button : popup.gameObject().GetComponentsInChildren<Core::Components::Basic::Btn>(false))
                if (button->gameObject().name() == "Close" && button->interactable()) {
                    button->Press();
                    return;
                }
            if (popup.CanFinish()) {
                popup.HideAndClose();
            }
        }
    }

    // The upgrades popup the hotel view opened: the recommended upgrades while they
    // are affordable.
    void Shop() {
        auto& hotel = app->shortcuts->playerHotel();
        // Ends when nothing is recommended, when the next upgrade is left to a lesson, or when the
        // buy command is refused.
        while (const Model::GameData::Upgrade* next = hotel.GetNextRecommendVisualUpgrade()) {
            // A new station a lesson ahead brings in is left to that lesson.
            const auto& record = hotel.upgrades.at(next->id);
            // With the hotel at level 10, a station still at its lowest tier and recommended for
            // level 12 is left alone if a lesson runs at 12. One recommended for level 10 or
            // earlier is bought here.
            if (record.tier == record.minTier() && next->recommendLevel > hotel.level && LessonAt(hotel.id, next->recommendLevel)) {
                // The visit ends at such a station, but it is noted only the first time, since the
                // same recommendation comes up again at later visits.
                if (leftToLessons.insert(next->id).second)
                    Note(fmt::format("{0} {1} is left to the lesson of level {2}-{3}", ToString(next->id), next->tier,
                                     hotel.id, next->recommendLevel));
                break;
            }
            const auto cost = next->GetCost();
            Core::Commands::Main::BuyUpgradeCommand buy(hotel.id, *next, cost.coins, cost.gems);
            if (!app->commands->CheckAndExecute(buy)) break;
            bought.push_back(fmt::format("{0} {1}", ToString(next->id), next->tier));
        }
        if (bought.empty()) return;
        std::string list;
        for (const auto& b : bought) list += (list.empty() ? "" : ", ") + b;
        Note(fmt::format("bought {0} at {1}", list, Where()));
        bought.clear();
    }

    // The next lesson of the chain is one the game does not offer yet (no script), or
    // one whose level the player has passed: the chain goes on past it as if it had run.
    void PassOverLessonsNotOffered() {
        const auto& hotels = app->player()->progress.hotels;
        // Moving the chain on may make another lesson next in line, so the search starts again
        // from the top after each move and ends when a whole pass moves nothing.
        for (bool moved = true; moved;) {
            moved = false;
            const auto last = static_cast<LessonId>(app->player()->tutorial.lastCompletedLessonId);
            for (const auto& entry : module->lessons().metas()) {
                const auto& c = entry.condition;
                // Only a lesson tied to a hotel and a level, and following directly on the last
                // completed one, can be passed over.
                if (!c || !c->hotelId || !c->level || c->lastCompletedLessonId != last) continue;
                // A lesson whose record is a flag of its own is behind the player once it is set.
                if (LessonCompletionRecorded(*app->player(), entry.lessonId)) continue;
                const auto& here = hotels.GetCurrentPlayerHotel();
                const bool reached = here.id > *c->hotelId || (here.id == *c->hotelId && here.level >= *c->level);
                const bool passed = here.id > *c->hotelId || (here.id == *c->hotelId && here.level > *c->level);
                // For a lesson of level 2-5: without a script it is passed over as soon as the
                // player reaches 2-5. With a script it still has its chance there and is passed
                // over, as a failure, only from 2-6 on.
                if (entry.make ? !passed : !reached) continue;
                app->player()->tutorial.lastCompletedLessonId = static_cast<int32_t>(entry.lessonId);
                // Brought into line at once, so that Watch does not take the step for a lesson
                // completed by playing.
                lastCompleted = app->player()->tutorial.lastCompletedLessonId;
                if (entry.make) {
                    failures.push_back(fmt::format("lesson {0} of level {1}-{2} did not run", LessonName(entry.lessonId),
                                                   *c->hotelId, *c->level));
                    Note(failures.back() + ": passed over");
                } else {
                    passedOver.push_back(entry.lessonId);
                    Note(fmt::format("lesson {0} is not in the game: passed over at {1}", LessonName(entry.lessonId), Where()));
                }
                moved = true;
                break;
            }
        }
    }

    // Without a life the player comes back when the next one is there.
    void WaitForALife() {
        const auto lives = app->shortcuts->LivesContextNow();
        if (!lives.IsZeroLives()) return;
        // One second more than the time left, so the clock lands past the moment the life is due:
        // 600 seconds left move it by 601. With no time given, 61 seconds are used.
        const int64_t seconds = lives.GetSecondsLeftToNextLife().value_or(60) + 1;
        // Only the game's clock jumps, with no real waiting. These seconds are not frames, so
        // Summary reports them apart from the minutes of play.
        clockMillis += seconds * 1000;
        waitedSeconds += seconds;
    }

    // A station the level needs and that no lesson of the game brings in at this level:
    // its first tier before the level, at its price when the coins cover it.
    bool LessonAt(int32_t hotelId, int32_t level) const {
        // Only a lesson with a script counts, because one without it would never bring its station
        // in. Shop asks this for levels ahead, BringInStationsNoLessonBrings for the present one.
        for (const auto& entry : module->lessons().metas())
            if (entry.make && entry.condition && entry.condition->NamesLevel({hotelId, level})) return true;
        return false;
    }

    void BringInStationsNoLessonBrings() {
        auto& hotel = app->shortcuts->playerHotel();
        // A lesson at this level keeps the whole level out of the career's hands, whichever
        // station it brings.
        if (LessonAt(hotel.id, hotel.level)) return;
        for (const auto& row : Model::GameData::Upgrades::GetRecommendUpgrades(hotel.id, hotel.level)) {
            const auto& record = hotel.upgrades.at(row.id);
            // Leaves out stations already past their lowest tier, rows that ask for nothing
            // higher, and upgrades on their way with a delivery time set.
            if (record.tier != record.minTier() || row.tier <= record.tier || record.deliveryTime) continue;
            // The tier brought in is the next one and not the row's: a station at tier 0 with a
            // row for tier 2 gets tier 1.
            const auto& first = record.upgradeMeta().Get(record.tier + 1);
            const auto cost = first.GetCost();
            // Coins and gems must both cover the price, or neither is taken: with 800 coins and 2
            // gems, a price of 500 coins and 3 gems becomes 0 and 0. The station comes either way,
            // since the level needs it.
            const bool paid = app->shortcuts->hotelCoinAmount() >= cost.coins && app->shortcuts->gemAmount() >= cost.gems;
            Core::Commands::Main::TutorialBuyUpgradeCommand bringIn(hotel.id, first, paid ? cost.coins : 0,
                                                                    paid ? cost.gems : 0);
            app->commands->ExecuteOrFail(bringIn);
            broughtByCareer.push_back(fmt::format("{0} {1} at {2}", ToString(first.id), first.tier, Where()));
            Note("the career brought " + broughtByCareer.back() + " (no lesson brings it)");
        }
    }

    // Asked after each frame's answers. Except for the level limit, the ends wait until no level
    // is running, so a level's result is still seen by Watch.
    bool Finished() {
        const int32_t hotelId = app->shortcuts->hotelId();
        if (hotelId > options.lastHotel && !module->isBusy() && !main().game()) {
            Note(fmt::format("moved on to hotel {0}: the career ends", hotelId));
            return true;
        }
        if (stuck && !main().game()) {
            Note("a level not won: the career ends");
            return true;
        }
        if (levelsDone) {
            Note(fmt::format("{0} levels played: the career ends", levelsStarted));
            return true;
        }
        // The last hotel of the career: its lessons are all behind the player.
        if (hotelId == options.lastHotel && !module->isBusy() && !main().game()) {
            // Stays 0 when the hotel has no scripted lessons tied to a level, and the career then
            // ends at level 2.
            int32_t lastLessonLevel = 0;
            for (const auto& entry : module->lessons().metas())
                if (entry.make && entry.condition && entry.condition->hotelId == hotelId && entry.condition->level)
                    lastLessonLevel = std::max(lastLessonLevel, *entry.condition->level);
            // With the last lesson at level 12 the career ends when the player stands at 14, so
            // level 13, played without a lesson, is still part of it.
            if (app->shortcuts->playerHotel().level > lastLessonLevel + 1) {
                Note(fmt::format("hotel {0}'s lessons are behind the player: the career ends", hotelId));
                return true;
            }
        }
        return false;
    }

    // A level or a lesson started or ended: the career moves.
    void Moved() {
        sinceChange = 0;
        lastMove = std::chrono::steady_clock::now();
    }

    void Note(const std::string& line) {
        // A printed line counts as a move. A note repeated without progress would therefore keep
        // the idle stop from ever being reached.
        Moved();
        std::printf("[%6.1f min] %s\n", static_cast<double>(frame) * frameSeconds / 60.0, line.c_str());
        std::fflush(stdout);
    }

    // Describes what may be holding the career up, for the failure of a run that stands still: the
    // active task, the level's state, the hotel shown against the player's, the contexts with
    // input off, and the popups by name.
    std::string PopupsUp() const {
        std::string over;
        if (auto active = main().taskManager().GetActive()) over += " [active: " + active->Describe() + "]";
        if (auto* game = main().game()) over += fmt::format(" [level {0}]", Core::Utils::EnumName(game->state()));
        if (!main().hasHotelViewScreen()) over += " [no hotel view]";
        over += fmt::format(" [hotel shown {0}, player's {1}]", main().hotel() ? main().hotel()->id() : 0,
                            app->shortcuts->hotelId());
        for (auto context : {Core::Utils::Engine::InteractContext::global, Core::Utils::Engine::InteractContext::tutorial,
                             Core::Utils::Engine::InteractContext::appRoutines,
                             Core::Utils::Engine::InteractContext::cameraGameModeAnim})
            if (!Core::Utils::Engine::Interacts::IsEnabled(context))
                over += fmt::format(" [input off: {0}]", Core::Utils::EnumName(context));
        for (auto* popup : Platform::SceneManager::FindObjectsOfType<Core::UI::Pref::BasePopup>())
            over += " " + popup->gameObject().name();
        return over.empty() ? over : " (up:" + over + ")";
    }

    // Adds the failures that can only be told at the end and then prints, so that they are part of
    // both the list and the result.
    void Summary(double seconds) {
        for (const auto& [lesson, starts] : lessonStarts)
            if (starts > 1) failures.push_back(fmt::format("lesson {0} started {1} times", LessonName(lesson), starts));
        std::set<int32_t> completed;
        for (LessonId id : lessonsCompleted) completed.insert(static_cast<int32_t>(id));
        for (const auto& [id, starts] : lessonStarts)
            if (static_cast<int32_t>(id) < 10000 && !completed.contains(static_cast<int32_t>(id)))
                failures.push_back(fmt::format("lesson {0} started and did not complete", LessonName(id)));
        // The lessons the game offers at a level the player has gone past, never started.
        const auto& here = app->player()->progress.hotels.GetCurrentPlayerHotel();
        for (const auto& entry : module->lessons().metas()) {
            const auto& c = entry.condition;
            if (!entry.make || !c || !c->hotelId || !c->level || lessonStarts.contains(entry.lessonId)) continue;
            // Only levels the player has gone past count. A lesson at the present level may still
            // have been about to start when the career ended.
            if (here.id > *c->hotelId || (here.id == *c->hotelId && here.level > *c->level))
                failures.push_back(fmt::format("lesson {0} of level {1}-{2} never started", LessonName(entry.lessonId),
                                               *c->hotelId, *c->level));
        }
        std::string ran;
        for (LessonId id : lessonOrder) ran += (ran.empty() ? "" : " ") + std::to_string(static_cast<int32_t>(id));
        std::string skipped;
        for (LessonId id : passedOver) skipped += (skipped.empty() ? "" : " ") + std::to_string(static_cast<int32_t>(id));
        std::printf("lessons run (%zu): %s\n", lessonOrder.size(), ran.c_str());
        std::printf("lessons not in the game, passed over (%zu): %s\n", passedOver.size(), skipped.c_str());
        std::printf("stations the career brought in itself (%zu)\n", broughtByCareer.size());
        std::printf("levels: %d started, %d won (%d by the admin win), %d lost; %.0f minutes of game time, %lld s waited "
                    "for lives; %.1f s taken\n",
                    levelsStarted, wins, adminWins, losses, static_cast<double>(frame) * frameSeconds / 60.0,
                    static_cast<long long>(waitedSeconds), seconds);
        for (const auto& failure : failures) std::printf("FAILED: %s\n", failure.c_str());
        std::printf("%s\n", failures.empty() ? "career: every lesson on the way ran once" : "career: failed");
        std::fflush(stdout);
    }

    const LessonCareerOptions& options;
    // Neither pointer is owned here. The app stays null until the startup's callback runs, and the
    // module is looked up only after that.
    Core::App* app = nullptr;
    TutorialModuleImpl* module = nullptr;
    int64_t clockMillis = 0;
    int64_t frame = 0;
    int64_t waitedSeconds = 0;
    std::chrono::steady_clock::time_point lastMove = std::chrono::steady_clock::now();
    // These run on different measures: quietFrames counts looks a second apart, playingFrames
    // starts again with each level, and handBackFrames with each change of lesson.
    int sinceChange = 0, quietFrames = 0, handBackFrames = 0, playingFrames = 0;
    LessonId current = LessonId::none;
    int32_t lastCompleted = 0;
    std::map<LessonId, int> lessonStarts;
    std::vector<LessonId> lessonOrder, lessonsCompleted, passedOver;
    // The failures decide the result, while bought holds only the purchases of one visit to the
    // shop and is empty again after it.
    std::vector<std::string> failures, bought, broughtByCareer;
    std::set<std::string> levelsWon;
    std::set<Model::Director::Upgrades::UpgradeId> leftToLessons;
    // Addresses of the gift screens already claimed, shared by the lesson and the popup answers.
    // They are only compared and never followed.
    std::set<const void*> claimed;
    std::map<const void*, int> popupsUp;  // the popups up at the last look, and how many looks
    std::shared_ptr<const View::Components::TutorialKit::TutorialOverlayOptions> answered;
    std::unique_ptr<HandBackPlay> handBack = std::make_unique<HandBackPlay>();
    // Compared with the present level's address and never followed, so it may point to a level
    // that is gone.
    const Model::Game::Game* watchedGame = nullptr;
    std::optional<GameState> levelState;
    bool autoplayed = false;
    bool levelsDone = false;
    // Counted from zero, with -1 for no step seen yet; the notes add one.
    int lastStep = -1;
    std::optional<TutorialTriggerId> lastAwaited;
    bool stuck = false;
    int lostInARow = 0;
    std::string lastLevel;
    int levelsStarted = 0, wins = 0, losses = 0, adminWins = 0;
};

}  // namespace

// The career is a temporary that lives until Play has returned, well within the life of the
// caller's options.
int RunLessonCareer(const LessonCareerOptions& options) { return Career(options).Play(); }

}  // namespace Dev
