#pragma once
// The main scene controller of a run, as every module sees it (App::main()): the UI
// task queue, the two HUD screens, the running level and the loaded hotel; the start of
// the application, the level road and the hotel switch. The shell's MainImpl is the
// one implementation; it lives on the scene object "Main", kept across scene loads.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/ActiveBoosters.h"
#include "common/StartLevelCause.h"
#include "platform/async/Task.h"
#include "platform/reactive/Signal.h"
#include "platform/tween/Sequence.h"

namespace Platform {
class GameObject;
}
namespace Core {
class App;
}
namespace Core::UI {
class UITaskManager;
}
namespace View::Screen {
class HotelViewScreen;
class HotelGameScreen;
}  // namespace View::Screen
namespace View::Popups {
class StartLevelPopup;
}
namespace Model::Game {
class Game;
}
namespace Model::Level {
struct CustomLevelStart;
}
namespace Model::Director::Scenario {
class Scenario;
}
namespace Model::Director::Upgrades {
class ActiveUpgrades;
}
namespace World::Hotel::Hotels {
class HotelObj;
}
namespace Core::AppModule::Tutorial {
enum class LessonId : int32_t;
}

namespace Core {

// Why a hotel is being switched to (analytics and the routines read it).
enum class SwitchHotelContext : int32_t {
    myHotels = 0,
    nextHotel = 1,
    adm = 2,
    // To show an achievement's place: the routines run as after an inspection.
    achievementInspect = 3,
};

// The arguments of a start of the player's own level; absent ones take the current
// hotel's values.
struct PlayerLevelStart {
    Model::Game::ActiveBoosters boosters;
    std::optional<int32_t> levelNum;
    std::shared_ptr<const Model::Director::Scenario::Scenario> customScenario;
    std::optional<Core::AppModule::Tutorial::LessonId> runningTutorId;
    std::optional<int32_t> recommendedUpgradesLevel;
    std::function<void()> onGamePreparedToStart;
};

class Main {
public:
    virtual ~Main() = default;

    virtual Platform::GameObject& sceneObject() const = 0;
    virtual Core::App& app() const = 0;
    virtual Core::UI::UITaskManager& taskManager() const = 0;
    // Null while the screen does not exist.
    virtual View::Screen::HotelViewScreen* hotelViewScreen() const = 0;
    virtual bool hasHotelViewScreen() const = 0;
    virtual View::Screen::HotelGameScreen* hotelGameScreen() const = 0;
    // Null outside levels.
    virtual Model::Game::Game* game() const = 0;
    // Null while a hotel scene loads.
    virtual World::Hotel::Hotels::HotelObj* hotel() const = 0;
    virtual bool hasHotel() const = 0;
    // The running level's pause; false without a level.
    virtual bool pause() const = 0;
    // App modules bind their game-event handlers to it, so they live as long as the controller.
    virtual Platform::GameObject& appModuleListenersHolder() const = 0;
    // Raised once per frame.
    virtual Platform::Signal<>& onAppModuleUpdate() = 0;

    // Sets up the loaded hotel's scene ahead of StartApp, which then finds it set up: the
    // start-up does it in a frame of its own under the loading screen. Nothing without a
    // hotel, or for another hotel than the player's.
    virtual void PrepareHotel() {}
    virtual Platform::Task<void> StartApp(std::function<void()> hideLoadingScreen) = 0;
    virtual Platform::Task<void> HotelIntroAnim() = 0;

    // The level road.
    virtual void StartButtonClicked() = 0;
    virtual View::Popups::StartLevelPopup& CreateStartLevelPopup(View::Popups::StartLevelCause cause,
                                                                 std::function<void()> onCancel, bool openAfterLose) = 0;
    virtual void ShowStartLevelPopup(View::Popups::StartLevelCause cause, std::function<void()> onCancel,
                                     bool openAfterLose) = 0;
    virtual Platform::Task<void> StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters> boosters) = 0;
    virtual Platform::Task<void> StartPlayerLevel(PlayerLevelStart start) = 0;
    virtual Platform::Task<void> StartPlayerLevel2(PlayerLevelStart start,
                                                   std::optional<Model::Level::CustomLevelStart> overrideStart) = 0;
    virtual void ShowStartCustomLevelPopup(const Model::Level::CustomLevelStart& start) = 0;
    virtual Platform::Task<void> StartCustomLevel(Model::Level::CustomLevelStart start) = 0;
    virtual void AskExitLevel() = 0;
    virtual void LevelWin() = 0;
    virtual void LevelLoseButMayRecover() = 0;
    virtual void ScenarioCreationFailed() = 0;
    virtual Platform::Task<void> AdmFinishLevelAndExitToViewScreen() = 0;

    // Hotels.
    virtual Platform::Task<void> ApplyVisualHotelUpgrades(const Model::Director::Upgrades::ActiveUpgrades& upgrades) = 0;
    virtual void RestartApp() = 0;
    // Ends when the hotel is loaded and set up; at once when it is loaded already; with a
    // cancellation (OperationCanceledError) while another hotel loads.
    virtual Platform::Task<void> SwitchHotel(int32_t hotelId, SwitchHotelContext context) = 0;

    // Sequences and waits.
    // Killed with the controller's object.
    virtual Platform::Sequence CreateSequence() = 0;
    // Killed with the hotel scene.
    virtual Platform::Sequence CreateHotelSequence() = 0;
    // Level time while a level exists (only while it is unpaused), else scaled time.
    virtual Platform::Task<void> WaitForSecondsTask(float seconds) = 0;
};

}  // namespace Core
