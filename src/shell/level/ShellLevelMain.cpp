#include "shell/level/ShellLevelMain.h"

#include "common/App.h"
#include "common/AppRoutines.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "data/player/Player.h"
#include "data/player/hotels/PlayerHotel.h"
#include "events/cascade/CascadeCtl.h"
#include "foundation/core/log/Log.h"
#include "level/runtime/CommandsLevelCommandRunner.h"
#include "level/runtime/analytics/StatsLevelAnalytics.h"
#include "level/runtime/game/LevelPopup.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/analytics/GameStatsModule.h"
#include "shell/AppFlags.h"
#include "shell/level/LevelFlow.h"
#include "shell/level/LevelRoadUi.h"

namespace Core::AppLifetime {

using Core::Commands::ShortcutsOf;

ShellLevelMain::ShellLevelMain(LevelFlow& flow, LevelRoadUi& ui, std::function<Core::Main&()> main)
    : flow(flow), ui(ui), main(std::move(main)) {}

ShellLevelMain::~ShellLevelMain() = default;

Core::App& ShellLevelMain::app() const { return main().app(); }

void ShellLevelMain::Indicators::AppearAndFly(const Model::Game::FlyIndicator& indicator) {
    if (owner.indicatorsTarget) owner.indicatorsTarget->AppearAndFly(indicator);
    else if (Model::Game::Game* level = owner.flow.game()) owner.ui.ShowFlyIndicator(*level, indicator);
}

void ShellLevelMain::LevelWin() { flow.LevelWin(); }
void ShellLevelMain::LevelLoseButMayRecover() { flow.LevelLoseButMayRecover(); }
void ShellLevelMain::ScenarioCreationFailed() { flow.ScenarioCreationFailed(); }
Platform::Task<void> ShellLevelMain::AdmFinishLevelAndExitToViewScreen() {
    return flow.AdmFinishLevelAndExitToViewScreen();
}

void ShellLevelMain::OpenAdmStartLevel() {
    static const Core::Utils::Log log("ShellLevelMain");
    log.warn("OpenAdmStartLevel: the game has no admin level-start panel");
}

Platform::GameObject* ShellLevelMain::sceneObject() { return &main().sceneObject(); }

Model::Game::LevelCommandRunner& ShellLevelMain::commands() {
    if (!runner) runner = std::make_unique<Model::Game::CommandsLevelCommandRunner>(*app().commands);
    return *runner;
}

Model::Game::LevelAnalytics& ShellLevelMain::stats() {
    if (!analytics) {
        if (auto* module = dynamic_cast<Core::Managers::Analytics::GameStatsModule*>(app().stats.get()))
            analytics = std::make_unique<Model::Game::StatsLevelAnalytics>(*module);
    }
    return analytics ? *analytics : static_cast<Model::Game::LevelAnalytics&>(noAnalytics);
}

std::shared_ptr<Model::Game::LevelPopup> ShellLevelMain::CreateBuyBoosterPopup(Model::Players::PlayerItemId item,
                                                                               const char* source,
                                                                               std::function<void()> onBought) {
    return ui.CreateBuyBoosterPopup(app(), item, source, std::move(onBought));
}

void ShellLevelMain::ClearUseCinematicCameraForNextLevel() {
    if (auto& flags = app().appFlags) flags->useCinematicCameraForNextLevel = false;
}

int32_t ShellLevelMain::PlayerItemAmount(Model::Players::PlayerItemId item) const {
    const auto* player = app().player();
    return player ? player->items.GetAmount(item) : 0;
}

std::map<Model::Players::PlayerItemId, int32_t> ShellLevelMain::PlayerSpendStats() const {
    const auto* player = app().player();
    return player ? player->items.spendStats : std::map<Model::Players::PlayerItemId, int32_t>{};
}

int32_t ShellLevelMain::CurrentLevelAttempt() const { return ShortcutsOf(app()).playerHotel().currentLevelAttempt; }
int32_t ShellLevelMain::CurrentHotelId() const { return ShortcutsOf(app()).hotelId(); }
int32_t ShellLevelMain::FirstHotelLevel() const { return ShortcutsOf(app()).firstHotel().level; }
bool ShellLevelMain::IsInMaxAvailableHotel() const { return ShortcutsOf(app()).isInMaxAvailableHotel(); }

const Model::Game::LevelTutorialSwitches& ShellLevelMain::TutorialSwitches() const {
    const Core::App& record = app();
    if (record.tutorialModule) {
        const auto& flags = record.tutorialModule->tutorAppFlags();
        tutorialSwitches.disableGameTimer = flags.disableGameTimer;
        tutorialSwitches.disableEntitiesProduce = flags.disableEntitiesProduce;
        tutorialSwitches.timingsSleepInCapsule = flags.timingsSleepInCapsule;
    }
    return tutorialSwitches;
}

void ShellLevelMain::SetHoldSyncFlag(bool value) {
    if (auto* player = app().player()) player->SetHoldSyncFlag(value);
}

// No marathon counts a level yet.
std::optional<Core::AppModule::Happenings::Marathon::MarathonTarget> ShellLevelMain::MarathonTarget() const {
    return std::nullopt;
}
std::optional<Core::AppModule::Happenings::Cascade::CascadeTarget> ShellLevelMain::CascadeTarget() const {
    const auto* routines = app().appRoutines.get();
    const auto* cascade = routines ? routines->cascadeCtl() : nullptr;
    return cascade ? cascade->currentTarget() : std::nullopt;
}

World::Hotel::Skins::ActiveSkins* ShellLevelMain::HeroSkins() const { return app().activeSkins.get(); }

}  // namespace Core::AppLifetime
