#pragma once
// The main scene controller of the run, on its own scene object "Main" kept across
// scene loads (made by the app scope). It starts the application on the loaded hotel,
// sets up every hotel that loads (the hotel view screen with it), hands the level road
// to its LevelFlow, drives the HUD flags from the UI task queue, stops scaled time
// while the application has no focus, and voices the tutorial's speech on the
// characters. Disposing it (the app scope's end) destroys a running level, then its
// scene object.

#include <functional>
#include <memory>
#include <optional>

#include "common/Main.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "shell/level/LevelFlow.h"

namespace Platform {
class LifetimeScope;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AppSignals;
class PopupOpener;
}  // namespace Core::AppModule
namespace Core::AppModule::Routines {
enum class AppRoutinesContext : int32_t;
}
namespace Core::UI {
struct UIOptions;
}
namespace Core::Utils {
class Log;
}
namespace Model::GameEvents::Events {
class CharacterSayEvent;
class TutorialActionEvent;
enum class HotelSceneSwitchContext : int32_t;
}  // namespace Model::GameEvents::Events

namespace Core {

class MainImpl final : public Platform::Component, public Main, public AppLifetime::LevelFlowHost {
public:
    static const Core::Utils::Log& log();

    // The app scope's controller: a new object "Main" with the controller on it,
    // injected from the scope. Releasing the last reference (the scope's end) disposes
    // it, unless its object has gone already (the frame loop reset first).
    static std::shared_ptr<MainImpl> CreateOnNewObject(Platform::LifetimeScope& scope);

    MainImpl();
    ~MainImpl() override;

    // The container's initialiser: the proxies, the queue, the opener and the signals.
    void Inject(Platform::LifetimeScope& scope);
    // The same, for a controller made by hand (tests, tools).
    void Init(std::shared_ptr<AppLifetime::AppProxy> appProxy, std::shared_ptr<Core::UI::UITaskManager> taskManager,
              std::shared_ptr<AppModule::PopupOpener> popupOpener, std::shared_ptr<AppModule::AppSignals> appSignals);

    // Core::Main
    Platform::GameObject& sceneObject() const override;
    Core::App& app() const override;
    Core::UI::UITaskManager& taskManager() const override;
    View::Screen::HotelViewScreen* hotelViewScreen() const override;
    bool hasHotelViewScreen() const override;
    View::Screen::HotelGameScreen* hotelGameScreen() const override;
    Model::Game::Game* game() const override;
    World::Hotel::Hotels::HotelObj* hotel() const override;
    bool hasHotel() const override;
    bool pause() const override;
    Platform::GameObject& appModuleListenersHolder() const override;
    Platform::Signal<>& onAppModuleUpdate() override { return appModuleUpdate; }

    Platform::Task<void> StartApp(std::function<void()> hideLoadingScreen) override;
    void PrepareHotel() override;
    Platform::Task<void> HotelIntroAnim() override;

    void StartButtonClicked() override;
    View::Popups::StartLevelPopup& CreateStartLevelPopup(View::Popups::StartLevelCause cause,
                                                         std::function<void()> onCancel, bool openAfterLose) override;
    void ShowStartLevelPopup(View::Popups::StartLevelCause cause, std::function<void()> onCancel,
                             bool openAfterLose) override;
    Platform::Task<void> StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters> boosters) override;
    Platform::Task<void> StartPlayerLevel(PlayerLevelStart start) override;
    Platform::Task<void> StartPlayerLevel2(PlayerLevelStart start,
                                           std::optional<Model::Level::CustomLevelStart> overrideStart) override;
    void ShowStartCustomLevelPopup(const Model::Level::CustomLevelStart& start) override;
    Platform::Task<void> StartCustomLevel(Model::Level::CustomLevelStart start) override;
    void AskExitLevel() override;
    void LevelWin() override;
    void LevelLoseButMayRecover() override;
    void ScenarioCreationFailed() override;
    Platform::Task<void> AdmFinishLevelAndExitToViewScreen() override;

    Platform::Task<void> ApplyVisualHotelUpgrades(const Model::Director::Upgrades::ActiveUpgrades& upgrades) override;
    void RestartApp() override;
    Platform::Task<void> SwitchHotel(int32_t hotelId, SwitchHotelContext context) override;

    Platform::Sequence CreateSequence() override;
    Platform::Sequence CreateHotelSequence() override;
    Platform::Task<void> WaitForSecondsTask(float seconds) override;

    // LevelFlowHost
    Core::Main& main() override { return *this; }
    void CloseHotelViewScreen() override;
    void OpenHotelViewScreen() override;

    // The set-up of the loaded hotel: the current hotel recorded, the scene prepared
    // with the player's visible tiers and characters, the hotel view built.
    void InitHotel();
    // The scene's own set-up, once per loaded root.
    void Prepare(World::Hotel::Hotels::HotelObj& root);

    // The end of the app scope: the running level as in its destroy step, then the
    // controller's object.
    void Dispose();

    bool appFocus() const { return focused; }
    bool appPause() const { return paused; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

private:
    void BindListeners();
    void OnTaskQueueChanged(bool isEndQueue, const std::shared_ptr<Core::UI::UIOptions>& options);
    void OnHotelSceneLoadingStarted();
    void OnHotelSceneLoadingFinished(Model::GameEvents::Events::HotelSceneSwitchContext context);
    void OnCharacterSay(const Model::GameEvents::Events::CharacterSayEvent& event);
    void OnTutorialAction(const Model::GameEvents::Events::TutorialActionEvent& event);
    void RunRoutines(AppModule::Routines::AppRoutinesContext context);
    void StopPeriodicRoutines();
    // The tutorial's first run (hotel 1, level 1, lessons on and starting by themselves).
    bool IsFirstRun() const;

    std::shared_ptr<AppLifetime::AppProxy> appProxy;
    std::shared_ptr<Core::UI::UITaskManager> tasks;
    std::shared_ptr<AppModule::PopupOpener> popupOpener;
    std::shared_ptr<AppModule::AppSignals> appSignals;
    std::unique_ptr<AppLifetime::LevelFlow> levelFlow;
    // The window's key that opens the admin panel.
    Platform::Subscription admPanelKey;
    // The app whose HUD hooks the start installed (taken back when this ends; only
    // compared, never used, as the app may have ended first).
    Core::App* hudHooksFor = nullptr;
    Platform::Ref<View::Screen::HotelViewScreen> viewScreen;
    Platform::Ref<World::Hotel::Hotels::HotelObj> hotelRoot;
    Platform::Ref<World::Hotel::Hotels::HotelObj> preparedRoot;
    Platform::Signal<> appModuleUpdate;
    bool focused = true;
    bool paused = false;
    bool listenersBound = false;
    bool disposed = false;
};

}  // namespace Core
