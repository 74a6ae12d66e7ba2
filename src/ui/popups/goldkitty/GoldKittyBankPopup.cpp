/*
 * Fills the popup from a kitty controller and keeps it current from three sources: the price
 * event, a one-second timer loop and the purchase event. Init stores the app and controller on
 * which the refresh methods depend, wires the buttons and starts the loop. OnBuy only starts the
 * payment; the claim begins when BeforeBuyGoldKittyEvent arrives, and PlayClaim then refreshes the
 * controller, flies the gems and closes the popup. Both coroutines hold a Ref to the popup and
 * test it after a wait, as the popup may be destroyed in the meantime.
 */
#include "ui/popups/goldkitty/GoldKittyBankPopup.h"

#include <string>

#include "common/App.h"
#include "events/goldkitty/GoldKittyCtl.h"
#include "foundation/events/EventsPurchase.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/texts/TextId.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"
#include "services/purchasing/PayController.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/goldkitty/KittyTimeLeft.h"
#include "ui/popups/goldkitty/TutorialKittyBankScreen.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyHub.h"

namespace View::Popups::GoldKitty {
namespace {

using Core::AppModule::Happenings::GoldKitty::GoldKittyCtl;
using Core::AppModule::Happenings::GoldKitty::State;
using Core::Nls::TextId;

// Seconds the redrawn popup stays up between the end of the gem flight and closing.
constexpr float closeAfterClaim = 0.5f;

// Writes a literal text and clears the key first, so that a key set earlier, such as the full
// kitty's, does not stay beside it. A missing widget is skipped.
void SetText(Platform::Text* text, std::string value) {
    if (!text) return;
    text->key.clear();
    text->SetText(std::move(value));
}

}  // namespace

// The popup comes back without an app or controller. Init must follow: until then UpdateState and
// OnBuy return at once.
GoldKittyBankPopup& GoldKittyBankPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<GoldKittyBankPopup>();
}

std::shared_ptr<Core::UI::UIOptions> GoldKittyBankPopup::uiOptions() const {
    auto options = std::make_shared<Core::UI::UIOptions>();
    options->hideUIGroup = false;
    return options;
}

// Keeps raw pointers to both arguments, so the app and the controller must outlive the popup's use
// of them. Call it once per popup: each call would add another set of handlers and another timer
// loop.
GoldKittyBankPopup& GoldKittyBankPopup::Init(Core::App& owner, GoldKittyCtl& controller) {
    app = &owner;
    ctl = &controller;
    if (auto* button = closeBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    // A tap on the veil behind the popup closes it just as the close button does.
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* button = infoBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OpenExplanation(); });

    if (auto* text = titleTxt.Get()) text->key = TextId::Happening_piggy_title.key;
    // The two goal labels are written only here; UpdateState moves the score and the bar but
    // leaves these as they are.
    SetText(minGoalTxt.Get(), std::to_string(controller.minGoal()));
    SetText(maxGoalTxt.Get(), std::to_string(controller.maxGoal()));

    // Prices already loaded are picked up by UpdateState below if the kitty is active; those that
    // come later arrive through PricesLoadedEvent.
    if (owner.payController) owner.payController->TryInitialize();
    using Model::GameEvents::GameEventHandler;
    GameEventHandler::AddTo<Model::GameEvents::Events::PricesLoadedEvent>(
        gameObject(), [this](const Model::GameEvents::Events::PricesLoadedEvent&) { UpdatePrice(); });
    GameEventHandler::AddTo<Core::Commands::Happenings::BeforeBuyGoldKittyEvent>(
        gameObject(), [this](const Core::Commands::Happenings::BeforeBuyGoldKittyEvent& bought) {
            // The claim starts from the event and not from the button, because the event carries
            // the gem amount to fly.
            PlayClaim(bought.gemReward).Forget(Platform::CancelReport::ignore);
        });

    if (auto* button = mainBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnBuy(); });

    UpdateState();
    UpdateTimer();
    // The loop waits a second before its first update, hence the direct UpdateTimer call above.
    RefreshTimerEverySecond().Forget(Platform::CancelReport::ignore);
    Initialized();
    return *this;
}

void GoldKittyBankPopup::OpenExplanation() {
    // A popup that is already finishing must not enter another screen's task.
    if (!app || IsFinishingOrFinished()) return;
    auto& screen = Core::UI::Templates::Create<TutorialKittyBankScreen>();
    screen.Init(*app);
    GoIn(screen.task());
}

void GoldKittyBankPopup::UpdateState() {
    if (!ctl) return;
    // An inactive kitty only loses its buy button; the text, bar and price keep what they showed
    // before.
    if (ctl->state() == State::inactive) {
        if (auto* button = mainBtn.Get()) button->gameObject().SetActive(false);
        return;
    }
    const int32_t score = ctl->currentScoreAmount();
    const int32_t minGoal = ctl->minGoal();
    const int32_t maxGoal = ctl->maxGoal();
    if (auto* text = infoTxt.Get()) {
        // The full text needs no values, so its key is enough. The other text has the minimum goal
        // filled in and therefore goes in as a literal.
        if (ctl->state() == State::full)
            text->key = TextId::Happening_piggy_full.key;
        else
            SetText(text, TextId::Happening_piggy_text.GetText(minGoal));
    }
    SetText(progressTxt.Get(), std::to_string(score));
    if (auto* bar = slider.Get()) {
        const auto value = static_cast<float>(GoldKittyCtl::SliderValue(score, minGoal, maxGoal));
        bar->startValue = value;
        // Moves the bar without raising its change callbacks, since this is a redraw and not input
        // from the player.
        bar->SetValueWithoutNotify(value);
    }
    // The filler is switched off at a score of 0 and on from 1.
    if (auto* filler = sliderFiller.Get()) filler->SetActive(score > 0);
    if (auto* button = mainBtn.Get()) button->gameObject().SetActive(ctl->canBeBought());
    UpdatePrice();
}

// Leaves shownPrice empty if the controller, product, app, pay controller or the price itself is
// missing. The label and the dots both follow from it: with a price the label is filled and the
// dots are off, without one the label is empty and the dots are on.
void GoldKittyBankPopup::UpdatePrice() {
    const std::optional<std::string> product = ctl ? ctl->productId() : std::nullopt;
    // Kept as a member so that OnBuy can report the same price the button shows.
    shownPrice = app && app->payController && product ? app->payController->GetPrice(*product) : std::nullopt;
    if (auto* button = mainBtn.Get())
        SetText(button->buttonText.Get(), shownPrice ? TextId::Universal_buy2.GetText(shownPrice->title) : std::string());
    if (auto* dots = priceLoadingDots.Get()) dots->SetActive(!shownPrice);
}

void GoldKittyBankPopup::UpdateTimer() {
    // Without a running kitty the popup closes itself. If it cannot finish just now, the next tick
    // tries again.
    if (!ctl || !ctl->ah()) {
        if (!IsFinishingOrFinished() && CanFinish()) HideAndClose();
        return;
    }
    SetText(timerTxt.Get(), KittyTimeLeft(*ctl));
}

Platform::Task<void> GoldKittyBankPopup::RefreshTimerEverySecond() {
    // The token and the Ref are taken before the first wait, because the popup may no longer exist
    // after it.
    const Platform::CancellationToken token = gameObject().DestroyToken();
    const Platform::Ref<GoldKittyBankPopup> self(this);
    while (self && !token.IsCancellationRequested()) {
        co_await Platform::Delay(1, token);
        if (!self) co_return;
        UpdateTimer();
    }
}

void GoldKittyBankPopup::OnBuy() {
    if (!ctl || !app) return;
    const std::optional<std::string> product = ctl->productId();
    if (app->stats) {
        // The price fields are filled only if a price is on show; the score and the goals go in
        // regardless.
        Core::Managers::Analytics::ClickContext context;
        context.value = ctl->currentScoreAmount();
        context.goal = ctl->minGoal();
        context.maxGoal = ctl->maxGoal();
        context.productId = product;
        if (shownPrice) {
            context.priceValue = shownPrice->value;
            context.priceCurrency = shownPrice->currency;
        }
        // Sent before the payment starts, so it counts taps and not completed purchases.
        app->stats->OnClick(Core::Managers::Analytics::ButtonId::goldKittyBuy, context, 1);
    }
    // The outcome is not looked at here; a purchase that goes through reaches this popup as
    // BeforeBuyGoldKittyEvent.
    if (app->payController && product) app->payController->BuyProductIdAsync(*product, uiContext);
    // With the button gone, a second tap cannot start the purchase again.
    if (auto* button = mainBtn.Get()) button->gameObject().SetActive(false);
}

Platform::Task<void> GoldKittyBankPopup::PlayClaim(int32_t gemReward) {
    const Platform::CancellationToken token = gameObject().DestroyToken();
    const Platform::Ref<GoldKittyBankPopup> self(this);
    // Keeps the explanation from being opened in the middle of the claim.
    if (auto* button = infoBtn.Get()) button->SetInteractable(false);
    // This refreshes the controller, not the widgets. The popup's own UpdateState waits until
    // after the flight, so the old score stays on the bar while the gems fly.
    if (ctl) ctl->UpdateState();
    Platform::Transform* source = rewardSourceTransform.Get();
    // Without a reward source in the template the gems start from the popup itself.
    if (!source) source = &transform();
    if (app && app->flyHub) {
        Platform::Task<void> flight = app->flyHub->gems.TriggerAnim(
            Core::Components::Fx::FlyIcons::FlyGroup::Gems(gemReward, *source));
        co_await std::move(flight);
    }
    // The flight is not given the token, so it can end after the popup has been destroyed; members
    // must not be touched then.
    if (!self) co_return;
    UpdateState();
    co_await Platform::Delay(closeAfterClaim, token);
    if (!self) co_return;
    HideAndClose();
}

void GoldKittyBankPopup::Hide(Done onComplete) {
    WrappedPopup::Hide(std::move(onComplete));
    // Runs right after the base class has begun hiding and does not wait for onComplete.
    if (app && app->payController) app->payController->MaybeRestoreFullscreen();
}

void GoldKittyBankPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<GoldKittyBankPopup>("GoldKittyBankPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("closeBtn", &GoldKittyBankPopup::closeBtn)
        .Field("titleTxt", &GoldKittyBankPopup::titleTxt)
        .Field("timerTxt", &GoldKittyBankPopup::timerTxt)
        .Field("infoTxt", &GoldKittyBankPopup::infoTxt)
        .Field("slider", &GoldKittyBankPopup::slider)
        .Field("sliderFiller", &GoldKittyBankPopup::sliderFiller)
        .Field("mainBtn", &GoldKittyBankPopup::mainBtn)
        .Field("infoBtn", &GoldKittyBankPopup::infoBtn)
        .Field("priceLoadingDots", &GoldKittyBankPopup::priceLoadingDots)
        .Field("minGoalTxt", &GoldKittyBankPopup::minGoalTxt)
        .Field("maxGoalTxt", &GoldKittyBankPopup::maxGoalTxt)
        .Field("progressTxt", &GoldKittyBankPopup::progressTxt)
        .Field("rewardSourceTransform", &GoldKittyBankPopup::rewardSourceTransform);
}

}  // namespace View::Popups::GoldKitty
