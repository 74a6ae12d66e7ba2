#pragma once
// The hotel's upgrades shop ("Popups/UpgradePopup"): the list of the loaded hotel's
// visible upgrades and, for the selected one, its name, the picture of its next tier,
// how its properties change, and one panel: the next tier's price and buy button, the
// delivery on its way with its speed-ups (gems by the time left, or an advert that
// halves it, or finishes it under 15 minutes), or the level that unlocks it. Coins
// that fall short are offered for gems by the not-enough-coins popup; the payment is
// worked out from the coins held when that popup reports back. Every second the
// delivered upgrades are activated and the panel and the list refreshed.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/UpgradeList.h"
#include "data/tables/UpgradeState.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/popups/upgrades/UpgradeHotelFacts.h"
#include "ui/popups/upgrades/UpgradePopupHooks.h"
#include "ui/popups/upgrades/UpgradePopupPropertySlider.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Platform {
class GameObject;
class ScrollRect;
class Slider;
class Text;
class Transform;
}  // namespace Platform
namespace View::Components {
class CoinsPane;
class GemsPane;
class HotelUpgradeImages;
}  // namespace View::Components
namespace View::Components::UpgradePopup {
class UpgradePopupItemBtn;
}

namespace Model::Players::SubStates {
class PlayerHotel;
}
namespace View::Adm {
class AdmPane;
}

namespace View::Popups {

class UpgradePopup : public Core::UI::Pref::WrappedPopup {
public:
    using UpgradeId = Model::GameData::UpgradeId;
    using Slider = View::Components::UpgradePopup::UpgradePopupPropertySlider;
    using ItemBtn = View::Components::UpgradePopup::UpgradePopupItemBtn;
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/UpgradePopup"};
    static constexpr float timerPeriod = 1;
    static constexpr float infoTooltipSeconds = 5;

    enum class Panel { none, purchase, delivery, locked };

    Platform::Ref<Platform::Text> titleTxt, itemTitleTxt, purchaseTitleTxt, purchaseTimerTxt, deliveryTimerTxt, lockedTxt,
        yourMoneyTxt;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn, itemInfoBtn;
    Platform::Ref<Platform::Transform> itemBtnContainer, itemImageContainer, itemInfoTooltipAnchor;
    Platform::Ref<Platform::ScrollRect> itemScroll;
    Platform::Ref<Slider> completionTimeSlider, productionTimeSlider, bonusPatienceSlider, slotsSlider, costSlider,
        checkInSlider, checkOutSlider;
    Platform::Ref<Platform::GameObject> purchasePanel, deliveryPanel, lockedPanel;
    Platform::Ref<Core::Components::Basic::BtnText> purchaseBtn, deliverySpeedupBtn, deliverySpeedupForAdsBtn;
    Platform::Ref<Platform::Slider> deliverySlider;
    Platform::Ref<View::Components::CoinsPane> coinsPane;
    Platform::Ref<View::Components::GemsPane> gemsPane;

    UpgradePopup();
    ~UpgradePopup() override;

    static UpgradePopup& Create();
    // The loaded hotel's upgrades; the first selection is the recommended next tier.
    void Init(Core::App& app, UpgradeHotelFacts hotel, UpgradePopupHooks hooks);
    // Selects the upgrade when the list has it.
    bool TrySelectUpgrade(UpgradeId upgradeId);

    void Buy();
    void SpeedupWithGems();
    void SpeedupWithAdvert();
    void ShowItemInfo();
    // Activates delivered upgrades, then counts the delivery of the selected one down.
    void TimerStep();

    UpgradeId activeUpgrade() const { return activeUpgradeId; }
    const std::map<UpgradeId, ItemBtn*>& itemButtons() const { return buttons; }
    const Model::GameData::UpgradeState& snapshot() const { return *us; }
    Panel shownPanel() const;
    // The gems a speed-up of the selected upgrade costs now.
    int32_t SpeedupPrice() const;
    double RemainingMinutes() const;

    // For a player with the developer's rights; none otherwise.
    View::Adm::AdmPane* admPane() const { return adm.get(); }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BeforeFirstShow() override;

private:
    void BuildItemList();
    // The buttons the lessons point at, the opened trigger and the lessons' actions.
    void MarkForLessons();
    void SelectUpgrade(UpgradeId upgradeId);
    void SelectAgain() { SelectUpgrade(activeUpgradeId); }
    void RefreshItemButtons();
    void SetUpPurchasePanel();
    void SetUpDeliveryPanel();
    void PayAndBuy(int32_t coins, int32_t gems);
    void OpenBank(const std::string& context);
    void AfterSpeedup();
    void ShowDelivered();
    Platform::Task<void> RunTimer();
    Platform::Task<void> ScrollToSelectedNextFrame();
    Platform::Task<void> RestoreScrollNextFrame(float position);
    bool AdvertOffered() const;
    std::chrono::sys_seconds Now() const;
    void DrawAdmControls();
    // The change of the loaded hotel as a developer command, then the list shows it.
    void RunAdm(const std::function<void(Model::Players::SubStates::PlayerHotel&)>& change);

    Core::App* app = nullptr;
    UpgradeHotelFacts hotel;
    UpgradePopupHooks hooks;
    UpgradeId activeUpgradeId{};
    bool hasSelection = false;
    std::map<UpgradeId, ItemBtn*> buttons;
    std::optional<Model::GameData::UpgradeList> upgrades;
    std::optional<Model::GameData::UpgradeState> us;
    View::Components::HotelUpgradeImages* upgradeImages = nullptr;
    bool watchingAdvert = false;
    // The two developer controls that ask again before they change everything.
    bool confirmResetAll = false, confirmSetAllToMaxTier = false;
    std::unique_ptr<View::Adm::AdmPane> adm;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups
