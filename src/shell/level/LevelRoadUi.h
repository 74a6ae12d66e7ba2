#pragma once
// What the level road puts on screen: the in-level screen, the hotel camera's modes,
// the popups of the start and of the end of a level, the level-win screen and the
// error popup. The road decides when; this says how. TemplateLevelRoadUi makes them
// from their templates; tests hand the road a recording one.

#include <cstdint>
#include <functional>
#include <memory>

#include "common/PlayerItemId.h"
#include "platform/async/Task.h"

namespace Core {
class App;
class Main;
}  // namespace Core
namespace Core::UI {
class UITask;
}
namespace Model::Game {
struct FlyIndicator;
class Game;
class LevelPopup;
struct GameGoalsStatus;
}  // namespace Model::Game
namespace Model::Level {
class LevelMeta;
}
namespace View::Screen {
class HotelGameScreen;
}
namespace View::Popups {
class StartLevelPopup;
}

namespace Core::AppLifetime {

// The three answers of the lose popup.
struct LevelLoseButtons {
    std::function<void()> onClose;
    std::function<void()> onUpgrades;
    std::function<void()> onRetry;
};

class LevelRoadUi {
public:
    using TaskPtr = std::shared_ptr<Core::UI::UITask>;

    virtual ~LevelRoadUi() = default;

    // --- The in-level screen: made and initialised; the road destroys its object.
    virtual View::Screen::HotelGameScreen& CreateHotelGameScreen(Core::Main& main, Model::Game::Game& game) = 0;
    virtual void StartCinematicFadeIn(View::Screen::HotelGameScreen& screen) = 0;
    virtual Platform::Task<void> ShowLevelBriefingStrip(View::Screen::HotelGameScreen& screen) = 0;
    // The reasons of a loss marked on the screen, and taken off again.
    virtual void ShowLoseReasons(View::Screen::HotelGameScreen& screen, const Model::Game::GameGoalsStatus& status) = 0;
    virtual void HideLoseReasons(View::Screen::HotelGameScreen& screen) = 0;
    // A reward indicator popping up over the running level's scene (and flying on to the
    // goal counter when it flies); a road that draws nothing shows none.
    virtual void ShowFlyIndicator(Model::Game::Game&, const Model::Game::FlyIndicator&) {}

    // --- The hotel camera of the loaded hotel (nothing without one).
    virtual Platform::Task<void> SetCameraGameMode(Core::Main& main, bool gameMode, bool cinematic) = 0;
    virtual void SetCameraInteractive(Core::Main& main, bool interactive) = 0;

    // --- Popups. Each Create answers the popup initialised and not yet queued; one
    // that cannot be made throws.
    // The pre-level popup's copy of the hard or the normal template, not initialised.
    virtual View::Popups::StartLevelPopup& CreateStartLevelPopup(bool hardLevel) = 0;
    virtual TaskPtr CreateNoLivesPopup(Core::App& app) = 0;
    virtual TaskPtr CreateRestrictionFailPopup(Model::Game::Game& game, const Model::Game::GameGoalsStatus& status,
                                               std::function<void()> onClosing) = 0;
    virtual TaskPtr CreateGoalNotMetPopup(Core::App& app, Model::Game::Game& game) = 0;
    // onPurchaseEnd(true) once a continue was bought, (false) when the player gave up.
    virtual TaskPtr CreateSecondChancePopup(Core::App& app, const Model::Game::GameGoalsStatus& status,
                                            std::shared_ptr<const Model::Level::LevelMeta> levelMeta,
                                            int32_t defeatNumber, std::function<void(bool)> onPurchaseEnd) = 0;
    virtual TaskPtr CreateLevelLosePopup(Core::App& app, bool hardLevel, LevelLoseButtons buttons) = 0;
    // Shown through the level (which pauses while it is open).
    virtual std::shared_ptr<Model::Game::LevelPopup> CreateGameExitPopup(Core::Main& main,
                                                                        std::function<void()> onFinishLevel) = 0;
    virtual std::shared_ptr<Model::Game::LevelPopup> CreateBuyBoosterPopup(Core::App& app,
                                                                          Model::Players::PlayerItemId item,
                                                                          const char* source,
                                                                          std::function<void()> onBought) = 0;
    // The hotel's upgrades popup; ends when its task chain has ended.
    virtual Platform::Task<void> OpenUpgradesPopup(Core::App& app) = 0;
    // The generic error popup without an action; not a second one while one is shown.
    virtual void ShowErrorPopup() = 0;
    // Queues the templates of the popups and screens the level's end can open to be read
    // a little a frame, their pages decoded aside, so that no frame of the running level
    // waits on one.
    virtual void ReadRoadTemplatesAhead() {}
    // Wants again the pages the level-win screen draws from, while the level's win plays,
    // so that the window has their pixels at hand when the screen first shows.
    virtual void WantWinScreenPages(bool /*hardLevel*/) {}

    // --- The level-win screen (a plain screen, not a UI task): made, filled from the
    // running level and popped in; onContinue at each press of continue.
    virtual Platform::Task<void> ShowLevelWinScreen(Core::App& app, bool hardLevel, std::function<void()> onContinue) = 0;
    // Faded out and destroyed, or destroyed at once; nothing when it is gone.
    virtual void CloseLevelWinScreen(bool fadeOut) = 0;
};

}  // namespace Core::AppLifetime
