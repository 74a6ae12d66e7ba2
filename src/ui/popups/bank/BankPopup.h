#pragma once
// The bank ("Popups/BankPopup"): gem packs and gem piles bought with real money through
// the purchase flow, on two pages (the first chosen by the player's spending, then all
// of them behind the "more" button), headed by the season pass's golden ticket where the
// opener allows it. A buy locks every buy button until the store's window closes (or
// for two seconds where the store cannot tell); a credited product of the bank lets its
// gems fly into the bank's gems pane and closes the bank.

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/templates/UseTemplate.h"
#include "ui/popups/bank/BankProducts.h"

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
namespace View::Components {
class GemsPane;
}

namespace View::Popups::Bank {

class BankSlot;
class BankSeasonPassWrapperSlot;

class BankPopup : public Core::UI::Pref::BasePopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/BankPopup"};
    static constexpr const char* bigSlotTemplate = "Popups/Bank/BankBigSlot";
    static constexpr const char* smallSlotTemplate = "Popups/Bank/BankSmallSlot";
    static constexpr const char* doubleSlotTemplate = "Popups/Bank/BankDoubleSlot";
    static constexpr const char* moreBtnSlotsTemplate = "Popups/Bank/BankMoreBtn";
    static constexpr const char* seasonPassSlotTemplate = "Popups/Bank/BankSeasonPassSlot";
    static constexpr const char* testProductId = "qv.test";
    static constexpr float fadeDuration = 0.5f;
    static constexpr float payClickCooldown = 2;
    static constexpr int secretClicks = 5;

    Platform::Ref<View::Components::GemsPane> gemsPane;
    Platform::Ref<Platform::Image> blackVeil;
    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn, secretButton;
    Platform::Ref<Platform::Text> titleTxt;
    Platform::Ref<Platform::RectTransform> slotsContainer, bodyRect, scrollRect, contentRect;

    // Raised once the bank has closed: true when a purchase of its own closed it.
    Platform::Signal<bool> onResult;

    std::shared_ptr<Core::UI::UIOptions> uiOptions() const override;

    BankPopup& Init(Core::App& app, const std::string& uiContext, bool isShowGoldenTicket);

    const std::vector<ProductDef>& products() const { return productList; }
    // The shown product slots and the golden-ticket slot, in creation order.
    const std::vector<BankSlot*>& bankSlots() const { return productSlots; }
    BankSeasonPassWrapperSlot* goldenTicketSlot() const;
    // The pair holders made for the small slots and the "more" button.
    const std::vector<Platform::GameObject*>& pairHolders() const { return holders; }
    Core::Components::Basic::BtnText* moreButton() const;
    BankPreset preset() const { return shownPreset; }
    bool payBtnEnabled() const { return payEnabled; }

    void OnBuy(BankSlot& slot);
    void OnMore();
    void OnSecretClick();
    void OnGoldenTicket();
    // Closes after a purchase of one of its products.
    void CloseAfterPurchase();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;
    void SetInitialState() override;
    void Update() override;

private:
    void BuildSlots(BankPreset preset);
    Platform::GameObject& PairHolderPlace();
    void SetPayBtnEnabled(bool enabled);
    std::vector<Platform::Transform*> AnimatedSlots() const;
    void ShowSlots();
    void HideSlots(Done done);
    void PlayShow(Done done);
    void PlayHide(Done done);
    void ShowNotAvailable();

    Core::App* app = nullptr;
    std::string uiContext;
    bool isShowGoldenTicket = false;
    std::vector<ProductDef> productList;
    std::vector<Platform::Transform*> slots;
    std::vector<BankSlot*> productSlots;
    std::vector<Platform::GameObject*> holders;
    Platform::Ref<Platform::GameObject> openHolder;
    int openHolderCount = 0;
    Platform::Ref<BankSeasonPassWrapperSlot> seasonPassSlot;
    Platform::Ref<Core::Components::Basic::BtnText> moreBtn;
    BankPreset shownPreset = BankPreset::Basic;
    bool payEnabled = true;
    int payLockGeneration = 0;
    int secretButtonClicks = 0;
    bool purchased = false;
    bool switchingPage = false;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::Bank
