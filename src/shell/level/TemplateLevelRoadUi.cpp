#include "shell/level/TemplateLevelRoadUi.h"

#include <utility>

#include "common/App.h"
#include "common/Main.h"
#include "foundation/core/log/Log.h"
#include "data/tables/Hotels.h"
#include "level/runtime/game/FlyIndicators.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/GoalsStatus.h"
#include "level/runtime/game/LevelPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UITemplates.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/TemplateReadAhead.h"
#include "scene/camera/HotelCamera.h"
#include "scene/hotels/HotelObj.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/popups/level/BuyBoosterPopup.h"
#include "ui/popups/level/LevelLosePopup.h"
#include "ui/popups/level/LevelPopupHooks.h"
#include "ui/popups/level/NoLivesPopup.h"
#include "ui/popups/level/SecondChancePopup.h"
#include "ui/popups/level/StartLevelPopup.h"
#include "ui/popups/level/notices/GameExitPopup.h"
#include "ui/popups/level/notices/GoalNotMetPopup.h"
#include "ui/popups/level/notices/RestrictionFailPopup.h"
#include "ui/screens/HotelGameScreen.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroupAnimatorImpl.h"
#include "ui/screens/hotelview/SimpleFlyIndicator.h"
#include "ui/screens/levelwin/LevelWinScreen.h"

namespace Core::AppLifetime {

namespace {

const Core::Utils::Log& templateLevelRoadUiLog() {
    static const Core::Utils::Log logger("LevelRoadUi");
    return logger;
}

// A popup shown through the running level: its task, started by the level.
class TaskLevelPopup final : public Model::Game::LevelPopup {
public:
    explicit TaskLevelPopup(Core::UI::UITaskPtr task) : task(std::move(task)) {}
    void StartTask() override { task->StartTask(); }
    void OnEndQueue(std::function<void()> action) override { Core::UI::SubscribeOnce(task->onEndQueue(), std::move(action)); }

private:
    Core::UI::UITaskPtr task;
};

World::Core::HotelCamera* CameraOf(Core::Main& main) {
    auto* hotel = main.hotel();
    return hotel ? hotel->cam.Get() : nullptr;
}

}  // namespace

TemplateLevelRoadUi::TemplateLevelRoadUi() = default;

std::vector<std::string> TemplateLevelRoadUi::RoadTemplates() {
    using namespace View::Popups;
    using View::Screen::LevelWin::LevelWinScreen;
    std::vector<std::string> paths;
    for (std::string_view path :
         {Core::UI::Pref::PopupWrapper::useTemplate.path, GameExitPopup::useTemplate.path, GoalNotMetPopup::useTemplate.path,
          RestrictionFailPopup::useTemplate.path, SecondChancePopup::useTemplate.path, LevelLosePopup::useTemplate.path,
          std::string_view(LevelLosePopup::hardTemplatePath), BuyBoosterPopup::useTemplate.path,
          LevelWinScreen::useTemplate.path, std::string_view(LevelWinScreen::hardTemplatePath),
          // The win screen makes its coins pane in its slot, and the coins that fly into it
          // (also into the lose popup's pane) are copies of the fly icon.
          std::string_view(View::Components::CoinsPane::templatePath),
          std::string_view(Core::Components::Fx::FlyIcons::FlyGroupAnimatorImpl::iconTemplatePath)})
        paths.emplace_back(path);
    return paths;
}

void TemplateLevelRoadUi::ReadRoadTemplatesAhead() { Platform::TemplateReadAhead::Queue(RoadTemplates()); }
void TemplateLevelRoadUi::WantWinScreenPages(bool hardLevel) {
    using View::Screen::LevelWin::LevelWinScreen;
    // Read already: preloading again only names their pages.
    for (std::string_view path :
         {hardLevel ? std::string_view(LevelWinScreen::hardTemplatePath) : std::string_view(LevelWinScreen::useTemplate.path),
          std::string_view(View::Components::CoinsPane::templatePath)})
        Platform::UITemplates::Preload(path);
}

TemplateLevelRoadUi::~TemplateLevelRoadUi() = default;

View::Screen::HotelGameScreen& TemplateLevelRoadUi::CreateHotelGameScreen(Core::Main& main, Model::Game::Game& game) {
    return View::Screen::HotelGameScreen::Create(main, game);
}

void TemplateLevelRoadUi::ShowFlyIndicator(Model::Game::Game& game, const Model::Game::FlyIndicator& indicator) {
    using Kind = Model::Game::FlyIndicatorKind;
    using View::Components::SimpleFlyIndicator;
    Platform::Transform* anchor = indicator.anchor.Get();
    if (!anchor) return;
    const int32_t region = game.hotel ? Model::GameData::Hotels::GetRegionIdByHotelId(game.hotel->id()) : 1;
    SimpleFlyIndicator* made = nullptr;
    switch (indicator.kind) {
        case Kind::like: made = &SimpleFlyIndicator::LikeFlyIndicator(game, *anchor); break;
        case Kind::smile: made = &SimpleFlyIndicator::SmileFlyIndicator(game, *anchor); break;
        case Kind::coins: made = &SimpleFlyIndicator::GameCoinFlyIndicator(game, *anchor, indicator.coins, region); break;
        case Kind::doubleCoins:
            made = &SimpleFlyIndicator::GameDoubleCoinFlyIndicator(game, *anchor, indicator.coins, region);
            break;
        case Kind::thankYou:
            made = &SimpleFlyIndicator::ThankYouFlyIndicator(game, *anchor, indicator.textColor.value_or(Platform::Color{}));
            break;
        case Kind::foodServed: made = &SimpleFlyIndicator::FoodServedFlyIndicator(game, *anchor); break;
        case Kind::roomColorMatched: made = &SimpleFlyIndicator::RoomColorMatchedFlyIndicator(game, *anchor); break;
        case Kind::roomCleaned: made = &SimpleFlyIndicator::RoomCleanedFlyIndicator(game, *anchor); break;
    }
    if (made) made->AppearAndFly(indicator.fly, std::nullopt).Forget(Platform::CancelReport::ignore);
}

void TemplateLevelRoadUi::StartCinematicFadeIn(View::Screen::HotelGameScreen& screen) { screen.StartCinematicFadeIn(); }

Platform::Task<void> TemplateLevelRoadUi::ShowLevelBriefingStrip(View::Screen::HotelGameScreen& screen) {
    return screen.ShowLevelBriefingStrip();
}

void TemplateLevelRoadUi::ShowLoseReasons(View::Screen::HotelGameScreen& screen,
                                          const Model::Game::GameGoalsStatus& status) {
    screen.LoseGame(status);
}

void TemplateLevelRoadUi::HideLoseReasons(View::Screen::HotelGameScreen& screen) { screen.HideHighlights(); }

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

LevelRoadUi::TaskPtr TemplateLevelRoadUi::CreateNoLivesPopup(Core::App& app) {
    auto& popup = View::Popups::NoLivesPopup::Create();
    popup.Init(app);
    return popup.task();
}

LevelRoadUi::TaskPtr TemplateLevelRoadUi::CreateRestrictionFailPopup(Model::Game::Game& game,
                                                                     const Model::Game::GameGoalsStatus& status,
                                                                     std::function<void()> onClosing) {
    auto& popup = Core::UI::Pref::PopupWrapper::Create<View::Popups::RestrictionFailPopup>();
    popup.Init(game, status, std::move(onClosing));
    return popup.task();
}

LevelRoadUi::TaskPtr TemplateLevelRoadUi::CreateGoalNotMetPopup(Core::App& app, Model::Game::Game& game) {
    auto& popup = Core::UI::Pref::PopupWrapper::Create<View::Popups::GoalNotMetPopup>();
    popup.Init(app, game);
    return popup.task();
}

LevelRoadUi::TaskPtr TemplateLevelRoadUi::CreateSecondChancePopup(Core::App& app,
                                                                  const Model::Game::GameGoalsStatus& status,
                                                                  std::shared_ptr<const Model::Level::LevelMeta> levelMeta,
                                                                  int32_t defeatNumber,
                                                                  std::function<void(bool)> onPurchaseEnd) {
    auto& popup = View::Popups::SecondChancePopup::Create();
    popup.Init(app, status, std::move(levelMeta), defeatNumber);
    // The road's handler after whatever the popup holds there.
    popup.onPurchaseEnd = [before = std::move(popup.onPurchaseEnd), after = std::move(onPurchaseEnd)](bool bought) {
        if (before) before(bought);
        if (after) after(bought);
    };
    return popup.task();
}

LevelRoadUi::TaskPtr TemplateLevelRoadUi::CreateLevelLosePopup(Core::App& app, bool hardLevel, LevelLoseButtons buttons) {
    auto& popup = View::Popups::LevelLosePopup::Create(hardLevel);
    popup.Init(app);
    const auto bind = [&popup](Platform::Signal<>& signal, std::function<void()> action) {
        if (action) Platform::ObjectSubscriptions::Bind(popup, signal.Subscribe(std::move(action)));
    };
    bind(popup.onClose, std::move(buttons.onClose));
    bind(popup.onUpgrades, std::move(buttons.onUpgrades));
    bind(popup.onRetry, std::move(buttons.onRetry));
    return popup.task();
}

std::shared_ptr<Model::Game::LevelPopup> TemplateLevelRoadUi::CreateGameExitPopup(Core::Main& main,
                                                                                 std::function<void()> onFinishLevel) {
    auto& popup = Core::UI::Pref::PopupWrapper::Create<View::Popups::GameExitPopup>();
    popup.Init(main, std::move(onFinishLevel));
    return std::make_shared<TaskLevelPopup>(popup.task());
}

std::shared_ptr<Model::Game::LevelPopup> TemplateLevelRoadUi::CreateBuyBoosterPopup(Core::App& app,
                                                                                   Model::Players::PlayerItemId item,
                                                                                   const char* source,
                                                                                   std::function<void()> onBought) {
    auto& popup = View::Popups::BuyBoosterPopup::Create();
    popup.Init(app, item, source ? source : "");
    if (onBought) Platform::ObjectSubscriptions::Bind(popup, popup.onBoosterBought.Subscribe(std::move(onBought)));
    return std::make_shared<TaskLevelPopup>(popup.task());
}

Platform::Task<void> TemplateLevelRoadUi::OpenUpgradesPopup(Core::App& app) {
    const auto& create = View::Popups::LevelPopupHooks::Get().createUpgradePopup;
    Core::Main* main = app.main();
    if (!create || !main) {
        templateLevelRoadUiLog().warn("OpenUpgradesPopup: no upgrades popup is installed");
        co_return;
    }
    Core::UI::UITaskPtr task = create();
    if (!task) co_return;
    Platform::Task<void> ended = Core::UI::UITaskTools::ToTaskOnEndQueue(task);
    main->taskManager().Enqueue(task);
    co_await ended;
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
    if (fadeOut) {
        screen->HideAndDestroy();
        return;
    }
    // Gone from this frame's picture: the destruction waits for the frame's end, and the
    // hotel view opened under it would otherwise draw once more under its veil.
    screen->gameObject().SetActive(false);
    Platform::GameObject::Destroy(&screen->gameObject());
}

}  // namespace Core::AppLifetime
