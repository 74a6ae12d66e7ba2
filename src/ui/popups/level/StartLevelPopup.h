#pragma once
// The pre-level popup ("Popups/StartLevelPopup", "Popups/StartLevelHardPopup" for hard
// levels): the level's goal, the three boosters to take along and the start button.
// It spends the chosen boosters itself and sends a player without lives to the
// no-lives popup; onStartLevel hands the chosen boosters on. A tip shows on the first
// showing: after a loss (every other retry) a booster that would have helped, else the
// upgrades when the recommended one can be bought. A level that costs no life says so
// on a band under the title.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ActiveBoosters.h"
#include "common/PlayerItemId.h"
#include "common/StartLevelCause.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Model::Level {
class LevelMeta;
}
namespace Platform {
class GameObject;
class Text;
class Transform;
}  // namespace Platform
namespace View::Components {
class PopupGoalPane;
class StartLevelBoosterPane;
}  // namespace View::Components

namespace View::Adm {
class AdmPane;
}

namespace View::Popups {

class StartLevelPopup : public Core::UI::Pref::WrappedPopup {
public:
    using Cause = StartLevelCause;
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/StartLevelPopup", "Popups/StartLevelHardPopup"};
    static constexpr const char* hardTemplatePath = "Popups/StartLevelHardPopup";

    Platform::Ref<Platform::Text> titleTxt, goalsTxt, boostersTxt, difficultyTxt;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn, boosterInfoBtn, upgradesBtn;
    Platform::Ref<Platform::Transform> upgradesBtnTooltipAnchor;
    Platform::Ref<Core::Components::Basic::BtnText> startBtn;
    Platform::Ref<View::Components::PopupGoalPane> popupGoalPane;
    Platform::Ref<Platform::GameObject> doubleWinTag;
    // Shown for a level whose start costs no life (the hard template has none).
    Platform::Ref<Platform::GameObject> freeLifeTag;
    // In the order speed, time, money.
    Platform::Ref<View::Components::StartLevelBoosterPane> speedBoosterPane, timeBoosterPane, moneyBoosterPane;

    Platform::Signal<Model::Game::ActiveBoosters> onStartLevel;
    Platform::Signal<> onCancel;

    StartLevelPopup();
    ~StartLevelPopup() override;

    // The popup from the template for the level (the hard one for a hard level).
    static StartLevelPopup& Create(bool hard);

    // level is -1 for a custom level.
    virtual void Init(Core::App& app, std::shared_ptr<const Model::Level::LevelMeta> levelMeta, int32_t level,
                      Cause cause, bool openAfterLose);

    // The start button: without a life the no-lives popup opens inside this one and
    // nothing is spent; else the chosen boosters are spent, onStartLevel, and it closes.
    void TryStartLevel();
    // The close button and the veil: closes, then onCancel.
    void CancelPopup();
    // Closes without onCancel (the lesson's own closing).
    void CloseByTutorial();
    void OpenBuyBoosterPopup(Model::Players::PlayerItemId boosterId);
    void OnUpgradesBtn();
    // The double-win tag's tap: the season pass's double-win popup inside this one.
    void ShowDoubleWinPopup();
    // Fails with "Unknown boosterId {0}" for an item that is not a pre-level booster.
    void ShowBoosterAfterLoseTooltip(Model::Players::PlayerItemId boosterId);
    // A tap on a booster's pane: switches it when owned (or granted by the lesson),
    // else offers to buy it; a locked one does nothing.
    void ToggleBooster(Model::Players::PlayerItemId boosterId);
    // The panes' switched-on boosters (one the lesson grants counts).
    Model::Game::ActiveBoosters GetActiveBoosters() const;
    View::Components::StartLevelBoosterPane* PaneOf(Model::Players::PlayerItemId boosterId) const;
    // The ids of the tips shown while the popup is open ("needUpgrade", "levelLose...").
    const std::vector<std::string>& tooltipsOpened() const { return tips; }

    // For a player with the developer's rights; none otherwise.
    View::Adm::AdmPane* admPane() const { return adm.get(); }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    Core::App* app = nullptr;
    std::shared_ptr<const Model::Level::LevelMeta> levelMeta;
    int32_t level = 0;
    Cause cause = Cause::playButton;
    bool openAfterLose = false;

private:
    void ShowTipOnce(std::function<void()> tip);
    void ShowUpgradeTip();
    void ShowAfterLoseTip();

    std::function<void()> pendingTip;  // shown at the first showing
    std::vector<std::string> tips;
    std::unique_ptr<View::Adm::AdmPane> adm;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups
