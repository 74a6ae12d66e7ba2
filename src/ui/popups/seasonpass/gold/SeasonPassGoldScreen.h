#pragma once
// The golden ticket's screen: its benefits over the pass (gift boxes, boosters, lives,
// coins and the perks), the store price and the buy button. Once the store has credited
// the ticket it shows the purchase-done screen, then the golden perks as a gift, and
// closes.

#include <memory>
#include <optional>

#include "platform/async/Task.h"
#include "platform/math/Color.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/purchasing/Price.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/popups/seasonpass/gold/GoldTicketSale.h"
#include "ui/popups/seasonpass/road/LifeEvents.h"

namespace Platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class Image;
class RectTransform;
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
class CoinImage;
}

namespace View::Popups::SeasonPass {

class SeasonPassPopupFactory;

// One benefit line of the gold screen.
class BonusSlot : public Platform::Component {
public:
    Platform::Ref<Platform::Text> labelTxt;

    std::string text() const;
    void SetText(std::string value);

    static void Register(Platform::ComponentRegistry& registry);
};

class SeasonPassGoldScreen : public Core::UI::Pref::BasePopup {
public:
    using Ctl = Core::AppModule::Happenings::SeasonPass::SeasonPassCtl;

    static constexpr float fadeDuration = 0.5f;
    static constexpr const char* uiContext = "SeasonPassGoldScreen";
    static constexpr Platform::Color bgTargetColor{1, 1, 1, 1};
    // The life maximum with and without the golden ticket.
    static constexpr int32_t ticketLives = 8, normalLives = 5;

    Platform::Ref<Platform::Image> bg;
    Platform::Ref<Platform::CanvasGroup> selfGroup, contentSelfGroup;
    Platform::Ref<Platform::RectTransform> content;
    Platform::Ref<Core::Components::Basic::Btn> hideBtn;
    Platform::Ref<Core::Components::Basic::BtnText> buyBtn;
    Platform::Ref<Platform::Text> buyTagTxt, titleTxt, descriptionTxt, bonusTitleTxt;
    Platform::Ref<BonusSlot> avatarsSlot, unlimitedLivesSlot, giftBoxesSlot, suitsSlot, safesSlot, boostersSlot, coinsSlot;
    Platform::Ref<View::Components::CoinImage> coinsImage;
    Platform::Ref<BonusSlot> moreLivesSlot, goldenFrameSlot, instantDeliverySlot;
    Platform::Ref<Platform::GameObject> priceLoadingDots;

    SeasonPassGoldScreen& Init(Core::App& app, Ctl& ctl, std::shared_ptr<SeasonPassPopupFactory> factory);

    void UpdatePrice();
    void FillData();
    void OnBuy();
    // After the store credited the ticket: the purchase-done screen, then the perks.
    Platform::Task<void> ClaimSequence();

    const std::optional<Core::AppModule::Purchasing::Price>& price() const { return sale.price(); }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;
    void SetInitialState() override;

private:
    void UpdateTimer();
    Platform::Task<void> RunEverySecond();
    Platform::Task<void> CloseWhenRunning();

    Core::App* app = nullptr;
    Ctl* ctl = nullptr;
    std::shared_ptr<SeasonPassPopupFactory> factory;
    GoldTicketSale sale;
    bool closeScheduled = false;
    Platform::SubscriptionBag subscriptions;
    LifeEvents events;
};

}  // namespace View::Popups::SeasonPass
