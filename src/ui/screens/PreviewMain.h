#pragma once
// A main controller for showing and measuring the HUD without the shell (the developer
// tool's pictures, benchmarks): it holds an application record with a player of its
// own and a UI task queue; the level road and the hotel switch do nothing.

#include <memory>
#include <string>

#include "common/Main.h"
#include "platform/scene/Ref.h"

namespace Model::Players {
class Player;
}
namespace Core::AppLifetime {
class AppProxyImpl;
}
namespace Core::UI {
class UITaskManagerImpl;
}

namespace View::Screen {

class PreviewMain final : public Core::Main {
public:
    // A new player, in the given hotel at the given level (the hotels before it open).
    explicit PreviewMain(int32_t hotelId = 1, int32_t level = 1);
    ~PreviewMain() override;

    Model::Players::Player& player() const { return *previewPlayer; }

    Platform::GameObject& sceneObject() const override;
    Core::App& app() const override { return *record; }
    Core::UI::UITaskManager& taskManager() const override;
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

private:
    std::shared_ptr<Core::App> record;
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> proxy;
    std::shared_ptr<Model::Players::Player> previewPlayer;
    std::unique_ptr<Core::UI::UITaskManagerImpl> queue;
    Platform::Ref<Platform::GameObject> holder;
    Platform::Signal<> update;
};

}  // namespace View::Screen
