#include "ui/popups/seasonpass/gold/GoldTicketSale.h"

#include <string>

#include "common/App.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/popups/seasonpass/screen/SeasonPassPopupFactory.h"

namespace View::Popups::SeasonPass {

void GoldTicketSale::Bind(Core::App& owner, Ctl& controller) {
    app = &owner;
    ctl = &controller;
}

bool GoldTicketSale::HasTicket() const { return ctl && ctl->hasGoldenTicket().Value(); }

void GoldTicketSale::UpdatePrice(Core::Components::Basic::BtnText* buyBtn, Platform::GameObject* loadingDots) {
    shownPrice.reset();
    if (app && app->payController && ctl)
        if (auto product = ctl->productId()) shownPrice = app->payController->GetPrice(*product);
    if (buyBtn) buyBtn->SetText(shownPrice ? Core::Nls::TextId::Universal_buy2.GetText(shownPrice->title) : std::string());
    if (loadingDots) loadingDots->SetActive(!shownPrice);
    UpdateInteractable(buyBtn);
}

void GoldTicketSale::UpdateInteractable(Core::Components::Basic::BtnText* buyBtn) const {
    if (buyBtn) buyBtn->SetInteractable(!HasTicket());
}

void GoldTicketSale::Buy(const char* uiContext) const {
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

bool GoldTicketSale::BeginClaim() {
    if (claimBegun || !HasTicket()) return false;
    claimBegun = true;
    return true;
}

Platform::Task<void> GoldTicketSale::ClaimSequence(Core::UI::Pref::BasePopup& popup, SeasonPassPopupFactory& factory,
                                                   AfterPerks afterPerks) {
    // This sale lives in the popup: once the popup is gone, so are this and the factory.
    Platform::Ref<Core::UI::Pref::BasePopup> self(&popup);
    factory.ShowHud();
    if (Core::UI::UITaskPtr done = factory.CreatePurchaseDoneScreen()) {
        Platform::Task<void> ended = Core::UI::UITaskTools::ToTaskOnEndQueue(done);
        popup.GoIn(done);
        co_await std::move(ended);
    }
    if (!self.Get()) co_return;
    const auto& ah = ctl->ah();
    if (ah && ah->meta && ah->meta->seasonPass)
        if (Core::UI::UITaskPtr gift = factory.CreateGift(ah->meta->seasonPass->zeroLevelGoldReward, [] {})) {
            Platform::Task<void> ended = Core::UI::UITaskTools::ToTaskOnEndQueue(gift);
            if (afterPerks == AfterPerks::close)
                popup.GoInAndClose(gift);
            else
                popup.GoIn(gift);
            co_await std::move(ended);
        }
    auto* alive = self.Get();
    if (!alive) co_return;
    ctl->UpdateState();
    alive->HideAndClose();
}

}  // namespace View::Popups::SeasonPass
