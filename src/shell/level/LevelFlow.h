#pragma once
// The level road of the main controller: from the play button through the pre-level
// popup to a running level, and from its end (win, loss, second chance, exit) back to
// the hotel view. MainImpl holds one and hands it the level operations of Core::Main;
// it asks the controller for the rest through LevelFlowHost. The level reaches the
// road through levelMain(), which every level it prepares is given.

#include <functional>
#include <memory>
#include <optional>

#include "common/Main.h"
#include "platform/async/Task.h"

namespace Model::Game {
class LevelMain;
struct GameGoalsStatus;
}  // namespace Model::Game
namespace Core::UI {
class UITask;
}

namespace Core::AppLifetime {

class LevelRoadUi;

// What the level road asks of the main controller that holds it.
class LevelFlowHost {
public:
    virtual ~LevelFlowHost() = default;
    virtual Core::Main& main() = 0;
    // Destroys the hotel view screen when it exists.
    virtual void CloseHotelViewScreen() = 0;
    // Builds the hotel view screen anew (the return from a level).
    virtual void OpenHotelViewScreen() = 0;
};

class LevelFlow {
public:
    // The screens and popups made from their templates.
    explicit LevelFlow(LevelFlowHost& host);
    // ... or by the given ui.
    LevelFlow(LevelFlowHost& host, std::unique_ptr<LevelRoadUi> ui);
    ~LevelFlow();
    LevelFlow(const LevelFlow&) = delete;
    LevelFlow& operator=(const LevelFlow&) = delete;

    Model::Game::Game* game() const;
    View::Screen::HotelGameScreen* hotelGameScreen() const;
    // The application as the running level sees it.
    // The seed every player level's plan takes from now on (scripted runs replay a tap
    // script against a known plan); none: a fresh plan each time.
    static void SetScriptedPlanSeed(std::optional<int32_t> seed);
    Model::Game::LevelMain& levelMain() const;

    void StartButtonClicked();
    View::Popups::StartLevelPopup& CreateStartLevelPopup(View::Popups::StartLevelCause cause,
                                                         std::function<void()> onCancel, bool openAfterLose);
    void ShowStartLevelPopup(View::Popups::StartLevelCause cause, std::function<void()> onCancel, bool openAfterLose);
    Platform::Task<void> StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters> boosters);
    Platform::Task<void> StartPlayerLevel(Core::PlayerLevelStart start);
    // A lesson's own level (the start names the running lesson): a start that throws is
    // handled as a player's start (logged once, the error popup, the view left usable)
    // and the lesson is stopped as an interrupted one.
    Platform::Task<void> StartPlayerLevel2(Core::PlayerLevelStart start,
                                           std::optional<Model::Level::CustomLevelStart> overrideStart);
    void ShowStartCustomLevelPopup(const Model::Level::CustomLevelStart& start);
    Platform::Task<void> StartCustomLevel(Model::Level::CustomLevelStart start);
    void AskExitLevel();
    void LevelWin();
    void LevelLoseButMayRecover();
    void ScenarioCreationFailed();
    Platform::Task<void> AdmFinishLevelAndExitToViewScreen();
    // The controller's disposal: the running level goes as in its destroy step.
    void DestroyGame();

    // The level is destroyed, the hotel view built again, the camera brought back and
    // the routine chain started (levelWin or levelLose); it runs to its first wait
    // inside the call.
    Platform::Task<void> DestroyGameAndExitToViewScreen(bool isWon, bool openUpgradesPopup, bool restoreHotelCamera,
                                                        bool runRoutines);

private:
    struct State;
    LevelFlowHost& host;
    std::unique_ptr<State> state;

    // The handler once the player has a life (after the no-lives popup when there is
    // none); onFailed when that popup cannot be shown (the error popup is).
    void CheckLives(std::function<void()> handler, std::function<void()> onFailed);
    Platform::Task<void> PrepareGameForRestart();
    // A start the player asked for (the play button, a pre-level popup's start, a retry
    // after a loss) whose step throws: logged once, the error popup shown, and the hotel
    // view left usable: the level it made goes, a view closed for the level comes back
    // as after a cancel, and onFailed runs on a view still there (the retry's own way
    // back, which the new level would have made unneeded). Answers whether it started.
    Platform::Task<bool> StartOrShowError(Platform::Task<void> starting, std::function<void()> onFailed = nullptr);
    Platform::Task<void> StartPreparedLevel();
    // A failed preparation: the level object goes without its destroy step.
    void DropUnpreparedGame();
    void DestroyLevel();
    void CloseHotelGameScreen();
    Platform::Task<void> WinFlow();
    Platform::Task<void> GameOverSequence();
    void OnLevelWinContinue();
    void QueueSecondChancePopup(const Model::Game::GameGoalsStatus& status);
    void QueueLevelLosePopup();
    void RetryAfterLose();
    // Queues a popup of the end of a level. When it cannot be made or queued, or its
    // chain ends while the road still waits for its answer (answered false), the level
    // is left for the hotel view with the error popup: never a level that stands still.
    void QueueEndPopup(const char* what, const std::function<std::shared_ptr<Core::UI::UITask>()>& create,
                       std::shared_ptr<bool> answered);
    Platform::Task<void> CheckAnswered(const char* what, std::shared_ptr<bool> answered);
    void LeaveAfterFailedPopup(const char* what, bool isWon);
};

}  // namespace Core::AppLifetime
