#include "shell/level/LevelFlow.h"

#include "foundation/core/log/Errors.h"
#include "level/runtime/CustomLevelStart.h"
#include "level/runtime/Game.h"
#include "platform/scene/Ref.h"
#include "ui/popups/level/StartLevelPopup.h"
#include "ui/screens/HotelGameScreen.h"

namespace Core::AppLifetime {

struct LevelFlow::State {
    Platform::Ref<Model::Game::Game> game;
    Platform::Ref<View::Screen::HotelGameScreen> hotelGameScreen;
};

LevelFlow::LevelFlow(LevelFlowHost& owner) : host(owner), state(std::make_unique<State>()) {}
LevelFlow::~LevelFlow() = default;

Model::Game::Game* LevelFlow::game() const { return state->game.Get(); }
View::Screen::HotelGameScreen* LevelFlow::hotelGameScreen() const { return state->hotelGameScreen.Get(); }

void LevelFlow::StartButtonClicked() { throw Core::Utils::NotImplementedError("LevelFlow::StartButtonClicked"); }
View::Popups::StartLevelPopup& LevelFlow::CreateStartLevelPopup(View::Popups::StartLevelCause, std::function<void()>,
                                                               bool) {
    throw Core::Utils::NotImplementedError("LevelFlow::CreateStartLevelPopup");
}
void LevelFlow::ShowStartLevelPopup(View::Popups::StartLevelCause, std::function<void()>, bool) {
    throw Core::Utils::NotImplementedError("LevelFlow::ShowStartLevelPopup");
}
Platform::Task<void> LevelFlow::StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters>) {
    throw Core::Utils::NotImplementedError("LevelFlow::StartCurrentLevelWithEvent");
    co_return;
}
Platform::Task<void> LevelFlow::StartPlayerLevel(Core::PlayerLevelStart) {
    throw Core::Utils::NotImplementedError("LevelFlow::StartPlayerLevel");
    co_return;
}
Platform::Task<void> LevelFlow::StartPlayerLevel2(Core::PlayerLevelStart, std::optional<Model::Level::CustomLevelStart>) {
    throw Core::Utils::NotImplementedError("LevelFlow::StartPlayerLevel2");
    co_return;
}
void LevelFlow::ShowStartCustomLevelPopup(const Model::Level::CustomLevelStart&) {
    throw Core::Utils::NotImplementedError("LevelFlow::ShowStartCustomLevelPopup");
}
Platform::Task<void> LevelFlow::StartCustomLevel(Model::Level::CustomLevelStart) {
    throw Core::Utils::NotImplementedError("LevelFlow::StartCustomLevel");
    co_return;
}
void LevelFlow::AskExitLevel() { throw Core::Utils::NotImplementedError("LevelFlow::AskExitLevel"); }
void LevelFlow::LevelWin() { throw Core::Utils::NotImplementedError("LevelFlow::LevelWin"); }
void LevelFlow::LevelLoseButMayRecover() { throw Core::Utils::NotImplementedError("LevelFlow::LevelLoseButMayRecover"); }
void LevelFlow::ScenarioCreationFailed() { throw Core::Utils::NotImplementedError("LevelFlow::ScenarioCreationFailed"); }
Platform::Task<void> LevelFlow::AdmFinishLevelAndExitToViewScreen() {
    throw Core::Utils::NotImplementedError("LevelFlow::AdmFinishLevelAndExitToViewScreen");
    co_return;
}
void LevelFlow::DestroyGame() {}

}  // namespace Core::AppLifetime
