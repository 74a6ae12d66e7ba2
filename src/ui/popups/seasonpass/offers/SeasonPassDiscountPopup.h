#pragma once
// The golden ticket at a reduced price while the discount window runs: the perks, the
// crossed-out full price, the sale tag, the time left and the buy button. It closes
// itself when the window ends; a credited ticket shows the purchase-done screen and the
// golden perks first.

#include <memory>
#include <optional>

#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "services/purchasing/Price.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/popups/seasonpass/gold/GoldTicketSale.h"
#include "ui/popups/seasonpass/road/LifeEvents.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Core::AppModule::Happenings::SeasonPass {
class SeasonPassCtl;
}

namespace View::Popups::SeasonPass {

class SeasonPassPopupFactory;

class SeasonPassDiscountPopup : public Core::UI::Pref::WrappedPopup {
public:
    using Ctl = Core::AppModule::Happenings::SeasonPass::SeasonPassCtl;
    static constexpr const char* uiContext = "SeasonPassDiscountPopup";

    Platform::Ref<Platform::Text> title, description, bonusTitle, bonusMoreLives, bonusGoldenFrame, bonusDelivery, timer,
        sideTagSale, priceTagSale;
    Platform::Ref<Core::Components::Basic::BtnText> buyBtn;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<Platform::GameObject> priceLoadingDots;

    SeasonPassDiscountPopup& Init(Core::App& app, Ctl& ctl, std::shared_ptr<SeasonPassPopupFactory> factory);

    void UpdatePrice();
    void UpdateTimer();
    // Closes the popup once there is no pass or its discount is over.
    void CheckWindow();
    void OnBuy();
    Platform::Task<void> ClaimSequence();

    const std::optional<Core::AppModule::Purchasing::Price>& price() const { return sale.price(); }

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app = nullptr;
    Ctl* ctl = nullptr;
    std::shared_ptr<SeasonPassPopupFactory> factory;
    GoldTicketSale sale;
    Platform::SubscriptionBag subscriptions;
    LifeEvents events;
};

}  // namespace View::Popups::SeasonPass
