#pragma once
// The level road of the main controller: from the play button through the pre-level
// popup to a running level, and from its end (win, loss, second chance, exit) back to
// the hotel view. MainImpl holds one and hands it the level operations of Core::Main;
// it asks the controller for the rest through LevelFlowHost.

#include <functional>
#include <memory>
#include <optional>

#include "common/Main.h"
#include "platform/async/Task.h"

namespace Core::AppLifetime {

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
    explicit LevelFlow(LevelFlowHost& host);
    ~LevelFlow();
    LevelFlow(const LevelFlow&) = delete;
    LevelFlow& operator=(const LevelFlow&) = delete;

    Model::Game::Game* game() const;
    View::Screen::HotelGameScreen* hotelGameScreen() const;

    void StartButtonClicked();
    View::Popups::StartLevelPopup& CreateStartLevelPopup(View::Popups::StartLevelCause cause,
                                                         std::function<void()> onCancel, bool openAfterLose);
    void ShowStartLevelPopup(View::Popups::StartLevelCause cause, std::function<void()> onCancel, bool openAfterLose);
    Platform::Task<void> StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters> boosters);
    Platform::Task<void> StartPlayerLevel(Core::PlayerLevelStart start);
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

private:
    struct State;
    LevelFlowHost& host;
    std::unique_ptr<State> state;
};

}  // namespace Core::AppLifetime
