#pragma once
// The end of a lost level ("Popups/LevelLosePopup", "Popups/LevelLoseHardPopup" for
// hard levels): the goal reached against the goal needed, the coins kept from the
// level flown into the popup's own coins pane, and retry, upgrades or close. In the
// first-level lesson only retry shows. Below hotel 1 level 7 retry tests the lives
// itself (without one the no-lives popup opens inside this one); from there on the
// level road does it after onRetry.

#include <cstdint>
#include <memory>

#include "level/runtime/game/GoalsStatus.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class BtnText;
}
namespace Model::Level {
class LevelMeta;
}
namespace Platform {
class GameObject;
class Text;
class Transform;
}  // namespace Platform

namespace View::Components {
class CoinsPane;
class PopupGoalPane;
}  // namespace View::Components

namespace View::Popups {

class LevelLosePopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/LevelLosePopup", "Popups/LevelLoseHardPopup"};
    static constexpr const char* hardTemplatePath = "Popups/LevelLoseHardPopup";
    // The slot tag of the popup's coins pane: the kept coins land there, not in the HUD's.
    static constexpr const char* flySlotTag = "levelLoseScreenTag";

    // What the popup shows of the lost level.
    struct LostLevel {
        std::shared_ptr<const Model::Level::LevelMeta> levelMeta;
        Model::Game::GameGoalsStatus status;
        int32_t baseRewardCoins = 0;  // already credited by the lose command
        bool firstLevelTutorial = false;
    };

    Platform::Ref<Platform::Text> titleTxt, goalsTxt, difficultyTxt;
    Platform::Ref<View::Components::PopupGoalPane> popupGoalPane;
    Platform::Ref<View::Components::CoinsPane> coinsPane;
    Platform::Ref<Core::Components::Basic::BtnText> closeBtn, retryBtn, upgradesBtn;
    Platform::Ref<Platform::Transform> rewardSource;

    Platform::Signal<> onClose, onRetry, onUpgrades;

    static LevelLosePopup& Create(bool hard);
    // The running level of App::main().
    void Init(Core::App& app);
    void Init(Core::App& app, LostLevel lostLevel);

    void Close();
    void Retry();
    void Upgrades();

    const LostLevel& lostLevel() const { return lost; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    void ShowKeptCoins();
    void HideCoinsPane();
    void HideOutlinesSoon();

    Core::App* app = nullptr;
    LostLevel lost;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups
