/*
 * Shows the result of a lost level and turns its buttons into signals for the caller. Init stores
 * the lost level, binds buttons and texts and calls Initialized; onShown then starts the coin
 * flight. The flight is a detached coroutine, so it holds Refs and tests them again after its
 * waits. Close, Upgrades and Retry share one order: leave if already finishing, block input, hide
 * the coins pane, start closing, and raise the signal last.
 */
#include "ui/popups/level/LevelLosePopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/App.h"
#include "common/Constants.h"
#include "common/Main.h"
#include "common/TutorialIds.h"
#include "data/player/hotels/PlayerHotel.h"
#include "data/tables/LevelMeta.h"
#include "level/runtime/flow/Results.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/start/Level.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/level/NoLivesPopup.h"
#include "ui/screens/fly/CoinsPane.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyGroupPaneAnimator.h"
#include "ui/screens/fly/FlyHub.h"
#include "ui/screens/level/PopupGoalPane.h"

namespace View::Popups {

namespace {

// Both fades take five steps of 0.1 seconds, 0.5 in all.
constexpr float fadeSeconds = 0.5f;
constexpr int fadeSteps = 5;
constexpr float keepSeconds = 0.75f;
constexpr float outlinesHideSeconds = 0.2f;

void SetAlpha(Platform::GameObject& pane, float alpha) {
    if (auto* group = pane.GetComponent<Platform::CanvasGroup>()) group->alpha = alpha;
}

// False both for a destroyed popup, whose Ref yields null, and for one that has left the running
// state.
bool Running(const Platform::Ref<LevelLosePopup>& popup) {
    LevelLosePopup* p = popup.Get();
    return p && p->state() == Core::UI::UITaskState::running;
}

// The kept coins fly from the goal pane into the popup's own pane, which counts up from
// the coins before the loss; ends early once the popup has gone or stopped running.
Platform::Task<void> FlyKeptCoins(Platform::Ref<LevelLosePopup> popup, Core::App* app, int32_t before, int32_t kept) {
    using Core::Components::Fx::FlyIcons::FlyGroup;
    LevelLosePopup* p = popup.Get();
    View::Components::CoinsPane* pane = p ? p->coinsPane.Get() : nullptr;
    if (!pane) co_return;
    // The pane may be destroyed during any wait below, so after this point it is reached through
    // the Ref and not through the raw pointer.
    Platform::Ref<View::Components::CoinsPane> paneRef(pane);
    // Value and zero alpha are set before the pane is switched on; otherwise it could appear for a
    // moment with an old amount or at full opacity.
    pane->SetValue(before);
    SetAlpha(pane->gameObject(), 0);
    pane->gameObject().SetActive(true);
    for (int i = 1; i <= fadeSteps; ++i) {
        co_await Platform::Delay(fadeSeconds / fadeSteps);
        if (!paneRef.Get()) co_return;
        // Alpha climbs 0.2, 0.4 and so on to 1.0.
        SetAlpha(paneRef->gameObject(), static_cast<float>(i) / fadeSteps);
    }
    if (!Running(popup)) co_return;
    Platform::Transform* source = popup->rewardSource.Get();
    // With no hub or no source there is nothing to fly, so the total is written at once: 500
    // before and 20 kept gives 520.
    if (app && app->flyHub && source)
        co_await app->flyHub->coins.TriggerAnim(
            FlyGroup::Coins(kept, *source, nullptr, before, std::string(LevelLosePopup::flySlotTag)));
    else
        paneRef->SetValue(before + kept);
    if (!Running(popup)) co_return;
    co_await Platform::Delay(keepSeconds);
    // Starts one step below full because the pane already stands at 1.0: 0.8, 0.6 and down to 0.
    for (int i = fadeSteps - 1; i >= 0; --i) {
        // Running is asked before the wait, so a popup that starts closing ends the fade at the
        // next step. After the wait only the pane itself matters.
        if (!Running(popup) || !paneRef.Get()) co_return;
        co_await Platform::Delay(fadeSeconds / fadeSteps);
        if (!paneRef.Get()) co_return;
        SetAlpha(paneRef->gameObject(), static_cast<float>(i) / fadeSteps);
    }
}

}  // namespace

void LevelLosePopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<LevelLosePopup>("LevelLosePopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &LevelLosePopup::titleTxt)
        .Field("goalsTxt", &LevelLosePopup::goalsTxt)
        .Field("popupGoalPane", &LevelLosePopup::popupGoalPane)
        .Field("closeBtn", &LevelLosePopup::closeBtn)
        .Field("retryBtn", &LevelLosePopup::retryBtn)
        .Field("upgradesBtn", &LevelLosePopup::upgradesBtn)
        .Field("difficultyTxt", &LevelLosePopup::difficultyTxt)
        .Field("rewardSource", &LevelLosePopup::rewardSource)
        .Field("coinsPane", &LevelLosePopup::coinsPane);
}

LevelLosePopup& LevelLosePopup::Create(bool hard) {
    RegisterSystemPopups();
    return hard ? Core::UI::Pref::PopupWrapper::Create<LevelLosePopup>(hardTemplatePath)
                : Core::UI::Pref::PopupWrapper::Create<LevelLosePopup>();
}

void LevelLosePopup::Init(Core::App& owner) {
    LostLevel level;
    // Without a main or a running game the defaults stay: no level meta, no coins and no lesson.
    // The goal pane is then not initialised and no coins fly.
    if (Core::Main* main = owner.main())
        if (Model::Game::Game* game = main->game()) {
            level.levelMeta = game->levelMeta;
            level.status = game->level.GetGameGoalsStatus();
            level.baseRewardCoins = game->results.BaseRewardCoins();
            level.firstLevelTutorial =
                game->runningTutorId == Core::AppModule::Tutorial::LessonId::tutorialLesson_01_FirstLevel;
        }
    Init(owner, std::move(level));
}

void LevelLosePopup::Init(Core::App& owner, LostLevel lostLevel) {
    app = &owner;
    lost = std::move(lostLevel);

    if (auto* button = closeBtn.Get()) {
        button->gameObject().SetActive(!lost.firstLevelTutorial);
        subscriptions += button->onClick.Subscribe([this] { Close(); });
    }
    if (auto* button = upgradesBtn.Get()) {
        button->gameObject().SetActive(!lost.firstLevelTutorial);
        if (auto* label = button->buttonText.Get()) label->key = "Universal.upgrades";
        subscriptions += button->onClick.Subscribe([this] { Upgrades(); });
    }
    if (auto* button = retryBtn.Get()) {
        if (auto* label = button->buttonText.Get()) label->key = "Universal.retry";
        subscriptions += button->onClick.Subscribe([this] { RunGuarded([this] { Retry(); }); });
    }
    if (auto* text = titleTxt.Get()) text->key = "LevelLosePopup.title";
    if (auto* text = goalsTxt.Get()) text->key = "Universal.goals";
    if (auto* text = difficultyTxt.Get()) {
        // A level without meta counts as not hard.
        const bool hard = lost.levelMeta && lost.levelMeta->hard();
        text->key = hard ? "StartLevelPopup.difficulty.hard" : "";
        if (!hard) text->SetText("");
    }
    if (auto* goal = popupGoalPane.Get(); goal && lost.levelMeta) goal->Init(*app, *lost.levelMeta, lost.status);
    // The animators, the pane and the FlyGroup made in FlyKeptCoins must carry the same tag, since
    // it directs the coins to this pane.
    for (auto* animator : gameObject().GetComponentsInChildren<Core::Components::Fx::FlyIcons::FlyGroupPaneAnimator>(true))
        animator->slotTag = flySlotTag;
    if (auto* pane = coinsPane.Get()) {
        pane->slotTag = flySlotTag;
        pane->isTooltipEnabled = false;
        if (app->player()) pane->Init(*app);
        // Stays hidden until FlyKeptCoins switches it on, so a loss that kept no coins never shows
        // it.
        pane->gameObject().SetActive(false);
    }

    // The outlines at each showing; gone a moment after the closing starts.
    subscriptions += onShown.Subscribe([this] {
        if (auto* goal = popupGoalPane.Get()) goal->VisibleOutlines(true);
        ShowKeptCoins();
    });
    subscriptions += onStartFinishing.Subscribe([this] { HideOutlinesSoon(); });
    Initialized();
}

void LevelLosePopup::HideOutlinesSoon() {
    // The lambda captures nothing and takes the Ref as a parameter on purpose: a coroutine's
    // parameters are copied into its frame, while captures would die with the temporary lambda at
    // the first wait. The Ref also covers a pane destroyed during the delay.
    [](Platform::Ref<View::Components::PopupGoalPane> goal) -> Platform::Task<void> {
        co_await Platform::Delay(outlinesHideSeconds);
        if (auto* pane = goal.Get()) pane->VisibleOutlines(false);
    }(popupGoalPane).Forget(Platform::CancelReport::ignore);
}

void LevelLosePopup::ShowKeptCoins() {
    const int32_t kept = lost.baseRewardCoins;
    if (kept < 1 || !app) return;
    // The coins are already in the player's balance, so the starting value is found by subtracting
    // them: a balance of 520 with 20 kept counts up from 500.
    const int32_t before = Core::Commands::ShortcutsOf(*app).hotelCoinAmount() - kept;
    FlyKeptCoins(Platform::Ref<LevelLosePopup>(this), app, before, kept).Forget(Platform::CancelReport::ignore);
}

void LevelLosePopup::HideCoinsPane() {
    if (auto* pane = coinsPane.Get()) pane->gameObject().SetActive(false);
}

void LevelLosePopup::Close() {
    // A second tap, or a tap on another button while the popup is closing, ends here, so one
    // showing does not raise two of the signals.
    if (IsFinishingOrFinished()) return;
    SetInteractable(false);
    HideCoinsPane();
    HideAndClose();
    onClose();
}

void LevelLosePopup::Upgrades() {
    if (IsFinishingOrFinished()) return;
    SetInteractable(false);
    HideCoinsPane();
    HideAndClose();
    onUpgrades();
}

void LevelLosePopup::Retry() {
    if (IsFinishingOrFinished() || !app) return;
    const Model::GameData::LevelCond here(Core::Commands::ShortcutsOf(*app).hotelId(), Core::Commands::ShortcutsOf(*app).playerHotel().level);
    // Without a life on these early levels the method returns before closing and before onRetry.
    // This popup stays beneath the no-lives one, and the player can tap retry again afterwards.
    if (here < Core::Constants::startLevelCondPopupLevelCond && Core::Commands::ShortcutsOf(*app).LivesContextNow().IsZeroLives()) {
        NoLivesPopup& noLives = NoLivesPopup::Create();
        noLives.Init(*app);
        GoIn(noLives.task());
        return;
    }
    SetInteractable(false);
    HideCoinsPane();
    HideAndClose();
    // Raised after the closing was requested, so a listener that opens the next screen does not do
    // so ahead of it.
    onRetry();
}

}  // namespace View::Popups
