/*
 * Offers a life for gems or for a rewarded advert and keeps the next-life text current. Init binds
 * the buttons, writes the text once and starts CountDown, a detached loop that lives as long as
 * the game object. Both ways to a life go through the app's commands and then close the popup. The
 * advert answers later through a callback, which therefore cannot rely on the popup still being
 * there.
 */
#include "ui/popups/level/NoLivesPopup.h"

#include <fmt/format.h>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextSprites.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/ItemCommands.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "services/ads/AdsService.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"
#include "ui/screens/fly/LivesPane.h"
#include "ui/popups/level/LevelPopupHooks.h"

namespace View::Popups {

void NoLivesPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<NoLivesPopup>("NoLivesPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &NoLivesPopup::titleTxt)
        .Field("descriptionTxt", &NoLivesPopup::descriptionTxt)
        .Field("nextLifeTxt", &NoLivesPopup::nextLifeTxt)
        .Field("purchaseBtn", &NoLivesPopup::purchaseBtn)
        .Field("advBtn", &NoLivesPopup::advBtn)
        .Field("popupCloseBtn", &NoLivesPopup::popupCloseBtn);
}

NoLivesPopup& NoLivesPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<NoLivesPopup>();
}

void NoLivesPopup::Init(Core::App& owner) {
    app = &owner;
    if (auto* button = popupCloseBtn.Get()) subscriptions += button->onClick.Subscribe([this] { OnCloseClick(); });
    // A tap on the dark veil closes the popup just as the close button does.
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) subscriptions += veil->onClick.Subscribe([this] { OnCloseClick(); });
    if (auto* button = purchaseBtn.Get()) {
        // With payments the button shows even when gems are short, as BuyLife can then lead to the
        // shop. Without them it needs the full price: 9 gems hide it, 10 show it. This is decided
        // once, here.
        button->gameObject().SetActive(Core::Managers::Platform::hasPayments ||
                                       Core::Commands::ShortcutsOf(*app).gemAmount() >= lifeCostGems);
        button->SetText(Core::Nls::TextId::NoLivesPopup_buy.GetText(fmt::format("{0} {1}", TextSprites::gem, lifeCostGems)));
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { BuyLife(); }); });
    }
    if (auto* button = advBtn.Get()) {
        button->gameObject().SetActive(app->adsService && app->adsService->IsAdsForNoLivesPopupAvailable());
        if (auto* label = button->buttonText.Get()) label->key = "NoLivesPopup.adv";
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { WatchAd(); }); });
    }
    if (auto* text = titleTxt.Get()) text->key = "NoLivesPopup.title";
    if (auto* text = descriptionTxt.Get()) text->key = "NoLivesPopup.message";
    ShowNextLife();
    // The text is optional in the template; without it there is nothing to refresh and no loop is
    // started.
    if (nextLifeTxt) CountDown().Forget(Platform::CancelReport::ignore);
    Initialized();
}

// The lives pane's own words: the next life's time while one is missing.
void NoLivesPopup::ShowNextLife() {
    auto* text = nextLifeTxt.Get();
    if (!text || !app || !app->player() || !app->shortcuts) return;
    const auto shown = View::Components::LivesPane::ShownFor(app->player()->lives, app->shortcuts->maxLives(),
                                                             Core::Utils::ServerTime::GetTimeUnixSeconds());
    text->SetText(shown.tooltip);
}

Platform::Task<void> NoLivesPopup::CountDown() {
    Platform::Ref<NoLivesPopup> self(this);
    // The loop has no exit of its own. Destroying the game object cancels the wait through this
    // token and so ends the coroutine; Init starts it with that cancellation ignored.
    auto token = gameObject().DestroyToken();
    while (true) {
        co_await Platform::Delay(1.0f, token);
        if (auto* popup = self.Get()) popup->ShowNextLife();
    }
}

void NoLivesPopup::BuyLife() {
    if (IsFinishingOrFinished() || !app) return;
    // Exactly 10 gems are enough. The same constant is used for the test, the button's label and
    // the command, so they cannot drift apart.
    if (Core::Commands::ShortcutsOf(*app).gemAmount() >= lifeCostGems) {
        Core::Commands::Main::BuyLifeCommand buy(lifeCostGems);
        app->commands->ExecuteOrFail(buy);
        HideAndClose();
        return;
    }
    const LevelPopupHooks& hooks = LevelPopupHooks::Get();
    if (!hooks.createBankPopup) return;
    // The shop opens inside this popup, which is not closed, so the player comes back to it and
    // can tap buy again. A null task means no shop, and nothing happens.
    if (Core::UI::UITaskPtr bank = hooks.createBankPopup("NoLivesPopup")) GoIn(bank);
}

void NoLivesPopup::WatchAd() {
    // The watching flag blocks a second advert between the tap and the callback.
    if (IsFinishingOrFinished() || !app || !app->adsService || watching) return;
    watching = true;
    Platform::Ref<NoLivesPopup> self(this);
    Core::App* owner = app;
    // Captures a Ref and the app pointer instead of this, because the popup may be destroyed while
    // the video plays.
    app->adsService->ShowRewardedVideo(Core::AppModule::AdRewardType::noLivesReward, [self, owner](bool rewarded) {
        // Cleared before the reward is tested, so an advert that was broken off can be started
        // again.
        if (NoLivesPopup* popup = self.Get()) popup->watching = false;
        if (!rewarded) return;
        // The life is the player's even when the popup has gone meanwhile.
        Core::Commands::Main::IncrementAdvWatchCounterCommand count(Core::Commands::Main::AdsCounter::noLives,
                                                                    Core::Utils::ServerTime::GetTimeUnixSeconds());
        owner->commands->CheckAndExecute(count);
        Core::Commands::Main::LiveRewardedVideoCommand life;
        owner->commands->ExecuteOrFail(life);
        // The Ref is read afresh after the commands, and a popup already closing is not closed
        // twice.
        if (NoLivesPopup* popup = self.Get(); popup && !popup->IsFinishingOrFinished()) popup->HideAndClose();
    });
}

}  // namespace View::Popups
