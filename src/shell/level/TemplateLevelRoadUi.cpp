#include "shell/level/TemplateLevelRoadUi.h"

#include <utility>

#include "common/Main.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "level/runtime/GameGoalsStatus.h"
#include "level/runtime/LevelPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "scene/camera/HotelCamera.h"
#include "scene/hotels/HotelObj.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/level/StartLevelPopup.h"
#include "ui/screens/HotelGameScreen.h"
#include "ui/screens/levelwin/LevelWinScreen.h"

namespace Core::AppLifetime {

namespace {

const Core::Utils::Log& log() {
    static const Core::Utils::Log logger("LevelRoadUi");
    return logger;
}

World::Core::HotelCamera* CameraOf(Core::Main& main) {
    auto* hotel = main.hotel();
    return hotel ? hotel->cam.Get() : nullptr;
}

}  // namespace

TemplateLevelRoadUi::TemplateLevelRoadUi() = default;
TemplateLevelRoadUi::~TemplateLevelRoadUi() = default;

View::Screen::HotelGameScreen& TemplateLevelRoadUi::CreateHotelGameScreen(Core::Main& main, Model::Game::Game& game) {
    return View::Screen::HotelGameScreen::Create(main, game);
}

void TemplateLevelRoadUi::StartCinematicFadeIn(View::Screen::HotelGameScreen& screen) { screen.StartCinematicFadeIn(); }

Platform::Task<void> TemplateLevelRoadUi::ShowLevelBriefingStrip(View::Screen::HotelGameScreen& screen) {
    return screen.ShowLevelBriefingStrip();
}

void TemplateLevelRoadUi::ShowLoseReasons(View::Screen::HotelGameScreen&, const Model::Game::GameGoalsStatus&) {}

void TemplateLevelRoadUi::HideLoseReasons(View::Screen::HotelGameScreen&) {}

Platform::Task<void> TemplateLevelRoadUi::SetCameraGameMode(Core::Main& main, bool gameMode, bool cinematic) {
    auto* camera = CameraOf(main);
    if (!camera) co_return;
    co_await camera->SetGameModeAnim(gameMode, cinematic);
}

void TemplateLevelRoadUi::SetCameraInteractive(Core::Main& main, bool interactive) {
    if (auto* camera = CameraOf(main)) camera->SetInteractive(interactive);
}

View::Popups::StartLevelPopup& TemplateLevelRoadUi::CreateStartLevelPopup(bool hardLevel) {
    using View::Popups::StartLevelPopup;
    return Core::UI::Pref::PopupWrapper::Create<StartLevelPopup>(
        hardLevel ? std::string(StartLevelPopup::hardTemplatePath) : Core::UI::Templates::GetPath<StartLevelPopup>());
}

LevelRoadUi::TaskPtr TemplateLevelRoadUi::CreateNoLivesPopup(Core::App&) {
    throw Core::Utils::NotImplementedError("NoLivesPopup");
}

LevelRoadUi::TaskPtr TemplateLevelRoadUi::CreateRestrictionFailPopup(Model::Game::Game&,
                                                                     const Model::Game::GameGoalsStatus&,
                                                                     std::function<void()>) {
    throw Core::Utils::NotImplementedError("RestrictionFailPopup");
}

LevelRoadUi::TaskPtr TemplateLevelRoadUi::CreateGoalNotMetPopup(Core::App&, Model::Game::Game&) {
    throw Core::Utils::NotImplementedError("GoalNotMetPopup");
}

LevelRoadUi::TaskPtr TemplateLevelRoadUi::CreateSecondChancePopup(Core::App&, const Model::Game::GameGoalsStatus&,
                                                                  std::shared_ptr<const Model::Level::LevelMeta>,
                                                                  int32_t, std::function<void(bool)>) {
    throw Core::Utils::NotImplementedError("SecondChancePopup");
}

LevelRoadUi::TaskPtr TemplateLevelRoadUi::CreateLevelLosePopup(Core::App&, bool, LevelLoseButtons) {
    throw Core::Utils::NotImplementedError("LevelLosePopup");
}

std::shared_ptr<Model::Game::LevelPopup> TemplateLevelRoadUi::CreateGameExitPopup(Core::Main&, std::function<void()>) {
    throw Core::Utils::NotImplementedError("GameExitPopup");
}

std::shared_ptr<Model::Game::LevelPopup> TemplateLevelRoadUi::CreateBuyBoosterPopup(Core::App&,
                                                                                   Model::Players::PlayerItemId,
                                                                                   const char*,
                                                                                   std::function<void()>) {
    throw Core::Utils::NotImplementedError("BuyBoosterPopup");
}

Platform::Task<void> TemplateLevelRoadUi::OpenUpgradesPopup(Core::App&) {
    log().warn("OpenUpgradesPopup: the game has no popup opener yet");
    co_return;
}

void TemplateLevelRoadUi::ShowErrorPopup() {
    if (View::Popups::ErrorPopup::Current()) return;
    View::Popups::ErrorPopup::Open(nullptr);
}

Platform::Task<void> TemplateLevelRoadUi::ShowLevelWinScreen(Core::App& app, bool hardLevel,
                                                             std::function<void()> onContinue) {
    auto& screen = View::Screen::LevelWin::LevelWinScreen::Create(hardLevel);
    winScreen = &screen;
    Platform::ObjectSubscriptions::Bind(screen, screen.onContinue().Subscribe(std::move(onContinue)));
    co_await screen.InitAndShow(app);
}

void TemplateLevelRoadUi::CloseLevelWinScreen(bool fadeOut) {
    auto* screen = winScreen.Get();
    winScreen = nullptr;
    if (!screen) return;
    if (fadeOut) screen->HideAndDestroy();
    else Platform::GameObject::Destroy(&screen->gameObject());
}

}  // namespace Core::AppLifetime
