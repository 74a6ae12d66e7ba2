/*
 * Works out how many coins the player lacks, turns them into gems and offers the purchase at that
 * price. Init computes the price once from the coins owned at that moment; the texts, the button's
 * visibility and the signal all use that stored result. Nothing is spent here: Purchase closes the
 * popup and passes the gem total to the listeners of onPurchase.
 */
#include "ui/popups/level/NotEnoughCoinsPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/App.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/texts/TextSprites.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"
#include "ui/screens/fly/CoinImage.h"

namespace View::Popups {

void NotEnoughCoinsPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<NotEnoughCoinsPopup>("NotEnoughCoinsPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &NotEnoughCoinsPopup::titleTxt)
        .Field("closeBtn", &NotEnoughCoinsPopup::closeBtn)
        .Field("lackTitleTxt", &NotEnoughCoinsPopup::lackTitleTxt)
        .Field("lackCoinTxt", &NotEnoughCoinsPopup::lackCoinTxt)
        .Field("coinImage", &NotEnoughCoinsPopup::coinImage)
        .Field("purchaseTitleTxt", &NotEnoughCoinsPopup::purchaseTitleTxt)
        .Field("purchaseCoinTxt", &NotEnoughCoinsPopup::purchaseCoinTxt)
        .Field("purchaseBtn", &NotEnoughCoinsPopup::purchaseBtn);
}

// A coin price of 100 with 30 owned leaves 70 missing; with 150 owned none are missing and the
// cost is gemPrice alone.
NotEnoughCoinsPopup::Price NotEnoughCoinsPopup::PriceFor(int32_t coinPrice, int32_t gemPrice, int32_t ownedCoins) {
    // Coins beyond the price pay for nothing: they never lower the gems.
    const int32_t missing = std::max(0, coinPrice - ownedCoins);
    // Integer division rounded up, so a started portion costs a whole gem: 1 to coinsForGem
    // missing coins add one gem, coinsForGem + 1 add two, and zero adds none.
    return {missing, gemPrice + (missing + coinsForGem - 1) / coinsForGem};
}

NotEnoughCoinsPopup& NotEnoughCoinsPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<NotEnoughCoinsPopup>();
}

void NotEnoughCoinsPopup::Init(Core::App& owner, int32_t coinPrice, int32_t gemPrice) {
    app = &owner;
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { OnCloseClick(); });

    if (auto* text = titleTxt.Get()) text->key = "NotEnoughCoinsPopup.title";
    if (auto* text = lackTitleTxt.Get()) text->key = "NotEnoughCoinsPopup.lackTitle";
    if (auto* text = purchaseTitleTxt.Get()) text->key = "NotEnoughCoinsPopup.purchaseTitle";
    if (auto* button = purchaseBtn.Get())
        if (auto* label = button->buttonText.Get()) label->key = "Universal.buy";

    const Model::Players::PlayerItemId coin = Core::Commands::ShortcutsOf(*app).hotelCoin();
    // A coin without a text sprite gets no tag, and the amounts are still shown.
    const std::string coinTag = TextSprites::FromPlayerItemId(coin).value_or("");
    if (View::Components::CoinImage* image = coinImage.Get()) image->SetImage(coin);

    const int32_t owned = Core::Commands::ShortcutsOf(*app).hotelCoinAmount();
    // Must come before the texts and the button below, which read the stored price.
    price = PriceFor(coinPrice, gemPrice, owned);
    if (auto* text = lackCoinTxt.Get()) text->SetText(fmt::format("{0} {1}", coinTag, price.missingCoins));
    if (auto* text = purchaseCoinTxt.Get()) {
        // A player with coins sees them as part of the payment, such as 30 coins + the gems; with
        // none, the gems stand alone.
        text->SetText(owned > 0 ? fmt::format("{0} {1} + {2} {3}", coinTag, owned, TextSprites::gem, price.costGems)
                                : fmt::format("{0} {1}", TextSprites::gem, price.costGems));
    }
    if (auto* button = purchaseBtn.Get()) {
        // Without store payments the button shows only if the gems already cover the whole cost,
        // since missing ones could not be bought.
        button->gameObject().SetActive(Core::Managers::Platform::hasPayments ||
                                       Core::Commands::ShortcutsOf(*app).gemAmount() >= price.costGems);
        subscriptions += button->onClick.Subscribe([this] { Purchase(); });
    }
    Initialized();
}

void NotEnoughCoinsPopup::Purchase() {
    // Keeps a second tap during the closing from raising onPurchase again.
    if (IsFinishingOrFinished()) return;
    HideAndClose();
    // Hands over the cost fixed in Init, the same number the player saw, even if the balance has
    // changed since.
    onPurchase(price.costGems);
}

}  // namespace View::Popups
