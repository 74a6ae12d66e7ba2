#pragma once
// The application around a running level when there is none: the level flow played
// without screens (its sounds, the win and lose animations, commands and statistics,
// the second chance by a policy), a player of item amounts and coins, and a record of
// every command, analytics event, indicator and popup. Tests and the developer tool
// play levels with it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/runtime/analytics/LevelAnalytics.h"
#include "level/runtime/game/FlyIndicators.h"
#include "level/runtime/game/GoalsStatus.h"
#include "level/runtime/game/LevelCommandRunner.h"
#include "level/runtime/game/LevelMain.h"
#include "level/runtime/game/LevelPopup.h"
#include "level/runtime/game/LevelTutorialSwitches.h"
#include "platform/math/Vector.h"

namespace Model::Game {

class Game;

class HeadlessLevelMain final : public LevelMain,
                                public LevelCommandRunner,
                                public LevelAnalytics,
                                public FlyIndicators {
public:
    // How the offered second chance is answered.
    enum class SecondChance { never, accept };

    // What ended the level, taken when it was decided.
    struct Outcome {
        bool won = false;
        GameGoalsStatus status;
        int32_t ticks = 0;
        float timeLeft = 0;
        int32_t guestsLeftToSpawn = 0;
    };

    Game* game = nullptr;

    // --- The player
    std::map<Model::Players::PlayerItemId, int32_t> items;
    std::map<Model::Players::PlayerItemId, int32_t> spendStats;
    int32_t hotelId = 1;
    int32_t levelAttempt = 1;
    int32_t firstHotelLevel = 1;
    bool isInMaxAvailableHotel = true;
    std::optional<Core::AppModule::Happenings::Marathon::MarathonTarget> marathonTarget;
    std::optional<Core::AppModule::Happenings::Cascade::CascadeTarget> cascadeTarget;
    LevelTutorialSwitches tutorialSwitches;
    World::Hotel::Skins::ActiveSkins* heroSkins = nullptr;

    // --- The flow
    SecondChance secondChance = SecondChance::never;
    int32_t maxSecondChances = 3;
    std::optional<Outcome> outcome;  // the last decision
    // Each step of the flow, in order: "LevelWin", "LevelLoseButMayRecover",
    // "SecondChance", "LevelLose", "ScenarioCreationFailed", "ErrorPopup", ...
    std::vector<std::string> flow;
    bool ended = false;  // the level reached its final state (or was destroyed)

    // --- The records
    std::vector<std::string> journal;  // "| Command: Name(arg: value, ...)"
    std::vector<std::pair<std::string, LevelStatData>> analytics;
    std::vector<FlyIndicator> shownIndicators;
    // Where each of them appeared: its anchor's world position at the moment (the
    // anchor may go right after, with the bubble it belongs to).
    std::vector<std::optional<Platform::Vector3>> shownIndicatorsFrom;
    std::vector<std::string> popups;
    // When set, the level's commands run there (the player's own command module)
    // instead of being recorded here.
    LevelCommandRunner* playerCommands = nullptr;
    // Runs when a buy-booster popup opens: true buys the item (one more of it).
    std::function<bool(Model::Players::PlayerItemId)> buyInPopup;

    // LevelMain
    void LevelWin() override;
    void LevelLoseButMayRecover() override;
    void ScenarioCreationFailed() override;
    Platform::Task<void> AdmFinishLevelAndExitToViewScreen() override;
    void OpenAdmStartLevel() override { flow.push_back("OpenAdmStartLevel"); }
    Platform::GameObject* sceneObject() override { return nullptr; }
    LevelCommandRunner& commands() override { return playerCommands ? *playerCommands : *this; }
    LevelAnalytics& stats() override { return *this; }
    FlyIndicators& indicators() override { return *this; }
    std::shared_ptr<LevelPopup> CreateBuyBoosterPopup(Model::Players::PlayerItemId item, const char* source,
                                                      std::function<void()> onBought) override;
    void ClearUseCinematicCameraForNextLevel() override {}
    int32_t PlayerItemAmount(Model::Players::PlayerItemId item) const override;
    std::map<Model::Players::PlayerItemId, int32_t> PlayerSpendStats() const override { return spendStats; }
    int32_t CurrentLevelAttempt() const override { return levelAttempt; }
    int32_t CurrentHotelId() const override { return hotelId; }
    int32_t FirstHotelLevel() const override { return firstHotelLevel; }
    bool IsInMaxAvailableHotel() const override { return isInMaxAvailableHotel; }
    void SetHoldSyncFlag(bool) override {}
    std::optional<Core::AppModule::Happenings::Marathon::MarathonTarget> MarathonTarget() const override {
        return marathonTarget;
    }
    std::optional<Core::AppModule::Happenings::Cascade::CascadeTarget> CascadeTarget() const override {
        return cascadeTarget;
    }
    const LevelTutorialSwitches& TutorialSwitches() const override { return tutorialSwitches; }
    World::Hotel::Skins::ActiveSkins* HeroSkins() const override { return heroSkins; }

    // LevelCommandRunner
    void UseBooster(Model::Players::PlayerItemId item) override;
    void GameWin(Game& level) override;
    void GameLose(Game& level) override;
    void DoubleRewardForVideoAds(Game& level) override;

    // LevelAnalytics: recorded, and handed on when a module is given.
    LevelAnalytics* forwardStats = nullptr;
    void OnLevelStart(const LevelStatData& data) override { Record("levelStart", data, &LevelAnalytics::OnLevelStart); }
    void OnLevelWin(const LevelStatData& data) override { Record("levelWin", data, &LevelAnalytics::OnLevelWin); }
    void OnLevelLoss(const LevelStatData& data) override { Record("levelLoss", data, &LevelAnalytics::OnLevelLoss); }
    void OnLevelItemSpend(const LevelStatData& data) override {
        Record("levelItemSpend", data, &LevelAnalytics::OnLevelItemSpend);
    }

    // FlyIndicators
    void AppearAndFly(const FlyIndicator& indicator) override;

    // The item the level's coin rewards go to (the current hotel's coins).
    Model::Players::PlayerItemId coinItem = Model::Players::PlayerItemId::coin1;

private:
    void TakeOutcome(bool won);
    Platform::Task<void> WinFlow();
    Platform::Task<void> LoseFlow();
    void Journal(const std::string& name, const std::string& args);
    void Record(const char* event, const LevelStatData& data, void (LevelAnalytics::*forward)(const LevelStatData&)) {
        analytics.emplace_back(event, data);
        if (forwardStats) (forwardStats->*forward)(data);
    }
};

}  // namespace Model::Game
