#pragma once
// The gold kitty's popup ("Units/KittyBank/GoldKittyBankPopup"): the gems collected,
// the two goals on the bar (the minimum always at 60 %), the time left and the buy
// button with the store's price. Buying flies the kitty's gems to the gems pane,
// then the popup closes; it also closes by itself once the kitty has ended.

#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "services/purchasing/Price.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::AppModule::Happenings::GoldKitty {
class GoldKittyCtl;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Platform {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace Platform

namespace View::Popups::GoldKitty {

class GoldKittyBankPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Units/KittyBank/GoldKittyBankPopup"};
    // The purchase's interface context.
    static constexpr const char* uiContext = "GoldKittyBankPopup";

    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<Platform::Text> titleTxt, timerTxt, infoTxt;
    Platform::Ref<Platform::Slider> slider;
    Platform::Ref<Platform::GameObject> sliderFiller;
    Platform::Ref<Core::Components::Basic::BtnText> mainBtn;
    Platform::Ref<Core::Components::Basic::Btn> infoBtn;
    Platform::Ref<Platform::GameObject> priceLoadingDots;
    Platform::Ref<Platform::Text> minGoalTxt, maxGoalTxt, progressTxt;
    Platform::Ref<Platform::Transform> rewardSourceTransform;

    static GoldKittyBankPopup& Create();
    GoldKittyBankPopup& Init(Core::App& app, Core::AppModule::Happenings::GoldKitty::GoldKittyCtl& ctl);

    void UpdateState();
    void UpdatePrice();
    void UpdateTimer();
    void OnBuy();

    std::shared_ptr<Core::UI::UIOptions> uiOptions() const override;
    void Hide(Done onComplete) override;

    const std::optional<Core::AppModule::Purchasing::Price>& price() const { return shownPrice; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Task<void> RefreshTimerEverySecond();
    Platform::Task<void> PlayClaim(int32_t gemReward);
    void OpenExplanation();

    Core::App* app = nullptr;
    Core::AppModule::Happenings::GoldKitty::GoldKittyCtl* ctl = nullptr;
    std::optional<Core::AppModule::Purchasing::Price> shownPrice;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::GoldKitty
