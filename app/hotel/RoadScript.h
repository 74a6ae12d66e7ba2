#pragma once
// A tap script played as the player plays, in the window: the play button of the hotel
// view, the start-level popup's play, the script's taps in the running level at their
// level times, and the popups of the level's end answered as a player would (the
// second chance taken as often as allowed, then given up; the lose popup closed; the
// win screen continued once it has counted; any other popup over the hotel view
// closed). The run ends back in the hotel view (or after three minutes without).
// The script's hotel view steps ("view:...", ViewSteps.h) are taken first, once the
// hotel view stands idle, before the play button is tapped; a script of such steps
// alone ends once they are taken and the hotel view stands idle again.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "hotel/ViewSteps.h"
#include "level/runtime/headless/LevelTapScript.h"

namespace Core {
class Main;
}
namespace Model::Game {
class Game;
}
namespace Platform {
class Window;
}

namespace HotelApp {

class ScriptedClicks {
public:
    using Tap = Model::Game::LevelTapScript::Tap;
    explicit ScriptedClicks(std::vector<Tap> script) : views(ViewSteps::TakeFrom(script)), taps(std::move(script)) {}

    // Presses and releases each tap whose time has come on its target ("shot:FILE"
    // saves the frame instead).
    void Deliver(Model::Game::Game& game, Platform::Window& window);
    const std::vector<ViewSteps::Step>& viewSteps() const { return views; }
    bool hasLevelTaps() const { return !taps.empty(); }

private:
    std::vector<ViewSteps::Step> views;
    std::vector<Tap> taps;
    size_t next = 0;
};

class RoadScript {
public:
    RoadScript(ScriptedClicks& clicks, int secondChances)
        : clicks(clicks), secondChancesAllowed(secondChances), views(clicks.viewSteps()) {}

    // True once the run is over.
    bool AfterFrame(Core::Main& main, Platform::Window& window, int frame);
    // The level was won, or a script of hotel view steps alone took every step.
    bool won() const { return wonLevel; }
    std::optional<std::string> result() const { return finished ? std::optional<std::string>(line) : std::nullopt; }

private:
    // The popups of the level road, each answered once it has been shown a while.
    void AnswerPopups(Core::Main& main, int frame);

    // The hotel view steps; true while they run (the level waits).
    bool TakeViewSteps(Core::Main& main, Platform::Window& window, int frame);
    // For a script of view steps alone: true once they are over and the view is idle.
    bool ViewStepsOver(Core::Main& main, int frame);

    ScriptedClicks& clicks;
    const int secondChancesAllowed;
    ViewSteps views;
    int secondChancesTaken = 0, giveUpTaps = 0;
    bool started = false, inLevel = false, finished = false, wonLevel = false, levelShown = false;
    std::chrono::steady_clock::time_point pressed;
    int startFrame = 0, shownSince = -1, lastAnswer = -1000, idleFrames = 0;
    const void* shownPopup = nullptr;
    int32_t hotelId = 0, levelNum = 0, livesBefore = 0;
    std::string line;
};

}  // namespace HotelApp
