#pragma once
// The level road's screens and popups as the game makes them: from their templates,
// wrapped, over the loaded hotel's camera.

#include "platform/scene/Ref.h"
#include "shell/level/LevelRoadUi.h"

namespace View::Screen::LevelWin {
class LevelWinScreen;
}

namespace Core::AppLifetime {

class TemplateLevelRoadUi final : public LevelRoadUi {
public:
    TemplateLevelRoadUi();
    ~TemplateLevelRoadUi() override;

    View::Screen::HotelGameScreen& CreateHotelGameScreen(Core::Main& main, Model::Game::Game& game) override;
    void StartCinematicFadeIn(View::Screen::HotelGameScreen& screen) override;
    Platform::Task<void> ShowLevelBriefingStrip(View::Screen::HotelGameScreen& screen) override;
    void ShowLoseReasons(View::Screen::HotelGameScreen& screen, const Model::Game::GameGoalsStatus& status) override;
    void HideLoseReasons(View::Screen::HotelGameScreen& screen) override;
    void ShowFlyIndicator(Model::Game::Game& game, const Model::Game::FlyIndicator& indicator) override;

    Platform::Task<void> SetCameraGameMode(Core::Main& main, bool gameMode, bool cinematic) override;
    void SetCameraInteractive(Core::Main& main, bool interactive) override;

    View::Popups::StartLevelPopup& CreateStartLevelPopup(bool hardLevel) override;
    TaskPtr CreateNoLivesPopup(Core::App& app) override;
    TaskPtr CreateRestrictionFailPopup(Model::Game::Game& game, const Model::Game::GameGoalsStatus& status,
                                       std::function<void()> onClosing) override;
    TaskPtr CreateGoalNotMetPopup(Core::App& app, Model::Game::Game& game) override;
    TaskPtr CreateSecondChancePopup(Core::App& app, const Model::Game::GameGoalsStatus& status,
                                    std::shared_ptr<const Model::Level::LevelMeta> levelMeta, int32_t defeatNumber,
                                    std::function<void(bool)> onPurchaseEnd) override;
    TaskPtr CreateLevelLosePopup(Core::App& app, bool hardLevel, LevelLoseButtons buttons) override;
    std::shared_ptr<Model::Game::LevelPopup> CreateGameExitPopup(Core::Main& main,
                                                                std::function<void()> onFinishLevel) override;
    std::shared_ptr<Model::Game::LevelPopup> CreateBuyBoosterPopup(Core::App& app, Model::Players::PlayerItemId item,
                                                                  const char* source,
                                                                  std::function<void()> onBought) override;
    Platform::Task<void> OpenUpgradesPopup(Core::App& app) override;
    void ShowErrorPopup() override;
    void ReadRoadTemplatesAhead() override;
    // The templates of the popups and screens the level's end can open.
    static std::vector<std::string> RoadTemplates();
    void WantWinScreenPages(bool hardLevel) override;

    Platform::Task<void> ShowLevelWinScreen(Core::App& app, bool hardLevel, std::function<void()> onContinue) override;
    void CloseLevelWinScreen(bool fadeOut) override;

private:
    Platform::Ref<View::Screen::LevelWin::LevelWinScreen> winScreen;
};

}  // namespace Core::AppLifetime
