#pragma once
// The wardrobe offer's promo screen: up to three packs as a carousel (the pack in the
// centre is the one bought), the offer's timer, the price of the offer's product with
// the crossed-out full price, and the gems pane. Three packs turn in a circle, two
// swap sides, one stands alone. The purchase goes through the pay controller; the
// controller's gift screen hands out the pack once the store has credited it.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/player/wardrobe/WardrobePack.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "services/purchasing/Price.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/templates/UseTemplate.h"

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

namespace View::Screen::Wardrobe {

class WardrobeScreenPackContainer;

// What the promo screen asks of the wardrobe offer's controller.
struct WardrobePromoCtl {
    // The store product the offer sells now; none: nothing to buy.
    std::function<std::optional<std::string>()> productId;
    // After the store's purchase: the gift screen of the bought pack.
    std::function<void()> showGiftScreen;
};

class WardrobePromoScreen : public Core::UI::Pref::BasePopup {
public:
    enum class FillingState : int32_t { max = 0, half = 1, min = 2 };

    static constexpr Core::UI::UseTemplate useTemplate{"Screen/Wardrobe/WardrobePromoScreen"};
    static constexpr const char* uiContext = "WardrobePromoScreen";
    static constexpr float payClickCooldown = 2.0f;
    static constexpr float moveDuration = 0.7f;
    static constexpr float offScreenX = 1270;
    static constexpr float fadeDuration = 0.3f;

    Platform::Ref<Core::Components::Basic::Btn> blackVeil, closeBtn, leftBtn, rightBtn;
    Platform::Ref<Core::Components::Basic::BtnText> purchaseBtn;
    Platform::Ref<Platform::Image> leftBtnArrow, rightBtnArrow;
    Platform::Ref<WardrobeScreenPackContainer> mainPackContainer, leftPackContainer, rightPackContainer;
    Platform::Ref<View::Components::GemsPane> gemsPane;
    Platform::Ref<Platform::Text> timer, header, fullPriceTxt;
    Platform::Ref<Platform::GameObject> loadingDots;
    Platform::Ref<Platform::CanvasGroup> selfGroup;

    std::shared_ptr<Core::UI::UIOptions> uiOptions() const override;

    // Without a controller nothing can be bought; without kits, the packs of the
    // player's offer.
    WardrobePromoScreen& Init(Core::App& app, std::optional<WardrobePromoCtl> ctl,
                              std::optional<std::vector<WardrobePack>> kits);

    void UpdatePrice();
    void TimerTick();
    void OnBuy();
    void OnPayWindowOpened();
    void OnPayWindowClosed();
    void OnScrollBtnClick(bool isRight);

    FillingState state() const { return filling; }
    const std::vector<WardrobePack>& packs() const { return shownPacks; }
    // Left, centre, right, as they stand now.
    const std::array<WardrobeScreenPackContainer*, 3>& packContainers() const { return containers; }
    WardrobeScreenPackContainer* currentPackContainer() const { return containers[1]; }
    // The index in packs() of the pack in the centre.
    std::optional<std::size_t> currentPackIndex() const;
    const std::optional<Core::AppModule::Purchasing::Price>& price() const { return storePrice; }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;
    void SetInitialState() override;
    void Update() override;

private:
    void UpdateState(std::optional<std::vector<WardrobePack>> kits);
    void UpdatePacks(std::optional<std::vector<WardrobePack>> kits);
    void UpdatePayButtonsState(bool enabled);
    void MovePacksByCircle(bool isRightBtnClick);
    void MovePacksSimple(bool isRightBtnClick);
    void RefreshList(bool isRight);
    void SwitchBtn(bool isRightBtnClick);
    void SetSideButtons(bool leftOn, bool rightOn);
    void OnBeforeBuy();
    std::optional<std::string> productId() const;
    void PlayShow(Done done);
    void PlayHide(Done done);

    Core::App* app = nullptr;
    std::optional<WardrobePromoCtl> ctl;
    FillingState filling = FillingState::min;
    std::optional<Core::AppModule::Purchasing::Price> storePrice;
    std::vector<WardrobePack> shownPacks;
    std::array<WardrobeScreenPackContainer*, 3> containers{};
    // Which pack each container shows.
    std::array<std::pair<WardrobeScreenPackContainer*, std::size_t>, 3> packOf{};
    float mainPackPosX = 0, leftPackPosX = 0, rightPackPosX = 0;
    float untilTick = 0;
    bool moving = false;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Screen::Wardrobe
