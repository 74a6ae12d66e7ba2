#include "ui/popups/seasonpass/offers/SeasonPassDiscountPopup.h"

#include "common/App.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/EventsShell.h"
#include "foundation/texts/TextId.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/popups/seasonpass/gold/SeasonPassGoldScreen.h"
#include "ui/popups/seasonpass/offers/OfferCountdown.h"
#include "ui/popups/seasonpass/screen/SeasonPassPopupFactory.h"

namespace View::Popups::SeasonPass {
namespace {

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

bool SeasonPassDiscountPopup::HasTicket() const { return ctl && ctl->hasGoldenTicket().Value(); }

SeasonPassDiscountPopup& SeasonPassDiscountPopup::Init(Core::App& owner, Ctl& controller,
                                                       std::shared_ptr<SeasonPassPopupFactory> popups) {
    app = &owner;
    ctl = &controller;
    factory = std::move(popups);
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { HideAndClose(); });
    if (auto* button = buyBtn.Get()) {
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { OnBuy(); }); });
        button->SetText("");
        button->SetInteractable(!HasTicket());
    }
    if (app->payController) app->payController->TryInitialize();
    using namespace Model::GameEvents::Events;
    events.On<PricesLoadedEvent>([this](const PricesLoadedEvent&) { UpdatePrice(); });
    events.On<Core::Commands::Happenings::BeforeBuySeasonPassEvent>([this](const Core::Commands::Happenings::BeforeBuySeasonPassEvent&) {
        if (claiming || !HasTicket()) return;
        claiming = true;
        ClaimSequence().Forget(Platform::CancelReport::ignore);
    });
    UpdatePrice();

    using Core::Nls::TextId;
    SetText(title, TextId::SeasonPassDiscountPopup_title.GetText());
    SetText(description, TextId::SeasonPassDiscountPopup_description.GetText());
    SetText(bonusTitle, TextId::SeasonPassGoldScreen_bonusTitle.GetText());
    SetText(bonusMoreLives, TextId::SeasonPassGoldScreen_bonus_moreLives.GetText(
                                std::to_string(SeasonPassGoldScreen::ticketLives), std::to_string(SeasonPassGoldScreen::normalLives)));
    SetText(bonusGoldenFrame, TextId::SeasonPassGoldScreen_bonus_goldenFrame.GetText());
    SetText(bonusDelivery, TextId::SeasonPassGoldScreen_bonus_instantDelivery.GetText());
    SetText(sideTagSale, ctl->GetCurrentSaleValue().value_or(""));
    RunEverySecond().Forget(Platform::CancelReport::ignore);
    Initialized();
    return *this;
}

void SeasonPassDiscountPopup::UpdatePrice() {
    SetText(priceTagSale, ctl->GetCurrentFullPrice().value_or(""));
    shownPrice.reset();
    if (app->payController)
        if (auto product = ctl->productId()) shownPrice = app->payController->GetPrice(*product);
    if (auto* button = buyBtn.Get()) {
        button->SetText(shownPrice ? Core::Nls::TextId::Universal_buy2.GetText(shownPrice->title) : std::string());
        button->SetInteractable(!HasTicket());
    }
    if (auto* dots = priceLoadingDots.Get()) dots->SetActive(!shownPrice);
}

void SeasonPassDiscountPopup::UpdateTimer() {
    const auto& ah = ctl->ah();
    if (!ah || !ah->state) return;
    const auto& start = ah->state->seasonPass.values.discountLastStartDate;
    if (!start) return;
    SetText(timer, CountdownText(*start + windowMillis, Core::Utils::ServerTime::GetTimeUnixSeconds() * 1000));
}

void SeasonPassDiscountPopup::CheckWindow() {
    const auto& ah = ctl->ah();
    const bool open = ah && ah->state && ah->state->seasonPass.IsDiscountActive(Core::Utils::ServerTime::GetTimeUnixSeconds());
    if (!open && !claiming) HideAndClose();
}

Platform::Task<void> SeasonPassDiscountPopup::RunEverySecond() {
    Platform::Ref<SeasonPassDiscountPopup> self(this);
    auto token = gameObject().DestroyToken();
    while (true) {
        auto* popup = self.Get();
        if (!popup || popup->IsFinishingOrFinished()) co_return;
        popup->UpdateTimer();
        popup->CheckWindow();
        co_await Platform::Delay(1, token);
    }
}

void SeasonPassDiscountPopup::OnBuy() {
    if (!shownPrice || HasTicket() || !app->payController) return;
    const auto product = ctl->productId();
    if (!product) return;
    if (app->stats) {
        Core::Managers::Analytics::ClickContext context;
        context.productId = *product;
        context.priceValue = shownPrice->value;
        context.priceCurrency = shownPrice->currency;
        if (const auto& ah = ctl->ah(); ah && ah->meta && ah->meta->seasonPass)
            context.SetSeasonPassId(Model::Happenings::ToString(ah->meta->seasonPass->skin), std::to_string(ah->meta->id));
        app->stats->OnClick(Core::Managers::Analytics::ButtonId::seasonPassGoldTicketBuy, context, 1);
    }
    app->payController->BuyProductIdAsync(*product, uiContext);
}

Platform::Task<void> SeasonPassDiscountPopup::ClaimSequence() {
    Platform::Ref<SeasonPassDiscountPopup> self(this);
    if (auto* button = buyBtn.Get()) button->SetInteractable(!HasTicket());
    factory->ShowHud();
    if (Core::UI::UITaskPtr done = factory->CreatePurchaseDoneScreen()) {
        Platform::Task<void> ended = Core::UI::UITaskTools::ToTaskOnEndQueue(done);
        GoIn(done);
        co_await std::move(ended);
    }
    if (!self.Get()) co_return;
    const auto& ah = ctl->ah();
    if (ah && ah->meta && ah->meta->seasonPass)
        if (Core::UI::UITaskPtr gift = factory->CreateGift(ah->meta->seasonPass->zeroLevelGoldReward, [] {})) {
            Platform::Task<void> ended = Core::UI::UITaskTools::ToTaskOnEndQueue(gift);
            GoInAndClose(gift);
            co_await std::move(ended);
        }
    auto* popup = self.Get();
    if (!popup) co_return;
    popup->ctl->UpdateState();
    popup->HideAndClose();
}

}  // namespace View::Popups::SeasonPass
