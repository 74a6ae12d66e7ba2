/*
 * Sells the season's two reward packs and keeps their prices, buttons and countdown current. The
 * popup's Init sets up both slots, then ties them to the events for loaded prices, a purchase and
 * the store window's closing. A tap runs from the slot's OnBuy to the pay controller and back to
 * the popup's OnPayWindowOpened, which switches both slots off; OnPayWindowClosed switches them on
 * again. A ticker refreshes the time left and closes the popup when the offer is over.
 */
#include "ui/popups/seasonpass/offers/SeasonPassOfferPopup.h"

#include "common/App.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Log.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/EventsShell.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tooltips/ItemRewardIcon.h"
#include "ui/popups/seasonpass/offers/OfferCountdown.h"
#include "ui/popups/seasonpass/offers/WindowTicker.h"
#include "ui/popups/seasonpass/road/FurthestHotelCoin.h"
#include "ui/popups/seasonpass/screen/SeasonPassPopupFactory.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/GemsPane.h"

namespace View::Popups::SeasonPass {
namespace {

// Null without a pass or its meta. The pointer is borrowed from the controller's pass, so callers
// here use it on the spot and don't store it.
const Model::Happenings::HappeningMeta* MetaOf(const SeasonPassOfferPopup::Ctl& ctl) {
    return ctl.ah() && ctl.ah()->meta ? ctl.ah()->meta.get() : nullptr;
}

}  // namespace

void SeasonPassOfferSlot::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassOfferSlot>("SeasonPassOfferSlot")
        .Field("titleTag", &SeasonPassOfferSlot::titleTag)
        .Field("rewardIcons", &SeasonPassOfferSlot::rewardIcons)
        .Field("buyBtn", &SeasonPassOfferSlot::buyBtn)
        .Field("priceLoadingDots", &SeasonPassOfferSlot::priceLoadingDots);
}

// Works without a promo too: the product stays empty, no price is found and every icon is hidden.
// Call it once per slot, as each call adds another tap handler.
void SeasonPassOfferSlot::Init(Core::App& owner, Ctl& controller, SeasonPassOfferPopup& parent, SlotType slotType) {
    app = &owner;
    ctl = &controller;
    popup = Platform::Ref<SeasonPassOfferPopup>(&parent);
    type = slotType;
    const auto* meta = MetaOf(controller);
    const Model::Happenings::SeasonPassPromo* promo =
        meta && meta->seasonPass && meta->seasonPass->promo ? &*meta->seasonPass->promo : nullptr;
    // Must come before UpdatePrice, which looks the price up by this product id.
    if (promo) product = type == SlotType::bestPrice ? promo->offerBestProductId : promo->offerPlayersProductId;
    if (auto* tag = titleTag.Get())
        tag->key = std::string(type == SlotType::bestPrice ? Core::Nls::TextId::Universal_bestPrice.key
                                                           : Core::Nls::TextId::Universal_playersChoice.key);
    UpdatePrice();
    // One reward per icon; icons past the pack's rewards stay hidden.
    static const std::vector<Model::Rewards::Reward> none;
    // The reward list has to match the product chosen above, or the slot would show one pack and
    // sell the other. With four icons and three rewards, icons 0 to 2 are filled and icon 3 is
    // hidden; rewards beyond the last icon aren't shown.
    const auto& rewards = promo ? (type == SlotType::bestPrice ? promo->offerBestReward : promo->offerPlayersChoiceReward) : none;
    const auto coin = FurthestHotelCoin(owner);
    for (size_t i = 0; i < rewardIcons.size(); ++i) {
        auto* icon = rewardIcons[i].Get();
        if (!icon) continue;
        icon->gameObject().SetActive(i < rewards.size());
        if (i < rewards.size()) icon->Init(coin, rewards[i]);
    }
    if (auto* button = buyBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnBuy(); });
}

// Runs in Init and again when prices load. Without a price the button's label is empty and the
// loading dots show; with one, the label carries the price's title and the dots go.
void SeasonPassOfferSlot::UpdatePrice() {
    // Cleared first, so a failed lookup can't leave an earlier price for OnBuy to use.
    shownPrice.reset();
    if (app && app->payController && !product.empty()) shownPrice = app->payController->GetPrice(product);
    if (auto* button = buyBtn.Get())
        button->SetText(shownPrice ? Core::Nls::TextId::Universal_buy2.GetText(shownPrice->title) : std::string());
    if (auto* dots = priceLoadingDots.Get()) dots->SetActive(!shownPrice);
}

void SeasonPassOfferSlot::UpdatePayButtonState(bool enabled) {
    if (auto* button = buyBtn.Get()) button->SetEnabled(enabled);
}

void SeasonPassOfferSlot::OnBuy() {
    // A price is stored only when app is set, so this check also covers the uses of app further
    // down.
    if (!shownPrice) {
        Core::Utils::Log("Engine").warn("Price for ProductId: " + product + " is null");
        return;
    }
    if (!app->payController) return;
    // Statistics are optional: without them the purchase still goes ahead.
    if (app->stats) {
        Core::Managers::Analytics::ClickContext context;
        context.productId = product;
        context.priceValue = shownPrice->value;
        context.priceCurrency = shownPrice->currency;
        if (const auto* meta = MetaOf(*ctl); meta && meta->seasonPass)
            context.SetSeasonPassId(Model::Happenings::ToString(meta->seasonPass->skin), std::to_string(meta->id));
        app->stats->OnClick(Core::Managers::Analytics::ButtonId::seasonPassOfferBuy, context, 1);
    }
    app->payController->BuyProductIdAsync(product, uiContext);
    // The slot reaches the popup through a Ref, as the popup has to switch off the other slot's
    // button as well.
    if (auto* owner = popup.Get()) owner->OnPayWindowOpened();
}

void SeasonPassOfferPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassOfferPopup>("SeasonPassOfferPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("title", &SeasonPassOfferPopup::title)
        .Field("goldTicketTitle", &SeasonPassOfferPopup::goldTicketTitle)
        .Field("firstSlot", &SeasonPassOfferPopup::firstSlot)
        .Field("secondSlot", &SeasonPassOfferPopup::secondSlot)
        .Field("timer", &SeasonPassOfferPopup::timer)
        .Field("gemsPane", &SeasonPassOfferPopup::gemsPane)
        .Field("coinsPane", &SeasonPassOfferPopup::coinsPane)
        .Field("close", &SeasonPassOfferPopup::close)
        .Field("info", &SeasonPassOfferPopup::info);
}

// Stores app, ctl and factory first, because the handlers below read them. Call it once per popup,
// since each call subscribes everything again.
SeasonPassOfferPopup& SeasonPassOfferPopup::Init(Core::App& owner, Ctl& controller,
                                                 std::shared_ptr<SeasonPassPopupFactory> popups) {
    app = &owner;
    ctl = &controller;
    factory = std::move(popups);
    if (app->payController) app->payController->TryInitialize();
    using namespace Model::GameEvents::Events;
    // Fired for the offer's purchase: the popup closes itself first, then the controller carries
    // on with its own follow-up, which isn't awaited here.
    events.On<Core::Commands::Happenings::BeforeBuySeasonPassOfferEvent>([this](const Core::Commands::Happenings::BeforeBuySeasonPassOfferEvent&) {
        HideAndClose();
        ctl->AfterOfferBuy().Forget(Platform::CancelReport::ignore);
    });
    // Covers prices that arrive after the slots were set up; those already known are read by each
    // slot's own Init.
    events.On<PricesLoadedEvent>([this](const PricesLoadedEvent&) {
        for (auto* slot : {firstSlot.Get(), secondSlot.Get()})
            if (slot) slot->UpdatePrice();
    });
    if (auto* slot = firstSlot.Get()) slot->Init(owner, controller, *this, SlotType::bestPrice);
    if (auto* slot = secondSlot.Get()) slot->Init(owner, controller, *this, SlotType::playersChoice);
    if (app->payController)
        subscriptions += app->payController->onPayWindowClosed().Subscribe([this] { OnPayWindowClosed(); });

    const auto* meta = MetaOf(controller);
    if (auto* text = title.Get(); text && meta && meta->seasonPass)
        text->key = std::string(TextIdFn::SeasonPassSeasonName(Model::Happenings::ToString(meta->seasonPass->skin)).key);
    if (auto* text = goldTicketTitle.Get()) text->key = std::string(Core::Nls::TextId::SeasonPassGoldScreen_title.key);
    if (auto* pane = gemsPane.Get()) pane->Init(owner);
    if (auto* pane = coinsPane.Get()) pane->Init(owner);

    if (auto* button = close.Get()) subscriptions += button->onClick.Subscribe([this] { HideAndClose(); });
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { HideAndClose(); });
    if (auto* button = info.Get())
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { OpenGoldenTicketOffer(); }); });
    UpdateInfoButton();
    // Not awaited, so Init returns while the ticks go on. The loop ends by itself once the popup
    // is finishing or destroyed.
    TickWindowEverySecond(*this).Forget(Platform::CancelReport::ignore);
    Initialized();
    return *this;
}

// The button shows only when there is a pass without its golden ticket. Init alone calls this, so
// the button isn't updated if the ticket changes while the popup is open.
void SeasonPassOfferPopup::UpdateInfoButton() {
    if (auto* button = info.Get()) button->gameObject().SetActive(ctl->ah().has_value() && !ctl->hasGoldenTicket().Value());
}

void SeasonPassOfferPopup::OpenGoldenTicketOffer() {
    // A null offer leaves this popup open and in place.
    if (Core::UI::UITaskPtr offer = factory->CreateGoldenTicketOffer("seasonPassScreen")) GoInAndClose(offer);
}

void SeasonPassOfferPopup::UpdatePayButtonsState(bool enabled) {
    for (auto* slot : {firstSlot.Get(), secondSlot.Get()})
        if (slot) slot->UpdatePayButtonState(enabled);
}

// Switches both slots off so that a second purchase can't be started from either. Where the
// controller can't report the window's closing, or there is no controller, a timed wait stands in
// for that report; without it the buttons would stay off.
void SeasonPassOfferPopup::OnPayWindowOpened() {
    UpdatePayButtonsState(false);
    if (!app->payController || !app->payController->IsSupportPayWindowCloseCallback())
        ReopenAfterCooldown().Forget(Platform::CancelReport::ignore);
}

// After a tap at 10 s the buttons come back at about 12 s, whether or not the store window is
// still open. The wait is tied to the object's destroy token, and the Ref is checked again
// afterwards, since the popup may have gone meanwhile.
Platform::Task<void> SeasonPassOfferPopup::ReopenAfterCooldown() {
    Platform::Ref<SeasonPassOfferPopup> self(this);
    co_await Platform::Delay(payClickCooldown, gameObject().DestroyToken());
    if (auto* popup = self.Get()) popup->OnPayWindowClosed();
}

void SeasonPassOfferPopup::OnPayWindowClosed() { UpdatePayButtonsState(true); }

void SeasonPassOfferPopup::UpdateTimer() {
    const auto end = OfferEndMillis(MetaOf(*ctl));
    if (!end) return;
    if (auto* text = timer.Get()) {
        // The label holds a computed countdown, so the text key is dropped before the plain text
        // is set.
        text->key.clear();
        text->SetText(CountdownText(*end, Core::Utils::ServerTime::GetTimeUnixMillis()));
    }
}

// Compares in seconds, while UpdateTimer counts in milliseconds; mixing the two would be wrong by
// a factor of 1000. A missing pass closes the popup just as an ended offer does.
void SeasonPassOfferPopup::CheckWindow() {
    const auto& ah = ctl->ah();
    if (!ah || !Model::Players::SubStates::PlayerHappeningSeasonPassState::IsOfferActive(
                   *ah, Core::Utils::ServerTime::GetTimeUnixSeconds()))
        HideAndClose();
}

}  // namespace View::Popups::SeasonPass
