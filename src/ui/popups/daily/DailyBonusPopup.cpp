/*
 * Runs the daily bonus popup as a small state machine over a day number and the flags broken,
 * warning, busy and watching. Init takes the day and the lost-streak state, then sets up slots,
 * panes, texts and button handlers from them; BeforeFirstShow starts the opening animation and a
 * periodic refresh of the advert button. An unbroken popup goes through Collect and closes after
 * the reward flights. A broken one returns to the unbroken look either through StartOver, which
 * resets the day to 1, or through WatchAdvert, which keeps the day.
 */
#include "ui/popups/daily/DailyBonusPopup.h"

#include "common/App.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/texts/TextId.h"
#include "platform/animation/Animator.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/DailyBonusCommands.h"
#include "scene/audio/Sounds.h"
#include "services/ads/AdsService.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/UIOptions.h"
#include "ui/framework/templates/Templates.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/daily/DailyBonusStartOverPopup.h"
#include "ui/popups/daily/DailySlot.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/hotelview/FlyIcon.h"

namespace View::Popups::Daily {

using Core::Managers::Audio::Sounds;
using Core::Nls::TextId;

// These names tie the template's fields to the members. The code reads the references through Get
// with a null check, so an unset one skips its own step and leaves the rest working.
void DailyBonusPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<DailyBonusPopup>("DailyBonusPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("stageAnimator", &DailyBonusPopup::stageAnimator)
        .Field("gemsPaneSlot", &DailyBonusPopup::gemsPaneSlot)
        .Field("coinsPaneSlot", &DailyBonusPopup::coinsPaneSlot)
        .Field("dailyBonusPanes", &DailyBonusPopup::dailyBonusPanes)
        .Field("titleTxt", &DailyBonusPopup::titleTxt)
        .Field("descriptionTxt", &DailyBonusPopup::descriptionTxt)
        .Field("brokenButtonsPane", &DailyBonusPopup::brokenButtonsPane)
        .Field("collectBtn", &DailyBonusPopup::collectBtn)
        .Field("startOverBtn", &DailyBonusPopup::startOverBtn)
        .Field("advBtn", &DailyBonusPopup::advBtn)
        .Field("advBtnCanvasGroup", &DailyBonusPopup::advBtnCanvasGroup)
        .Field("startOverPopup", &DailyBonusPopup::startOverPopup);
}

DailyBonusPopup& DailyBonusPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<DailyBonusPopup>();
}

// The app, day and broken flag are stored first because InitSlots, PlacePanes and UpdateAdvButton
// read them from the members.
DailyBonusPopup& DailyBonusPopup::Init(Core::App& owner,
                                       std::shared_ptr<Core::Commands::Main::DailyBonusCollectCommand> collectCommand,
                                       int32_t activeDayNum, bool lastFailed) {
    app = &owner;
    collect = std::move(collectCommand);
    activeDay = activeDayNum;
    broken = lastFailed;
    // On this platform a lost streak is not offered for recovery but started over at once. For
    // example, day 4 with lastFailed set becomes day 1 unbroken. This has to come before InitSlots
    // and the button setup, which would otherwise show the broken state.
    if (broken && Core::Managers::Platform::isWsa) {
        Core::Commands::Main::DailyBonusStartOverCommand startOver;
        app->commands->ExecuteOrFail(startOver);
        activeDay = 1;
        broken = false;
    }
    auto options = std::make_shared<Core::UI::UIOptions>();
    options->hideUIGroup = true;
    options->deactivateGemsPane = true;
    options->deactivateCoinsPane = true;
    SetUIOptions(options);

    InitSlots();
    PlacePanes();

    if (auto* text = titleTxt.Get()) text->key = "DailyBonusPopup.title";
    if (auto* button = collectBtn.Get()) button->SetText(TextId::DailyBonusPopup_collectBtnTxt.GetText());
    if (auto* button = startOverBtn.Get()) button->SetText(TextId::DailyBonusPopup_startOverBtnTxt.GetText());
    if (auto* button = advBtn.Get()) button->SetText(TextId::DailyBonusPopup_watchAdAndCollectBtnTxt.GetText());
    if (auto* text = descriptionTxt.Get())
        text->key = broken ? "DailyBonusPopup.watchToKeepProgress" : "DailyBonusPopup.subTitle";
    if (auto* pane = brokenButtonsPane.Get()) pane->SetActive(broken);
    if (auto* button = collectBtn.Get()) button->gameObject().SetActive(!broken);
    if (auto* panel = startOverPopup.Get()) panel->gameObject().SetActive(false);
    SetStage("ZidudiSad", broken);
    SetStage("startOverPopup", false);

    Platform::Ref<DailyBonusPopup> self(this);
    // Turns a member step into a click handler. The handler holds a Ref instead of a bare this, so
    // a click that arrives after the popup is gone finds null and does nothing.
    auto guarded = [self](void (DailyBonusPopup::*step)()) {
        return [self, step] {
            if (auto* popup = self.Get()) popup->RunGuarded([popup, step] { (popup->*step)(); });
        };
    };
    if (auto* button = collectBtn.Get()) Platform::ObjectSubscriptions::Bind(gameObject(), button->onClick.Subscribe(guarded(&DailyBonusPopup::Collect)));
    if (auto* button = startOverBtn.Get()) Platform::ObjectSubscriptions::Bind(gameObject(), button->onClick.Subscribe(guarded(&DailyBonusPopup::StartOver)));
    if (auto* button = advBtn.Get()) Platform::ObjectSubscriptions::Bind(gameObject(), button->onClick.Subscribe(guarded(&DailyBonusPopup::WatchAdvert)));
    Platform::ObjectSubscriptions::Bind(gameObject(), onStartFinishing.Subscribe([self] {
        if (auto* popup = self.Get()) popup->SetStage("close");
    }));
    Sounds::PlayDailyGift();
    UpdateAdvButton();
    Initialized();
    return *this;
}

// The day advances for empty references too, so a slot's position in the list always gives its
// day: the third entry is day 3 even if the second is unset. activeSlot relies on the same order.
void DailyBonusPopup::InitSlots() {
    int32_t day = 1;
    Platform::Ref<DailyBonusPopup> self(this);
    for (auto& ref : dailyBonusPanes) {
        if (DailySlot* slot = ref.Get()) {
            slot->Init(*app, day, activeDay, broken);
            // Only the slot in play answers its tap.
            slot->onClick = [self] {
                if (auto* popup = self.Get()) popup->RunGuarded([popup] { popup->Collect(); });
            };
        }
        ++day;
    }
}

// Each pane is created once, guarded by its own reference, while the tag and Init are applied on
// every call. Without a player no pane is made.
void DailyBonusPopup::PlacePanes() {
    if (!app || !app->player()) return;
    if (auto* slot = gemsPaneSlot.Get(); slot && !gems) {
        auto& pane = Core::UI::Templates::Create<View::Components::GemsPane>(View::Components::GemsPane::templatePath);
        pane.transform().SetParent(slot, false);
        gems = &pane;
    }
    if (auto* slot = coinsPaneSlot.Get(); slot && !coins) {
        auto& pane = Core::UI::Templates::Create<View::Components::CoinsPane>(View::Components::CoinsPane::templatePath);
        pane.transform().SetParent(slot, false);
        coins = &pane;
    }
    // Done after the panes are parented, so that their icons and animators are among the children
    // that get the tag. CollectAsync passes the same tag to RewardAnim, which is how the flights
    // find these panes; a differing tag would break that link.
    View::Components::Fx::FlyIcon::ApplyTagForChildren(gameObject(), flyTag);
    for (auto* animator : gameObject().GetComponentsInChildren<Core::Components::Fx::FlyIcons::FlyGroupPaneAnimator>(true))
        animator->slotTag = flyTag;
    if (auto* pane = gems.Get()) {
        pane->slotTag = flyTag;
        pane->Init(*app);
    }
    if (auto* pane = coins.Get()) {
        pane->slotTag = flyTag;
        pane->isTooltipEnabled = false;
        pane->Init(*app);
    }
}

// Day 1 is index 0. A day of 0 gives -1, which turns into a very large unsigned index, so the one
// bounds check covers days that are too low as well as too high.
DailySlot* DailyBonusPopup::activeSlot() const {
    const auto index = static_cast<std::size_t>(activeDay - 1);
    return index < dailyBonusPanes.size() ? dailyBonusPanes[index].Get() : nullptr;
}

View::Components::GemsPane* DailyBonusPopup::gemsPane() const { return gems.Get(); }

View::Components::CoinsPane* DailyBonusPopup::coinsPane() const { return coins.Get(); }

void DailyBonusPopup::BeforeFirstShow() {
    SetStage("open");
    PlaySlotTrigger().Forget(Platform::CancelReport::ignore);
    PeriodicUpdate().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> DailyBonusPopup::PlaySlotTrigger() {
    co_await Platform::Delay(slotTriggerDelay, RoutineToken());
    // The name is built after the delay from the day held at that moment; day 3 fires "slot3".
    const std::string trigger = "slot" + std::to_string(activeDay);
    SetStage(trigger.c_str());
}

// Polls because a video can become ready while the popup is open, and nothing here subscribes to
// that change. The loop ends once the popup starts finishing.
Platform::Task<void> DailyBonusPopup::PeriodicUpdate() {
    auto token = RoutineToken();
    while (!IsFinishingOrFinished()) {
        UpdateAdvButton();
        co_await Platform::Delay(updatePeriod, token);
    }
}

// Visibility and usability are decided separately. While broken, with adverts supported but no
// video loaded, the button is shown but disabled at alpha 0.55; once a video is loaded it goes to
// 1. When the streak is not broken it is hidden whatever the advert service reports.
void DailyBonusPopup::UpdateAdvButton() {
    auto* button = advBtn.Get();
    if (!button) return;
    const auto* ads = app ? app->adsService.get() : nullptr;
    const bool shown = broken && ads && ads->IsAdsSupported();
    const bool usable = broken && ads && ads->IsRewardedVideoPreloaded();
    button->gameObject().SetActive(shown);
    button->SetInteractable(usable);
    if (auto* group = advBtnCanvasGroup.Get()) group->alpha = usable ? 1.0f : dimmedAdvAlpha;
}

void DailyBonusPopup::Collect() {
    if (broken || busy || IsFinishingOrFinished() || !app) return;
    // This path never clears busy, so one popup collects at most once: a second tap, on the slot
    // or on the button, stops at the check above.
    busy = true;
    SetInteractable(false);
    CollectAsync().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> DailyBonusPopup::CollectAsync() {
    DailySlot* slot = activeSlot();
    // The flights start from the old balances; the command credits them meanwhile.
    Platform::Task<void> flights = slot ? slot->RewardAnim(flyTag) : Platform::CompletedTask();
    if (collect) app->commands->CheckAndExecute(*collect);
    SetStage("done");
    Sounds::PlayDailyGiftCollect(activeDay);
    // The reference is taken before the wait because the popup may be destroyed while the flights
    // run. After the wait it is reached through this reference alone, and is closed just if it is
    // not already finishing.
    Platform::Ref<DailyBonusPopup> self(this);
    co_await std::move(flights);
    if (auto* popup = self.Get(); popup && !popup->IsFinishingOrFinished()) popup->HideAndClose();
}

// The first press shows the warning and returns with busy still false, so the advert button stays
// usable. The second press, with warning set, commits. WatchAdvert clears warning, so after it the
// next press here warns again instead of starting over.
void DailyBonusPopup::StartOver() {
    if (!broken || busy || IsFinishingOrFinished() || !app) return;
    if (!warning) {
        DailySlot* slot = activeSlot();
        if (auto* panel = startOverPopup.Get()) {
            panel->gameObject().SetActive(true);
            if (slot) panel->Init(*slot);
        }
        SetStage("ZidudiScared");
        SetStage("startOverPopup", true);
        warning = true;
        return;
    }
    warning = false;
    busy = true;
    SetInteractable(false);
    StartOverAsync().Forget(Platform::CancelReport::ignore);
}

// The animation plays for two thirds of a second before the command runs and the local state
// follows. From a broken day 4, every slot is then given day 1 and unbroken: slot 1 becomes the
// one in play and the checks on slots 1 to 3 disappear.
Platform::Task<void> DailyBonusPopup::StartOverAsync() {
    SetStage("startOver");
    SetStage("startOverPopup", false);
    co_await Platform::Delay(startOverDuration, RoutineToken());
    Core::Commands::Main::DailyBonusStartOverCommand startOver;
    app->commands->ExecuteOrFail(startOver);
    activeDay = 1;
    broken = false;
    for (auto& ref : dailyBonusPanes)
        if (DailySlot* slot = ref.Get()) slot->ReInit(activeDay, broken);
    // Interactable first: the collect button takes its look when it is shown.
    busy = false;
    SetInteractable(true);
    ShowUnbroken();
    if (auto* panel = startOverPopup.Get()) panel->gameObject().SetActive(false);
}

void DailyBonusPopup::WatchAdvert() {
    // The warning is dismissed before the checks below, so pressing the advert button takes it
    // away even when no video can be played.
    warning = false;
    SetStage("startOverPopup", false);
    if (auto* panel = startOverPopup.Get()) panel->gameObject().SetActive(false);
    if (!broken || busy || watching || IsFinishingOrFinished() || !app || !app->adsService) return;
    if (!app->adsService->IsRewardedVideoPreloaded()) return;
    // Set before the call, so that a callback arriving at once clears it instead of being
    // overwritten afterwards. Meanwhile it blocks a second video.
    watching = true;
    Platform::Ref<DailyBonusPopup> self(this);
    app->adsService->ShowRewardedVideo(Core::AppModule::AdRewardType::dailyBonusRecoverReward, [self](bool rewarded) {
        DailyBonusPopup* popup = self.Get();
        if (!popup) return;
        // Cleared for every result, so an unrewarded viewing can be tried again. The check that
        // follows also drops a reward that comes after the popup began finishing or the streak was
        // already restored.
        popup->watching = false;
        if (!rewarded || popup->IsFinishingOrFinished() || !popup->broken) return;
        // activeDay stays as it was, which is what keeps the streak: a popup broken on day 4 now
        // collects day 4.
        popup->broken = false;
        if (DailySlot* slot = popup->activeSlot()) slot->RecoverAnim();
        popup->ShowUnbroken();
    });
}

// Shared ending of both ways out of the broken state. Callers must clear broken first, because
// UpdateAdvButton reads it and would otherwise leave the advert button on show.
void DailyBonusPopup::ShowUnbroken() {
    if (auto* text = descriptionTxt.Get()) text->key = "DailyBonusPopup.subTitle";
    if (auto* pane = brokenButtonsPane.Get()) pane->SetActive(false);
    if (auto* button = collectBtn.Get()) button->gameObject().SetActive(true);
    SetStage("ZidudiSad", false);
    UpdateAdvButton();
}

void DailyBonusPopup::SetStage(const char* trigger) {
    if (auto* a = stageAnimator.Get()) a->SetTrigger(trigger);
}

// Flags hold their value until changed, unlike the one-shot triggers above, so each one raised
// needs a matching call with false.
void DailyBonusPopup::SetStage(const char* flag, bool value) {
    if (auto* a = stageAnimator.Get()) a->SetBool(flag, value);
}

}  // namespace View::Popups::Daily
