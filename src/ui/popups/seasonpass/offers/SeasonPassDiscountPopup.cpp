/*
 * Sells the golden ticket during the discount window, leaving price, purchase and claim to its
 * GoldTicketSale member. Init binds that member first, then wires buttons and events, fills the
 * texts and starts the ticker. Loaded prices refresh the price labels, and the event raised before
 * the pass is bought starts the claim. UpdateTimer and CheckWindow read the pass from the
 * controller on each call, so they follow its current state.
 */
#include "ui/popups/seasonpass/offers/SeasonPassDiscountPopup.h"

#include "common/App.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/EventsShell.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/seasonpass/gold/SeasonPassGoldScreen.h"
#include "ui/popups/seasonpass/offers/OfferCountdown.h"
#include "ui/popups/seasonpass/offers/WindowTicker.h"
#include "ui/popups/seasonpass/screen/SeasonPassPopupFactory.h"

namespace View::Popups::SeasonPass {
namespace {

// Clears the localization key along with writing the text, so the label holds a literal string and
// no key for another one.
void SetText(const Platform::Ref<Platform::Text>& text, std::string value) {
    if (auto* t = text.Get()) {
        t->key.clear();
        t->SetText(std::move(value));
    }
}

}  // namespace

void SeasonPassDiscountPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassDiscountPopup>("SeasonPassDiscountPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("title", &SeasonPassDiscountPopup::title)
        .Field("description", &SeasonPassDiscountPopup::description)
        .Field("bonusTitle", &SeasonPassDiscountPopup::bonusTitle)
        .Field("bonusMoreLives", &SeasonPassDiscountPopup::bonusMoreLives)
        .Field("bonusGoldenFrame", &SeasonPassDiscountPopup::bonusGoldenFrame)
        .Field("bonusDelivery", &SeasonPassDiscountPopup::bonusDelivery)
        .Field("timer", &SeasonPassDiscountPopup::timer)
        .Field("sideTagSale", &SeasonPassDiscountPopup::sideTagSale)
        .Field("priceTagSale", &SeasonPassDiscountPopup::priceTagSale)
        .Field("buyBtn", &SeasonPassDiscountPopup::buyBtn)
        .Field("closeBtn", &SeasonPassDiscountPopup::closeBtn)
        .Field("priceLoadingDots", &SeasonPassDiscountPopup::priceLoadingDots);
}

SeasonPassDiscountPopup& SeasonPassDiscountPopup::Init(Core::App& owner, Ctl& controller,
                                                       std::shared_ptr<SeasonPassPopupFactory> popups) {
    // app and ctl are borrowed and must outlive the popup; the factory is shared, so it stays
    // alive as long as the popup holds it.
    app = &owner;
    ctl = &controller;
    factory = std::move(popups);
    // Must come before the other calls on sale below, which work with what is bound here.
    sale.Bind(owner, controller);
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { HideAndClose(); });
    if (auto* button = buyBtn.Get()) {
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { OnBuy(); }); });
        // Removes the template's caption; sale.UpdatePrice is handed the button further down.
        button->SetText("");
    }
    sale.UpdateInteractable(buyBtn.Get());
    if (app->payController) app->payController->TryInitialize();
    using namespace Model::GameEvents::Events;
    events.On<PricesLoadedEvent>([this](const PricesLoadedEvent&) { UpdatePrice(); });
    events.On<Core::Commands::Happenings::BeforeBuySeasonPassEvent>([this](const Core::Commands::Happenings::BeforeBuySeasonPassEvent&) {
        // When BeginClaim returns false, no sequence is started for this event.
        if (!sale.BeginClaim()) return;
        ClaimSequence().Forget(Platform::CancelReport::ignore);
    });
    // Covers prices that were loaded before the handler above was added, for which no further
    // event need come.
    UpdatePrice();

    using Core::Nls::TextId;
    SetText(title, TextId::SeasonPassDiscountPopup_title.GetText());
    SetText(description, TextId::SeasonPassDiscountPopup_description.GetText());
    SetText(bonusTitle, TextId::SeasonPassGoldScreen_bonusTitle.GetText());
    // Both life counts come from the gold screen's constants, so this text follows them when they
    // change.
    SetText(bonusMoreLives, TextId::SeasonPassGoldScreen_bonus_moreLives.GetText(
                                std::to_string(SeasonPassGoldScreen::ticketLives), std::to_string(SeasonPassGoldScreen::normalLives)));
    SetText(bonusGoldenFrame, TextId::SeasonPassGoldScreen_bonus_goldenFrame.GetText());
    SetText(bonusDelivery, TextId::SeasonPassGoldScreen_bonus_instantDelivery.GetText());
    // Without a sale value the tag's text is empty, not the template's placeholder.
    SetText(sideTagSale, ctl->GetCurrentSaleValue().value_or(""));
    TickWindowEverySecond(*this).Forget(Platform::CancelReport::ignore);
    Initialized();
    return *this;
}

void SeasonPassDiscountPopup::UpdatePrice() {
    // The full price is optional too, and the label is blank while there is none. The reduced
    // price and the loading dots are the sale's part.
    SetText(priceTagSale, ctl->GetCurrentFullPrice().value_or(""));
    sale.UpdatePrice(buyBtn.Get(), priceLoadingDots.Get());
}

void SeasonPassDiscountPopup::UpdateTimer() {
    const auto& ah = ctl->ah();
    if (!ah || !ah->state) return;
    const auto& start = ah->state->seasonPass.values.discountLastStartDate;
    // Without a stored start the label keeps the text it has.
    if (!start) return;
    // For a start 25 hours ago, 48 - 25 = 23 hours are left and the label reads "23:00:00".
    SetText(timer, CountdownText(*start + windowMillis, Core::Utils::ServerTime::GetTimeUnixMillis()));
}

void SeasonPassDiscountPopup::CheckWindow() {
    const auto& ah = ctl->ah();
    // This check takes server time in seconds, while the countdown above takes milliseconds;
    // swapping them would be wrong by a factor of 1,000.
    const bool open = ah && ah->state && ah->state->seasonPass.IsDiscountActive(Core::Utils::ServerTime::GetTimeUnixSeconds());
    // A claim may still be running when the window ends, and its sequence works on this popup, so
    // the popup stays open until a later check finds no claim.
    if (!open && !sale.claiming()) HideAndClose();
}

void SeasonPassDiscountPopup::OnBuy() { sale.Buy(uiContext); }

// Not a coroutine itself: the button is updated during the call, after BeginClaim has succeeded,
// and the sale's own task is returned. The factory is dereferenced here, so Init must have been
// given one.
Platform::Task<void> SeasonPassDiscountPopup::ClaimSequence() {
    sale.UpdateInteractable(buyBtn.Get());
    return sale.ClaimSequence(*this, *factory, GoldTicketSale::AfterPerks::close);
}

}  // namespace View::Popups::SeasonPass
