#pragma once
// The season's reward packs on sale while the offer window runs: two slots (the best
// price and the players' choice) with their rewards and store prices, the gems and
// coins panes, the time left and the golden ticket's offer. A tap on a slot starts one
// purchase: both slots' buttons stay off until the store's window closes (or 2 s pass
// where the store does not tell).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/purchasing/Price.h"
#include "ui/framework/popups/PopupWrapper.h"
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
namespace View::Components {
class CoinsPane;
class GemsPane;
class ItemRewardIcon;
}  // namespace View::Components

namespace View::Popups::SeasonPass {

class SeasonPassPopupFactory;
class SeasonPassOfferPopup;

enum class SlotType : int32_t { bestPrice = 0, playersChoice = 1 };

class SeasonPassOfferSlot : public Platform::Component {
public:
    using Ctl = Core::AppModule::Happenings::SeasonPass::SeasonPassCtl;
    static constexpr const char* uiContext = "SeasonPassOfferSlot";

    Platform::Ref<Platform::Text> titleTag;
    std::vector<Platform::Ref<View::Components::ItemRewardIcon>> rewardIcons;
    Platform::Ref<Core::Components::Basic::BtnText> buyBtn;
    Platform::Ref<Platform::GameObject> priceLoadingDots;

    void Init(Core::App& app, Ctl& ctl, SeasonPassOfferPopup& popup, SlotType type);
    void UpdatePrice();
    void UpdatePayButtonState(bool enabled);
    void OnBuy();

    const std::string& productId() const { return product; }
    const std::optional<Core::AppModule::Purchasing::Price>& price() const { return shownPrice; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app = nullptr;
    Ctl* ctl = nullptr;
    Platform::Ref<SeasonPassOfferPopup> popup;
    SlotType type = SlotType::bestPrice;
    std::string product;
    std::optional<Core::AppModule::Purchasing::Price> shownPrice;
    Platform::SubscriptionBag subscriptions;
};

class SeasonPassOfferPopup : public Core::UI::Pref::WrappedPopup {
public:
    using Ctl = Core::AppModule::Happenings::SeasonPass::SeasonPassCtl;
    static constexpr float payClickCooldown = 2;

    Platform::Ref<Platform::Text> title, goldTicketTitle;
    Platform::Ref<SeasonPassOfferSlot> firstSlot, secondSlot;
    Platform::Ref<Platform::Text> timer;
    Platform::Ref<View::Components::GemsPane> gemsPane;
    Platform::Ref<View::Components::CoinsPane> coinsPane;
    Platform::Ref<Core::Components::Basic::Btn> close, info;

    SeasonPassOfferPopup& Init(Core::App& app, Ctl& ctl, std::shared_ptr<SeasonPassPopupFactory> factory);

    void OnPayWindowOpened();
    void OnPayWindowClosed();
    void UpdatePayButtonsState(bool enabled);
    void UpdateTimer();
    void CheckWindow();
    void OpenGoldenTicketOffer();

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Task<void> ReopenAfterCooldown();
    void UpdateInfoButton();

    Core::App* app = nullptr;
    Ctl* ctl = nullptr;
    std::shared_ptr<SeasonPassPopupFactory> factory;
    Platform::SubscriptionBag subscriptions;
    LifeEvents events;
};

}  // namespace View::Popups::SeasonPass
