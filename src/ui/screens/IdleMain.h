#pragma once
// A main controller that does nothing: every operation of the level road, the hotel
// switch and the start ends at once, no screen, level or hotel exists, and waits end at
// once. Stand-in controllers (the developer tools' runs, previews, tests) derive from it
// and give what they need: the application record, the UI task queue and whatever
// operations they play.

#include "common/Main.h"

namespace View::Screen {

class IdleMain : public Core::Main {
public:
    Platform::GameObject& sceneObject() const override;
    HotelViewScreen* hotelViewScreen() const override { return nullptr; }
    bool hasHotelViewScreen() const override { return false; }
    HotelGameScreen* hotelGameScreen() const override { return nullptr; }
    Model::Game::Game* game() const override { return nullptr; }
    World::Hotel::Hotels::HotelObj* hotel() const override { return nullptr; }
    bool hasHotel() const override { return false; }
    bool pause() const override { return false; }
    Platform::GameObject& appModuleListenersHolder() const override { return sceneObject(); }
    Platform::Signal<>& onAppModuleUpdate() override { return update; }

    Platform::Task<void> StartApp(std::function<void()> hideLoadingScreen) override;
    Platform::Task<void> HotelIntroAnim() override;
    void StartButtonClicked() override {}
    // There is no start-level popup to make: throws std::logic_error.
    View::Popups::StartLevelPopup& CreateStartLevelPopup(View::Popups::StartLevelCause cause,
                                                         std::function<void()> onCancel, bool openAfterLose) override;
    void ShowStartLevelPopup(View::Popups::StartLevelCause, std::function<void()>, bool) override {}
    Platform::Task<void> StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters> boosters) override;
    Platform::Task<void> StartPlayerLevel(Core::PlayerLevelStart start) override;
    Platform::Task<void> StartPlayerLevel2(Core::PlayerLevelStart start,
                                           std::optional<Model::Level::CustomLevelStart> overrideStart) override;
    void ShowStartCustomLevelPopup(const Model::Level::CustomLevelStart&) override {}
    Platform::Task<void> StartCustomLevel(Model::Level::CustomLevelStart start) override;
    void AskExitLevel() override {}
    void LevelWin() override {}
    void LevelLoseButMayRecover() override {}
    void ScenarioCreationFailed() override {}
    Platform::Task<void> AdmFinishLevelAndExitToViewScreen() override;
    Platform::Task<void> ApplyVisualHotelUpgrades(const Model::Director::Upgrades::ActiveUpgrades& upgrades) override;
    void RestartApp() override {}
    Platform::Task<void> SwitchHotel(int32_t hotelId, Core::SwitchHotelContext context) override;
    Platform::Sequence CreateSequence() override { return {}; }
    Platform::Sequence CreateHotelSequence() override { return {}; }
    Platform::Task<void> WaitForSecondsTask(float seconds) override;

protected:
    Platform::Signal<> update;
};

}  // namespace View::Screen
