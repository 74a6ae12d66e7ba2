#include "ui/popups/seasonpass/gold/SeasonPassGoldScreen.h"

#include <chrono>

#include "common/App.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/seasonpass/SeasonPassCtl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/EventsShell.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TimeFormatUtils.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/seasonpass/gold/GoldBenefits.h"
#include "ui/popups/seasonpass/road/FurthestHotelCoin.h"
#include "ui/popups/seasonpass/screen/SeasonPassPopupFactory.h"
#include "ui/popups/seasonpass/screen/SeasonPassScreenAnimation.h"
#include "ui/screens/fly/CoinImage.h"

namespace View::Popups::SeasonPass {

std::string BonusSlot::text() const { return labelTxt.Get() ? labelTxt.Get()->text : std::string(); }

void BonusSlot::SetText(std::string value) {
    if (auto* label = labelTxt.Get()) {
        label->key.clear();
        label->SetText(std::move(value));
    }
}

void BonusSlot::Register(Platform::ComponentRegistry& registry) {
    registry.Add<BonusSlot>("BonusSlot").Field("labelTxt", &BonusSlot::labelTxt);
}

void SeasonPassGoldScreen::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassGoldScreen>("SeasonPassGoldScreen")
        .Extends<Core::UI::Pref::BasePopup>()
        .Field("bg", &SeasonPassGoldScreen::bg)
        .Field("selfGroup", &SeasonPassGoldScreen::selfGroup)
        .Field("contentSelfGroup", &SeasonPassGoldScreen::contentSelfGroup)
        .Field("content", &SeasonPassGoldScreen::content)
        .Field("hideBtn", &SeasonPassGoldScreen::hideBtn)
        .Field("buyBtn", &SeasonPassGoldScreen::buyBtn)
        .Field("buyTagTxt", &SeasonPassGoldScreen::buyTagTxt)
        .Field("titleTxt", &SeasonPassGoldScreen::titleTxt)
        .Field("descriptionTxt", &SeasonPassGoldScreen::descriptionTxt)
        .Field("bonusTitleTxt", &SeasonPassGoldScreen::bonusTitleTxt)
        .Field("avatarsSlot", &SeasonPassGoldScreen::avatarsSlot)
        .Field("unlimitedLivesSlot", &SeasonPassGoldScreen::unlimitedLivesSlot)
        .Field("giftBoxesSlot", &SeasonPassGoldScreen::giftBoxesSlot)
        .Field("suitsSlot", &SeasonPassGoldScreen::suitsSlot)
        .Field("safesSlot", &SeasonPassGoldScreen::safesSlot)
        .Field("boostersSlot", &SeasonPassGoldScreen::boostersSlot)
        .Field("coinsSlot", &SeasonPassGoldScreen::coinsSlot)
        .Field("coinsImage", &SeasonPassGoldScreen::coinsImage)
        .Field("moreLivesSlot", &SeasonPassGoldScreen::moreLivesSlot)
        .Field("goldenFrameSlot", &SeasonPassGoldScreen::goldenFrameSlot)
        .Field("instantDeliverySlot", &SeasonPassGoldScreen::instantDeliverySlot)
        .Field("priceLoadingDots", &SeasonPassGoldScreen::priceLoadingDots);
}

void SeasonPassGoldScreen::InitBindings() {
    initialState = [](BasePopup&) {};
    showAnim = SeasonPassScreenAnimation::ShowAnim(selfGroup, contentSelfGroup, content, bg, bgTargetColor, fadeDuration);
    hideAnim = SeasonPassScreenAnimation::HideAnim(selfGroup, contentSelfGroup, bg, fadeDuration);
}

void SeasonPassGoldScreen::SetInitialState() {
    gameObject().SetActive(false);
    BasePopup::SetInitialState();
}

SeasonPassGoldScreen& SeasonPassGoldScreen::Init(Core::App& owner, Ctl& controller,
                                                 std::shared_ptr<SeasonPassPopupFactory> popups) {
    app = &owner;
    ctl = &controller;
    factory = std::move(popups);
    sale.Bind(owner, controller);
    if (auto* button = hideBtn.Get()) subscriptions += button->onClick.Subscribe([this] { HideAndClose(); });

    using Core::Nls::TextId;
    const auto key = [](const Platform::Ref<Platform::Text>& text, const Core::Nls::TextId& id) {
        if (auto* t = text.Get()) t->key = std::string(id.key);
    };
    const auto slot = [](const Platform::Ref<BonusSlot>& bonus, std::string value) {
        if (auto* b = bonus.Get()) b->SetText(std::move(value));
    };
    key(titleTxt, TextId::SeasonPassGoldScreen_title);
    key(descriptionTxt, TextId::SeasonPassGoldScreen_description);
    key(bonusTitleTxt, TextId::SeasonPassGoldScreen_bonusTitle);
    key(buyTagTxt, TextId::SeasonPassGoldScreen_buyTag);
    slot(suitsSlot, TextId::SeasonPassGoldScreen_bonus_suits.GetText());
    slot(moreLivesSlot, TextId::SeasonPassGoldScreen_bonus_moreLives.GetText(std::to_string(ticketLives), std::to_string(normalLives)));
    slot(goldenFrameSlot, TextId::SeasonPassGoldScreen_bonus_goldenFrame.GetText());
    slot(instantDeliverySlot, TextId::SeasonPassGoldScreen_bonus_instantDelivery.GetText());
    slot(avatarsSlot, TextId::SeasonPassGoldScreen_bonus_avatars.GetText());
    slot(safesSlot, TextId::SeasonPassGoldScreen_bonus_safe.GetText());

    if (auto* button = buyBtn.Get()) {
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { OnBuy(); }); });
        button->SetText("");
    }
    sale.UpdateInteractable(buyBtn.Get());

    using namespace Model::GameEvents::Events;
    events.On<PricesLoadedEvent>([this](const PricesLoadedEvent&) { UpdatePrice(); });
    events.On<Core::Commands::Happenings::BeforeBuySeasonPassEvent>([this](const Core::Commands::Happenings::BeforeBuySeasonPassEvent&) {
        // Only a ticket the running pass really holds is a success to show.
        if (!sale.BeginClaim()) return;
        ClaimSequence().Forget(Platform::CancelReport::ignore);
    });
    if (app->payController) app->payController->TryInitialize();
    RunEverySecond().Forget(Platform::CancelReport::ignore);
    UpdatePrice();
    FillData();
    Initialized();
    return *this;
}

void SeasonPassGoldScreen::UpdatePrice() { sale.UpdatePrice(buyBtn.Get(), priceLoadingDots.Get()); }

void SeasonPassGoldScreen::FillData() {
    static const std::vector<Model::Happenings::SeasonPassLevel> none;
    const auto* pass = ctl && ctl->ah() && ctl->ah()->meta ? &ctl->ah()->meta->seasonPass : nullptr;
    const auto& levels = pass && *pass ? (*pass)->levels : none;
    const GoldBenefits counts = CountGoldBenefits(levels);
    if (counts.hasCoins)
        if (auto* coin = coinsImage.Get()) coin->SetImage(FurthestHotelCoin(*app));
    const auto slot = [](const Platform::Ref<BonusSlot>& bonus, std::string value) {
        if (auto* b = bonus.Get()) b->SetText(std::move(value));
    };
    slot(unlimitedLivesSlot,
         "+" + Core::Utils::TimeFormatUtils::GetTimerTextShort(std::chrono::minutes(counts.livesMinutes)));
    slot(giftBoxesSlot, "+" + std::to_string(counts.giftBoxes));
    slot(boostersSlot, "+" + std::to_string(counts.boosters));
    slot(coinsSlot, "+" + std::to_string(counts.coins));
}

Platform::Task<void> SeasonPassGoldScreen::RunEverySecond() {
    Platform::Ref<SeasonPassGoldScreen> self(this);
    auto token = gameObject().DestroyToken();
    while (true) {
        auto* screen = self.Get();
        if (!screen) co_return;
        screen->UpdateTimer();
        co_await Platform::Delay(1, token);
    }
}

void SeasonPassGoldScreen::UpdateTimer() {
    if (!closeScheduled && ctl) {
        const auto& ah = ctl->ah();
        if (ah && ah->meta && ah->state && ah->meta->IsFinished(*ah->state, Core::Utils::ServerTime::GetTimeUnixSeconds())) {
            closeScheduled = true;
            CloseWhenRunning().Forget(Platform::CancelReport::ignore);
        }
    }
    sale.UpdateInteractable(buyBtn.Get());
}

Platform::Task<void> SeasonPassGoldScreen::CloseWhenRunning() {
    Platform::Ref<SeasonPassGoldScreen> self(this);
    co_await Platform::WaitUntil([self] {
        auto* screen = self.Get();
        return !screen || screen->state() == Core::UI::UITaskState::running;
    }, gameObject().DestroyToken());
    if (auto* screen = self.Get()) screen->HideAndClose();
}

void SeasonPassGoldScreen::OnBuy() { sale.Buy(uiContext); }

Platform::Task<void> SeasonPassGoldScreen::ClaimSequence() {
    sale.UpdateInteractable(buyBtn.Get());
    return sale.ClaimSequence(*this, *factory, GoldTicketSale::AfterPerks::showAgain);
}

}  // namespace View::Popups::SeasonPass
