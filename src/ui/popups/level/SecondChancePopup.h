#pragma once
// The offer to continue a lost level for gems ("Popups/SecondChancePopup"), over the
// paused level: what went wrong, what the continue gives (a new chance and confetti
// after a failed restriction, else 60 s and 3 guests; from the second continue a third
// booster), the price of 20 gems times the continue's number, and a 5 to 0 countdown
// that only prompts. The first tap on close turns it into the give-up view; the
// second gives up. onPurchaseEnd hears true after a purchase, false on giving up.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "level/runtime/game/GoalsStatus.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/popups/level/SecondChanceOffer.h"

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
class Animator;
class GameObject;
class Text;
}  // namespace Platform

namespace View::Components {
class PopupGoalPane;
class GemsPane;
class SecondChanceIconComponent;
}  // namespace View::Components

namespace View::Popups {

class SecondChancePopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/SecondChancePopup"};
    static constexpr const char* showZidudiTrigger = "ShowZidudi";
    static constexpr const char* hideZidudiTrigger = "HideZidudi";
    static constexpr int32_t countdownFrom = 5;
    // The slot tag of the popup's gems pane: gems that fly while it shows land there.
    static constexpr const char* flySlotTag = "secondChancePopup";
    // The gems of the lesson's flight (only a picture: the lesson adds the gems).
    static constexpr int32_t tutorialFlyGems = 20;

    Platform::Ref<View::Components::GemsPane> gemsPane;
    Platform::Ref<View::Components::SecondChanceIconComponent> firstIcon, secondIcon, thirdIcon;
    Platform::Ref<Platform::GameObject> firstPlusIcon, secondPlusIcon;
    Platform::Ref<Platform::Text> titleTxt, subTitleTxt;
    Platform::Ref<Core::Components::Basic::BtnText> purchaseBtn;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<View::Components::PopupGoalPane> popupGoalPane;
    Platform::Ref<Platform::Animator> timerAnimator;
    Platform::Ref<Platform::Text> timerTxt, exitPopupTooltipTxt;
    Platform::Ref<Platform::GameObject> exitMarathonIcon, exitMarathonIconLikes, exitMarathonIconSmiles;
    Platform::Ref<Platform::Text> exitMarathonIconValueTxt;
    Platform::Ref<Platform::GameObject> exitCascadeIcon, exitCascadeIconLikes, exitCascadeIconSmiles,
        exitCascadeIconFood, exitCascadeIconRoomCleaned, exitCascadeIconRoomColor;
    Platform::Ref<Platform::Text> exitCascadeIconValueTxt;
    Platform::Ref<Platform::GameObject> giveUpGroup;  // the give-up view's panel
    Platform::Ref<Platform::Animator> zidudiAnimator;  // the give-up view's Zidudi

    // true: a continue was bought; false: the player gave up. Called once, before
    // the popup starts closing. The owner adds its handler to what is there.
    std::function<void(bool)> onPurchaseEnd;

    static SecondChancePopup& Create();
    // defeatNumber: this continue's number in the level, from 1.
    void Init(Core::App& app, const Model::Game::GameGoalsStatus& status,
              std::shared_ptr<const Model::Level::LevelMeta> levelMeta, int32_t defeatNumber);

    // The purchase button (and the lesson's own buying): with the gems the continue is
    // bought, else the shop opens inside this popup.
    void Buy();
    // The first tap after the show opens the give-up view; the second gives up.
    void OnCloseBtn();
    void PlayTutorialGemFlyAnim();

    const SecondChanceOffer& offer() const { return currentOffer; }
    int32_t secondLifeCost() const { return currentOffer.cost; }
    bool shown() const { return isShown; }
    bool exitPopupOpened() const { return giveUpView; }
    // The number the countdown shows now; nothing once it has ended or stopped.
    std::optional<int32_t> countdownValue() const;

    void AddToShowSequence(Platform::Sequence& sequence) override;
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BeforeFirstShow() override;

private:
    void StartCountdown();
    void CountdownStep(int32_t value);
    void HideTimer();
    void ShowGiveUpView();
    void Trigger(const char* name);
    void End(bool purchased);

    Core::App* app = nullptr;
    Model::Game::GameGoalsStatus goalsStatus;
    std::shared_ptr<const Model::Level::LevelMeta> levelMeta;
    int32_t defeatNumber = 1;
    SecondChanceOffer currentOffer;
    bool isShown = false;
    bool giveUpView = false;
    bool timerVisible = false;
    int32_t countdown = -1;
    int countdownGeneration = 0;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups
