/*
 * Draws one bank product from its table row and carries its purchase from the button to the flying
 * gems. Init stores the product and callbacks, then Fill looks the row up and sets texts, badge,
 * price and reward icons; enabling the slot again repeats Fill. A press goes out through onBuy,
 * and the credited purchase comes back as BeforeBuyShopEvent, on which OnCredited flies the gems
 * and then calls onClosePopup. The gem count worked out in Fill is what OnCredited later sends
 * flying.
 */
#include "ui/popups/bank/BankSlot.h"

#include <fmt/format.h>

#include "common/App.h"
#include "data/tables/BankSlots/ShopInApps.h"
#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextSprites.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tooltips/ItemRewardIcon.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/fly/IconsSet.h"

namespace View::Popups::Bank {
namespace {

namespace Events = Model::GameEvents::Events;
using Model::GameEvents::GameEventHandler;
using Model::Players::PlayerItemId;

}  // namespace

void BankSlot::Register(Platform::ComponentRegistry& registry) {
    registry.Add<BankSlot>("BankSlot")
        .Field("titleText", &BankSlot::titleText)
        .Field("badge", &BankSlot::badge)
        .Field("badgeText", &BankSlot::badgeText)
        .Field("rewardsPanel", &BankSlot::rewardsPanel)
        .Field("gemsText", &BankSlot::gemsText)
        .Field("slotPackIcon", &BankSlot::slotPackIcon)
        .Field("buyBtn", &BankSlot::buyBtn)
        .Field("loadingDots", &BankSlot::loadingDots);
}

void BankSlot::Init(Core::App& owner, const std::string& context, const std::string& productId, OnBuy buy,
                    std::function<void()> close) {
    app = &owner;
    uiContext = context;
    product = productId;
    onBuy = std::move(buy);
    onClosePopup = std::move(close);
    Fill();
    // Fill runs on every Init, so a slot can be given another product. The handlers below are
    // added once and read product and onBuy when they fire, so they follow such a change.
    if (bound) return;
    bound = true;
    if (auto* button = buyBtn.Get()) {
        subscriptions += button->onClick.Subscribe([this] {
            if (onBuy) onBuy(*this);
        });
    }
    GameEventHandler::AddTo<Events::PricesLoadedEvent>(gameObject(), [this](const Events::PricesLoadedEvent&) { RefreshPrice(); });
    GameEventHandler::AddTo<Events::BeforeBuyShopEvent>(gameObject(), [this](const Events::BeforeBuyShopEvent& e) {
        // The event carries the id of the product bought, so a slot reacts just to its own.
        if (e.iap.productId == product) OnCredited();
    });
}

void BankSlot::OnEnable() {
    // Until Init has run the product id is empty, and Fill throws when its lookup finds nothing.
    if (app) Fill();
}

void BankSlot::Fill() {
    slot = Model::GameData::ShopInApps::Get(product);
    if (!slot) throw Core::Utils::NullReferenceError("shopInApp is null");
    // Starts from zero because Fill runs again on enabling, and the sum would otherwise grow. Two
    // gem rewards of 100 and 50 show as 150.
    gemCount = 0;
    for (const auto& reward : slot->rewards)
        if (reward.itemId == PlayerItemId::gem) gemCount += reward.count;
    if (auto* text = gemsText.Get()) {
        text->key.clear();
        text->SetText(fmt::format("{0} {1}", TextSprites::gem, gemCount));
    }
    const auto& options = slot->options;
    if (auto* icons = slotPackIcon.Get()) icons->SetIconIdx(options && options->packIcon ? *options->packIcon : 0);
    if (auto* mark = badge.Get()) {
        // With both flags set the best-price text wins; with neither the badge is hidden.
        const bool best = options && options->bestPrice;
        const bool choice = options && options->playersChoice;
        mark->SetActive(best || choice);
        if (auto* text = badgeText.Get())
            text->key = std::string(best ? Core::Nls::TextId::Universal_bestPrice.key
                                         : Core::Nls::TextId::Universal_playersChoice.key);
    }
    if (auto* text = titleText.Get()) {
        if (options && options->title) {
            text->key = std::string(options->title->key);
        } else {
            text->key.clear();
            text->SetText(std::string());
        }
    }
    RefreshPrice();
    if (auto* panel = rewardsPanel.Get()) {
        // The children are listed before the first is destroyed, since destroying one during the
        // walk could change the list being walked. They go before the new icons are made, so a
        // refill does not add a second set.
        std::vector<Platform::GameObject*> old;
        for (Platform::Transform* child : panel->children()) old.push_back(&child->gameObject());
        for (Platform::GameObject* made : old) Platform::GameObject::DestroyImmediate(made);
        // Gems are left out here because their sum already stands in gemsText.
        std::vector<Model::Rewards::Reward> others;
        for (const auto& reward : slot->rewards)
            if (reward.itemId != PlayerItemId::gem) others.push_back(reward);
        const PlayerItemId hotelCoin = app && app->shortcuts ? app->shortcuts->hotelCoin() : PlayerItemId::coin1;
        View::Components::ItemRewardIcon::CreateIcons(hotelCoin, *panel, others);
    }
}

void BankSlot::RefreshPrice() {
    std::optional<Core::AppModule::Purchasing::Price> price;
    if (app && app->payController) price = app->payController->GetPrice(product);
    if (auto* button = buyBtn.Get()) button->SetText(price ? price->title : std::string());
    if (auto* dots = loadingDots.Get()) dots->SetActive(!price);
}

void BankSlot::SetBtnEnabled(bool enabled) {
    if (auto* button = buyBtn.Get()) button->SetInteractable(enabled);
}

// Closes the bank straight away when there is nothing to fly: a product without gems, or no fly
// hub. Otherwise the close callback waits for the flight.
void BankSlot::OnCredited() {
    // A local copy, so the call does not depend on the member if closing destroys this slot.
    std::function<void()> close = onClosePopup;
    if (gemCount <= 0 || !app || !app->flyHub) {
        if (close) close();
        return;
    }
    Platform::Transform& source = slotPackIcon ? slotPackIcon->transform() : transform();
    // The bank closes once the gems have landed, unless it went meanwhile.
    [](Platform::Task<void> flight, Platform::Ref<BankSlot> self, std::function<void()> then) -> Platform::Task<void> {
        // Flight, slot and callback come in as parameters, which the coroutine frame keeps.
        // Captures would live in the temporary lambda, which is gone before the flight ends.
        co_await flight;
        if (self && then) then();
    }(app->flyHub->gems.TriggerAnim(Core::Components::Fx::FlyIcons::FlyGroup::Gems(gemCount, source)),
      Platform::Ref<BankSlot>(this), std::move(close))
        .Forget(Platform::CancelReport::ignore);
}

}  // namespace View::Popups::Bank
