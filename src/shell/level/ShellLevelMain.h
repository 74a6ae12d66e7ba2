#pragma once
// The application as a running level of the game reaches it: the end of the level
// goes to the level road, the player's changes run as the player's commands, the
// analytics go to the game's analytics module, and the player facts are read from
// the player record at each call.

#include <memory>

#include "level/runtime/analytics/LevelAnalytics.h"
#include "level/runtime/game/FlyIndicators.h"
#include "level/runtime/game/LevelMain.h"
#include "level/runtime/game/LevelTutorialSwitches.h"

namespace Core {
class App;
class Main;
}  // namespace Core

namespace Core::AppLifetime {

class LevelFlow;
class LevelRoadUi;

class ShellLevelMain final : public Model::Game::LevelMain {
public:
    ShellLevelMain(LevelFlow& flow, LevelRoadUi& ui, std::function<Core::Main&()> main);
    ~ShellLevelMain() override;

    // Where the level's reward indicators go instead of the road's screen (a test's record).
    Model::Game::FlyIndicators* indicatorsTarget = nullptr;

    void LevelWin() override;
    void LevelLoseButMayRecover() override;
    void ScenarioCreationFailed() override;
    Platform::Task<void> AdmFinishLevelAndExitToViewScreen() override;
    void OpenAdmStartLevel() override;
    Platform::GameObject* sceneObject() override;

    Model::Game::LevelCommandRunner& commands() override;
    Model::Game::LevelAnalytics& stats() override;
    Model::Game::FlyIndicators& indicators() override { return indicatorsHub; }
    std::shared_ptr<Model::Game::LevelPopup> CreateBuyBoosterPopup(Model::Players::PlayerItemId item,
                                                                   const char* source,
                                                                   std::function<void()> onBought) override;
    void ClearUseCinematicCameraForNextLevel() override;

    int32_t PlayerItemAmount(Model::Players::PlayerItemId item) const override;
    std::map<Model::Players::PlayerItemId, int32_t> PlayerSpendStats() const override;
    int32_t CurrentLevelAttempt() const override;
    int32_t CurrentHotelId() const override;
    int32_t FirstHotelLevel() const override;
    bool IsInMaxAvailableHotel() const override;
    void SetHoldSyncFlag(bool value) override;
    std::optional<Core::AppModule::Happenings::Marathon::MarathonTarget> MarathonTarget() const override;
    std::optional<Core::AppModule::Happenings::Cascade::CascadeTarget> CascadeTarget() const override;
    // The running lesson's switches, read afresh at each call.
    const Model::Game::LevelTutorialSwitches& TutorialSwitches() const override;
    World::Hotel::Skins::ActiveSkins* HeroSkins() const override;

private:
    class Indicators final : public Model::Game::FlyIndicators {
    public:
        explicit Indicators(ShellLevelMain& owner) : owner(owner) {}
        void AppearAndFly(const Model::Game::FlyIndicator& indicator) override;

    private:
        ShellLevelMain& owner;
    };
    // Analytics without an analytics module go nowhere.
    class NoAnalytics final : public Model::Game::LevelAnalytics {
    public:
        void OnLevelStart(const Model::Game::LevelStatData&) override {}
        void OnLevelWin(const Model::Game::LevelStatData&) override {}
        void OnLevelLoss(const Model::Game::LevelStatData&) override {}
        void OnLevelItemSpend(const Model::Game::LevelStatData&) override {}
    };

    Core::App& app() const;

    LevelFlow& flow;
    LevelRoadUi& ui;
    std::function<Core::Main&()> main;
    Indicators indicatorsHub{*this};
    NoAnalytics noAnalytics;
    std::unique_ptr<Model::Game::LevelCommandRunner> runner;
    std::unique_ptr<Model::Game::LevelAnalytics> analytics;
    mutable Model::Game::LevelTutorialSwitches tutorialSwitches;
};

}  // namespace Core::AppLifetime
