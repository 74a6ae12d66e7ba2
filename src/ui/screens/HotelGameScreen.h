#pragma once
// The in-level HUD ("Screen/HotelGameScreen"): the timer, the guests still expected,
// the goal bar, the restriction icons, the pause button, Zev's hands, the two in-level
// boosters, the briefing strip at the start and the lose reasons at a loss. The main
// controller opens it when a prepared level starts and closes it when the level ends
// or is left.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/LevelGoal.h"
#include "common/ItemId.h"
#include "common/PlayerItemId.h"
#include "level/runtime/game/GoalsStatus.h"
#include "platform/async/Task.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/adm/AdmPaneParent.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace Platform
namespace Core {
class App;
class Main;
}  // namespace Core
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Core::AppModule::Tutorial {
class TutorAppFlags;
}
namespace Model::Game {
class Game;
}
namespace View::Components {
class BoosterPane;
class GameTimer;
class GoalTypeIcon;
class SimpleHighlightsOverlay;
}  // namespace View::Components
namespace View::Components::Fx {
class FlyIcon;
}
namespace View::Components::Tooltips {
class SimpleTextTooltipBtn;
}

namespace View::Adm {
class AdmPane;
}

namespace View::Screen {

class HotelGameScreen : public Platform::Component, public View::Adm::AdmPaneParent {
public:
    using Btn = Core::Components::Basic::Btn;
    using BtnText = Core::Components::Basic::BtnText;
    using TooltipBtn = View::Components::Tooltips::SimpleTextTooltipBtn;

    static constexpr Core::UI::UseTemplate useTemplate{"Screen/HotelGameScreen"};
    static constexpr const char* highlightsTemplate = "Screen/Tutorial/SimpleHighlightsOverlay";
    // Level time between a counter's change and the goal bar showing it.
    static constexpr float goalDisplayDelay = 1.4f;
    static constexpr float goalDisplayDelayMoneyBooster = 2.0f;
    static constexpr float tickPopSeconds = 0.35f;
    static constexpr float tickPopScale = 2.5f;
    static constexpr float cinematicFadeDelay = 1.9f;
    static constexpr float cinematicFadeSeconds = 0.75f;
    static constexpr float briefingCinematicDelay = 1;
    static constexpr float restrictionFlySeconds = 1;
    // How long a failed restriction's icon waits for its place on the notice.
    static constexpr float restrictionTargetWait = 1;

    // --- Set in the template
    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<Platform::Text> guestTxt;
    Platform::Ref<View::Components::GoalTypeIcon> goalTypeIcon;
    Platform::Ref<Platform::Slider> goalSlider;
    Platform::Ref<Platform::Text> goalProgressTxt;
    Platform::Ref<Platform::Text> goalTargetTxt;
    Platform::Ref<Platform::RectTransform> goalCheckIcon;
    Platform::Ref<Platform::GameObject> noBanishIcon, noTrashIcon, noExpireIcon;
    Platform::Ref<Btn> pauseBtn;
    Platform::Ref<TooltipBtn> guestCountTooltipBtn, goalTooltipBtn, noBanishIconTooltipBtn, noTrashIconTooltipBtn,
        noExpireIconTooltipBtn;
    Platform::Ref<Btn> leftHandBtn, rightHandBtn;
    Platform::Ref<Platform::RectTransform> leftHandItemContainer, rightHandItemContainer;
    Platform::Ref<Platform::GameObject> admPaneTop;
    Platform::Ref<BtnText> admBtn1, admBtn2;
    Platform::Ref<View::Components::GameTimer> levelGameTimer;
    // The in-level boosters: the player's count of the item, or a plus mark without one.
    Platform::Ref<View::Components::BoosterPane> fireworksPane, geniePane;
    Platform::Ref<Platform::GameObject> gameBlockerObj;
    Platform::Ref<Platform::CanvasGroup> topRightButtons;
    Platform::Ref<Platform::Text> bottomDebugTxt;

    // The pause popup offers leaving the level: true at creation, false from Init
    // until the briefing strip has ended (never in the first level's lesson).
    bool userCanExit = true;
    // onFinish (of the pane's host) is raised when the screen is disabled.

    HotelGameScreen();
    ~HotelGameScreen() override;

    static HotelGameScreen& Create(Core::Main& main, Model::Game::Game& game);
    virtual void Init(Core::Main& main, Model::Game::Game& game);
    // The cinematic camera's fade-in of the first run.
    virtual void StartCinematicFadeIn();
    // The HUD transparent, then faded in over 0.75 s after 1.9 s.
    Platform::Sequence PlayCinematicShowAnim();
    // Ends when the briefing strip has been shown (it waits for the tutorial).
    virtual Platform::Task<void> ShowLevelBriefingStrip();
    // The reasons of a loss: the highlight over what failed, and each failed
    // restriction's icon flying to the notice of it (noTrash, noBanish, noExpire).
    virtual void LoseGame(const Model::Game::GameGoalsStatus& status);
    virtual void HideHighlights();
    // Active, enabled, and no UI task is running.
    bool IsRunning() const override;
    // The screen and its highlight layer go.
    virtual void Close();

    // For a player with the developer's rights; none otherwise.
    View::Adm::AdmPane* admPane() const { return adm.get(); }

    // What the goal bar shows now, and whether its tick has popped.
    int32_t shownGoalValue() const { return shownGoal; }
    bool goalTickShown() const { return tickShown; }
    View::Components::SimpleHighlightsOverlay* highlightsOverlay() const;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    Core::Main* main = nullptr;
    Platform::Ref<Model::Game::Game> game;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Model::Level::LevelGoal goal;
    int32_t shownGoal = -1;
    bool tickShown = false;
    std::optional<int32_t> shownGuests;
    bool cinematic = false;
    std::shared_ptr<Core::AppModule::Tutorial::TutorAppFlags> tutorFlags;
    Platform::Ref<View::Components::SimpleHighlightsOverlay> highlights;
    Platform::SubscriptionBag subscriptions;
    std::unique_ptr<View::Adm::AdmPane> adm;

    Core::App* app() const;
    bool IsAdm() const;
    // The expanded developer pane's controls.
    void DrawAdmControls();
    void ShowLoseHighlight(const Model::Game::GameGoalsStatus& status);
    Platform::Task<void> FlyRestrictionIcon(View::Components::Fx::FlyIcon& icon);
    void InitGoal();
    void InitRestrictions();
    void InitHands();
    void InitAdm();
    void InitBoosters();
    void InitHighlights();
    Platform::Task<void> ShowGoalValueLater(int32_t value, float delay);
    void ShowGoalValue(int32_t value);
    void OnPauseClicked();
    void UpdateHand(Btn* button, Platform::RectTransform* container, std::optional<Model::Director::ItemId> item);
    void DropHandItem(bool left);
    void UpdateInputState();
    void UpdateGuests();
};

}  // namespace View::Screen
