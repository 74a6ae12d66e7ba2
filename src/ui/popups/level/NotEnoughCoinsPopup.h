#pragma once
// From the hotel upgrades popup when the coins do not cover an upgrade
// ("Popups/NotEnoughCoinsPopup"): the coins missing, and the offer to pay them in gems
// (70 coins a gem, rounded up over the whole shortfall) on top of the upgrade's own
// gems. The purchase button closes it and raises onPurchase with the gems; the owner
// buys with the coins the player has and those gems.

#include <cstdint>
#include <string>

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
namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace View::Components {
class CoinImage;
}

namespace View::Popups {

class NotEnoughCoinsPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/NotEnoughCoinsPopup"};
    static constexpr int32_t coinsForGem = 70;

    struct Price {
        int32_t missingCoins = 0;
        int32_t costGems = 0;
        bool operator==(const Price&) const = default;
    };
    // The coins missing and the gems that pay for them and for the upgrade's gems.
    static Price PriceFor(int32_t coinPrice, int32_t gemPrice, int32_t ownedCoins);

    Platform::Ref<Platform::Text> titleTxt, lackTitleTxt, lackCoinTxt, purchaseTitleTxt, purchaseCoinTxt;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<View::Components::CoinImage> coinImage;
    Platform::Ref<Core::Components::Basic::BtnText> purchaseBtn;

    Platform::Signal<int32_t> onPurchase;

    static NotEnoughCoinsPopup& Create();
    // coinPrice and gemPrice: the full price of what the player wants.
    void Init(Core::App& app, int32_t coinPrice, int32_t gemPrice);
    void Purchase();

    int32_t costGems() const { return price.costGems; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app = nullptr;
    Price price;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups
