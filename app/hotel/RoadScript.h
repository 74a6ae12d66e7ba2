#pragma once
// A tap script played as the player plays, in the window: the play button of the hotel
// view tapped, the start-level popup's play, the script's taps in the running level at their
// level times, and the popups of the level's end answered as a player would (the
// second chance taken as often as allowed, then given up; the lose popup closed; the
// win screen continued once it has counted; any other popup over the hotel view
// closed). The run ends back in the hotel view (or after three minutes without).
//
// With HOTEL_ROAD_SEASON=DIR in the environment the run is the season pass's: before the
// level the season pass icon on the hotel view opens its screen; the win's tokens are
// seen counted on the icon; after it the screen's golden-ticket button opens the gold
// screen, whose purchase goes through the test store, and the screen shows the gold row.
// With HOTEL_ROAD_KITTY=DIR the run is the gold kitty's alone, without a level: its icon
// opens the full kitty, which is bought through the test store. With HOTEL_ROAD_CASCADE=DIR
// the run is the cascade's alone, for a player whose last won level's count waits: the
// hotel view's bar fills with it, the filled slot's reward is claimed on the gift screen,
// the bar's tap opens the main popup and its info the start popup. Each showing is saved as
// a picture in DIR and named on stderr ("hotel: season road: ...").
// With HOTEL_ROAD_PICTURES=DIR each popup of the level road is saved in DIR as a picture
// just before it is answered, named by its kind and its turn ("start-level-1.png",
// "win-2.png"; also "second-chance", "lose", "no-lives", and "other" for any other
// popup closed). The no-lives popup of a start without a life is answered with its
// purchase button (a life for gems), or closed when it shows none.
//
// A lesson that runs (a new player's first level) is played through: its bubbles are
// answered as hotel-dev lesson answers them and its level played on once handed over;
// the road then goes on as after any level. A script with taps of its own keeps the
// lessons off (the taps are for the level's own plan).
//
// The script's hotel view steps ("view:...", ViewSteps.h) are taken first, once the
// hotel view stands idle, before the play button is tapped; a script of such steps
// alone ends once they are taken and the hotel view stands idle again.
//
// "TIME win:continue" taps the win screen's continue button through the window TIME
// seconds after the screen was made, as a hasty player does while it still pops in.
//
// "0 player:LEVEL" plays as a new player plays, the lessons live: each level's guests,
// dishes and rooms tapped through the window (PlayerTaps.h), the road taken again from
// the hotel view's play button after each win until the hotel's level LEVEL is won (or
// a level is not). Its gifts are opened and claimed with taps, and the win screen or a
// gift a lesson waits on is answered as without the lesson; a tap on play that starts
// nothing is tapped again. Each level's line names whether its win screen was continued
// and the orders met that no station of the hotel makes.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hotel/PlayerTaps.h"
#include "hotel/ViewSteps.h"
#include "level/runtime/headless/LevelTapScript.h"
#include "shell/TestAppFlagsDto.h"

namespace Core {
class Main;
}
namespace Model::Game {
class Game;
}
namespace Platform {
class Component;
class Window;
}  // namespace Platform
namespace View::Components::TutorialKit {
class TutorialOverlayOptions;
}

namespace HotelApp {

class ScriptedClicks {
public:
    using Tap = Model::Game::LevelTapScript::Tap;
    explicit ScriptedClicks(std::vector<Tap> script)
        : views(ViewSteps::TakeFrom(script)), winTaps(TakeWinTaps(script)), through(TakeThroughLevel(script)),
          taps(std::move(script)) {}

    // The switches of a scripted run: the routines open no popup by themselves (the
    // script answers the level road's), except the daily bonus for a script that
    // collects it.
    static Core::AppLifetime::TestAppFlagsDto QuietFlags(const std::vector<Tap>& script);

    // Presses and releases each tap whose time has come on its target ("shot:FILE"
    // saves the frame instead).
    void Deliver(Model::Game::Game& game, Platform::Window& window);
    // Taps the win screen's continue button for each "win:continue" whose time after
    // the screen was made has come.
    void DeliverOnWinScreen(const Platform::Component* continueButton, float secondsShown, Platform::Window& window);
    const std::vector<ViewSteps::Step>& viewSteps() const { return views; }
    bool hasLevelTaps() const { return !taps.empty(); }
    // The level a player's run plays through ("player:LEVEL"), or 0.
    int32_t throughLevel() const { return through; }

private:
    static std::vector<float> TakeWinTaps(std::vector<Tap>& script);
    static int32_t TakeThroughLevel(std::vector<Tap>& script);

    std::vector<ViewSteps::Step> views;
    std::vector<float> winTaps;
    size_t nextWinTap = 0;
    int32_t through = 0;
    std::vector<Tap> taps;
    size_t next = 0;
};

// Taps through the live events' screens on the hotel view, one step after the other,
// each once its screen has been up a while, saving a picture of it.
class EventRoad {
public:
    struct Step {
        std::string what;
        std::function<bool(Core::Main&)> ready;  // its screen is up
        std::string picture;                     // the file name in the folder, or none
        std::function<void()> tap;               // none: the step only looks
        int settleFrames = 45;
        // A tap pushed as the system's pointer events, through the input's gates.
        std::function<void(Platform::Window&)> windowTap = {};
    };

    EventRoad(std::filesystem::path folder, std::vector<Step> steps) : folder(std::move(folder)), steps(std::move(steps)) {}

    // The season pass's road before and after the level, and the kitty's, from the
    // environment; none when it asks for neither.
    static std::unique_ptr<EventRoad> SeasonBeforeLevel();
    static std::unique_ptr<EventRoad> SeasonAfterLevel();
    static std::unique_ptr<EventRoad> Kitty();
    static std::unique_ptr<EventRoad> Cascade();
    // The marathon's: a competitor to be qualifies (HOTEL_ROAD_MARATHON), or a qualified
    // one is placed in a group and reads its table (HOTEL_ROAD_MARATHON_TABLE).
    static std::unique_ptr<EventRoad> Marathon();
    // HOTEL_ROAD_MARATHON_WIN: a qualified player is placed in a group and reads its
    // table, wins the level, and watches the own row walk up the table after it.
    static std::unique_ptr<EventRoad> MarathonBeforeWin();
    static std::unique_ptr<EventRoad> MarathonAfterWin();

    // True once every step is done (or one did not come in 20 seconds).
    bool AfterFrame(Core::Main& main, Platform::Window& window, int frame);
    bool failed() const { return failure; }
    // A step has tapped: the screens up are the road's own.
    bool driving() const { return next > 0; }
    // The season pass icon's token count once it shows a gain ("+ 10"), saved as a picture.
    void WatchIncome(Platform::Window& window, int frame);

private:
    std::filesystem::path folder;
    std::vector<Step> steps;
    size_t next = 0;
    int readySince = -1, stepSince = -1, incomeSince = -1;
    bool failure = false, incomeSeen = false;
};

class RoadScript {
public:
    RoadScript(ScriptedClicks& clicks, int secondChances);
    ~RoadScript();
    RoadScript(const RoadScript&) = delete;
    RoadScript& operator=(const RoadScript&) = delete;

    // True once the run is over.
    bool AfterFrame(Core::Main& main, Platform::Window& window, int frame);
    // The level was won, or a script of hotel view steps alone took every step.
    bool won() const { return wonLevel; }
    std::optional<std::string> result() const { return finished ? std::optional<std::string>(line) : std::nullopt; }

private:
    // A running lesson's bubbles, answered as hotel-dev lesson answers them, and its level
    // played on once handed over; true while the lesson runs (the road waits). With
    // HOTEL_ROAD_LESSON_PICTURES=DIR each bubble is saved there just before it is
    // answered ("lesson-ID-step-N.png", N the lesson's step from 1).
    bool AnswerLesson(Core::Main& main, Platform::Window& window, int frame);
    // The popups of the level road, each answered once it has been shown a while.
    void AnswerPopups(Core::Main& main, Platform::Window& window, int frame);
    // With HOTEL_ROAD_PICTURES, the frame of a popup about to be answered is saved there.
    void PictureAnswered(Platform::Window& window, const std::string& kind);

    // The live events' roads, when the environment asks for them (see above).
    bool EventRoadsAfterFrame(Core::Main& main, Platform::Window& window, int frame, bool afterTheLevel);
    void ListenForFaults();
    // A player's run: taps on the running level as the player taps.
    void PlayerTapsOn(Model::Game::Game& game, Platform::Window& window, int frame);
    // A player's run: the level's line kept and the road taken again for the next level;
    // false once the run is over.
    bool NextLevel(Core::Main& main);
    // The hotel view steps; true while they run (the level waits).
    bool TakeViewSteps(Core::Main& main, Platform::Window& window, int frame);
    // For a script of view steps alone: true once they are over and the view is idle.
    bool ViewStepsOver(Core::Main& main, int frame);

    ScriptedClicks& clicks;
    const int secondChancesAllowed;
    std::unique_ptr<EventRoad> beforeLevel, afterLevel;
    bool kittyOnly = false, cascadeOnly = false, marathonOnly = false, marathonWin = false, eventRoadFailed = false,
         levelOver = false;
    int logListener = -1;
    ViewSteps views;
    std::optional<std::filesystem::path> answerPictures, lessonPictures;
    std::shared_ptr<const View::Components::TutorialKit::TutorialOverlayOptions> answeredBubble;
    int bubbleSince = -1, bubblesAnswered = 0;
    int answersPictured = 0;
    int secondChancesTaken = 0, giveUpTaps = 0;
    bool started = false, inLevel = false, finished = false, wonLevel = false, levelShown = false;
    std::chrono::steady_clock::time_point pressed;
    int startFrame = 0, shownSince = -1, lastAnswer = -1000, idleFrames = 0, winScreenSince = -1;
    // The frame a tap on the hotel view's play button found no button to tap; whether the
    // tap was answered (a start-level or no-lives popup, or the level); the frames the hotel
    // view has stood idle since a tap that was not.
    int playTapMissedAt = -1000;
    bool playAnswered = false;
    int unansweredPlayFrames = 0;
    const void* shownPopup = nullptr;
    int32_t hotelId = 0, levelNum = 0, livesBefore = 0;
    std::string line;
    // A player's run: the levels' lines so far, the taps, and whether this level's win screen was continued.
    std::string lines;
    PlayerTaps playerTaps;
    size_t unmakeableNoted = 0;
    bool winContinued = false;
};

}  // namespace HotelApp
