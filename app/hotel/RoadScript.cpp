#include "hotel/RoadScript.h"

#include <cstdio>
#include <limits>
#include <string>

#include "common/App.h"
#include "common/AppRoutines.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/player/lives/PlayerLives.h"
#include "hotel/ClickTargets.h"
#include "level/runtime/Game.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/window/Window.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/level/LevelLosePopup.h"
#include "ui/popups/level/SecondChancePopup.h"
#include "ui/popups/level/StartLevelPopup.h"
#include "ui/screens/levelwin/LevelWinScreen.h"

namespace HotelApp {

namespace {

// Frames a popup is shown before the script answers it (its show animation ends first).
constexpr int answerAfterFrames = 45;

template <class T>
T* OpenPopup() {
    T* popup = Platform::SceneManager::FindObjectOfType<T>();
    if (!popup || popup->IsFinishingOrFinished() || popup->state() != Core::UI::UITaskState::running) return nullptr;
    return popup;
}

int32_t LivesNow(Core::App& app) { return app.shortcuts ? app.shortcuts->LivesContextNow().GetCurrentLives() : 0; }

std::string LivesText(int32_t lives) {
    return lives == std::numeric_limits<int32_t>::max() ? std::string("unlimited") : std::to_string(lives);
}

}  // namespace

void ScriptedClicks::Deliver(Model::Game::Game& game, Platform::Window& window) {
    const float now = float(game.ticks()) / 10.0f;
    while (next < taps.size() && taps[next].time <= now + 1e-4f) {
        const Tap& tap = taps[next++];
        if (tap.target.rfind("shot:", 0) == 0) {
            window.SaveScreenshot(tap.target.substr(5));
            continue;
        }
        const ClickPoint point = FindClickPoint(game, tap.target);
        if (!point.screen) {
            std::fprintf(stderr, "hotel: click %.1f %s missed: %s\n", tap.time, tap.target.c_str(), point.why.c_str());
            continue;
        }
        using Kind = Platform::WindowPointerEvent::Kind;
        window.PushPointer({Kind::move, *point.screen, 0, 0});
        window.PushPointer({Kind::down, *point.screen, 0, 0});
        window.PushPointer({Kind::up, *point.screen, 0, 0});
    }
}

void RoadScript::AnswerPopups(Core::Main& main, int frame) {
    // One answer at a time, each after its popup has been up a while.
    const void* popup = nullptr;
    std::function<void()> answer;
    if (auto* start = OpenPopup<View::Popups::StartLevelPopup>()) {
        popup = start;
        answer = [this, start] {
            // The level starts from this tap: its time to the first frame counts from here.
            pressed = std::chrono::steady_clock::now();
            if (auto* play = start->startBtn.Get()) play->Press();
        };
    } else if (auto* offer = OpenPopup<View::Popups::SecondChancePopup>()) {
        popup = offer;
        answer = [this, offer] {
            if (secondChancesTaken < secondChancesAllowed && giveUpTaps == 0) {
                ++secondChancesTaken;
                std::fprintf(stderr, "hotel: second chance %d taken\n", secondChancesTaken);
                if (auto* buy = offer->purchaseBtn.Get()) buy->Press();
            } else if (auto* close = offer->closeBtn.Get()) {
                // The first tap shows what giving up loses, the second gives up.
                ++giveUpTaps;
                close->Press();
            }
        };
    } else if (auto* lost = OpenPopup<View::Popups::LevelLosePopup>()) {
        popup = lost;
        answer = [lost] {
            if (auto* close = lost->closeBtn.Get()) close->Press();
        };
    } else if (auto* win = Platform::SceneManager::FindObjectOfType<View::Screen::LevelWin::LevelWinScreen>()) {
        auto* next = win->continueBtn.Get();
        if (next && next->interactable() && !win->inBaseAnimation()) {
            popup = win;
            answer = [next] { next->Press(); };
        }
    } else if (auto task = main.taskManager().GetActive(); task && !main.game()) {
        // Any other popup over the hotel view (a live event's, opened by itself) is closed.
        if (auto* other = dynamic_cast<Core::UI::Pref::BasePopup*>(task->component());
            other && !other->IsFinishingOrFinished() && other->state() == Core::UI::UITaskState::running) {
            popup = other;
            answer = [other, name = task->Describe()] {
                std::fprintf(stderr, "hotel: closed %s\n", name.c_str());
                other->HideAndClose();
            };
        }
    }
    if (popup != shownPopup) {
        shownPopup = popup;
        shownSince = frame;
        if (!popup) giveUpTaps = 0;
    }
    if (!popup || frame - shownSince < answerAfterFrames || frame - lastAnswer < answerAfterFrames) return;
    lastAnswer = frame;
    answer();
}

bool RoadScript::TakeViewSteps(Core::Main& main, Platform::Window& window, int frame) {
    if (views.done()) return false;
    if (!views.begun() && (frame < 5 || !main.hasHotelViewScreen() || main.taskManager().GetActive())) return false;
    views.AfterFrame(main, window, Platform::Time::deltaTime());
    return true;
}

bool RoadScript::ViewStepsOver(Core::Main& main, int frame) {
    const bool idle = main.hasHotelViewScreen() && !main.taskManager().GetActive();
    idleFrames = idle ? idleFrames + 1 : 0;
    if (idleFrames <= 30 && frame < 60 * 30 * 3) return false;
    finished = true;
    wonLevel = idleFrames > 30 && views.missed() == 0;
    const auto* player = main.app().player();
    line = "hotel view steps: " + std::to_string(views.taken()) + " taken, " + std::to_string(views.missed()) +
           " missed, " + (idleFrames > 30 ? "back in the hotel view" : "not back in the hotel view") + " with " +
           std::to_string(player ? player->items.GetAmount(Model::Players::PlayerItemId::gem) : 0) + " gems";
    return true;
}

bool RoadScript::AfterFrame(Core::Main& main, Platform::Window& window, int frame) {
    Core::App& app = main.app();
    auto* player = app.player();
    if (!player) return false;
    if (!started) {
        if (TakeViewSteps(main, window, frame)) return false;
        if (views.any() && !clicks.hasLevelTaps()) return ViewStepsOver(main, frame);
        AnswerPopups(main, frame);
        if (frame < 5 || !main.hasHotelViewScreen() || main.taskManager().GetActive()) return false;
        hotelId = player->progress.hotels.currentHotelId;
        levelNum = player->progress.hotels.GetCurrentPlayerHotel().level;
        livesBefore = LivesNow(app);
        started = true;
        startFrame = frame;
        pressed = std::chrono::steady_clock::now();
        main.StartButtonClicked();
        return false;
    }
    if (!levelShown && main.game() && main.hotelGameScreen()) {
        // The frame after the one that made the level and its screen: the level's first drawn.
        levelShown = true;
        const auto took = std::chrono::steady_clock::now() - pressed;
        std::fprintf(stderr, "hotel: play to the level's first frame: %lld ms\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    }
    if (Model::Game::Game* game = main.game(); game && game->isPlaying()) {
        inLevel = true;
        clicks.Deliver(*game, window);
    }
    AnswerPopups(main, frame);
    // Back in the hotel view, nothing queued and the routines after the level done, for a second.
    const bool idle = inLevel && !main.game() && main.hasHotelViewScreen() && !main.taskManager().GetActive() &&
                      !(app.appRoutines && app.appRoutines->inRoutineChain());
    idleFrames = idle ? idleFrames + 1 : 0;
    const bool back = idleFrames > 30;
    if (back || frame - startFrame > 60 * 30 * 3) {
        const int32_t now = player->progress.hotels.Get(hotelId).level;
        finished = true;
        wonLevel = back && now > levelNum;
        const int32_t lives = LivesNow(app);
        line = "hotel " + std::to_string(hotelId) + " level " + std::to_string(levelNum) + ": " +
               (wonLevel ? "won" : back ? "lost" : "not over") + ", back in the hotel view with " +
               std::to_string(app.shortcuts ? app.shortcuts->hotelCoinAmount() : 0) + " coins, level " +
               std::to_string(now) + " on the play button, " + LivesText(lives) + " lives (" +
               LivesText(livesBefore) + " before), " + std::to_string(secondChancesTaken) + " second chances taken";
        return true;
    }
    return false;
}

}  // namespace HotelApp
