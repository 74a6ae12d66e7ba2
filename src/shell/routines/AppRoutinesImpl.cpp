/*
 * Runs the hotel view's routines as coroutines that share one State record. RunHotelViewRoutines
 * picks either the full chain, which goes through RunFullChain, RunPass and TryExecute, or the
 * shorter RunPeriodicPass. inRoutineChain keeps the two from overlapping, while breakChain and
 * restartChain are requests that outside calls set and RunPass reads between steps. The
 * controllers may arrive after construction through the setters, and an empty slot is skipped.
 */
#include "shell/routines/AppRoutinesImpl.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "common/Main.h"
#include "common/SegmentationModule.h"
#include "data/player/Player.h"
#include "events/HappeningModule.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsTutorial.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Waits.h"
#include "progress/RewardUtils.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/HotelSceneLoader.h"
#include "services/support/HelpshiftModule.h"
#include "shell/AppFlags.h"
#include "ui/framework/tasks/UITaskManager.h"

namespace Core::AppModule::Routines {
namespace {

using Core::Utils::Engine::InteractContext;
using Core::Utils::Engine::Interacts;

// Names for the log only; a value outside the listed ones gives "unknown".
const char* ContextName(AppRoutinesContext context) {
    switch (context) {
        case AppRoutinesContext::appStarted: return "appStarted";
        case AppRoutinesContext::playerSwitchHotel: return "playerSwitchHotel";
        case AppRoutinesContext::achievementInspectPressed: return "achievementInspectPressed";
        case AppRoutinesContext::levelWin: return "levelWin";
        case AppRoutinesContext::levelLose: return "levelLose";
        case AppRoutinesContext::periodicallyUpdate: return "periodicallyUpdate";
        case AppRoutinesContext::admExit: return "admExit";
    }
    return "unknown";
}

// Wraps a controller's step for the routine table. The shared pointer is captured by value, so the
// controller stays alive while its step is awaited, even if a setter replaces the slot meanwhile.
// A null controller gives a task that is already complete.
template <class Ctl, class Step>
std::function<Platform::Task<void>()> Slot(const std::shared_ptr<Ctl>& ctl, Step step) {
    return [ctl, step] { return ctl ? step(*ctl) : Platform::CompletedTask(); };
}

}  // namespace

// Null flags or lessons are replaced by default objects, so the other methods use both without a
// test. The proxy may be null.
AppRoutinesImpl::AppRoutinesImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                 std::shared_ptr<RoutinesFlags> routinesFlags, std::shared_ptr<RoutineLessons> lessons,
                                 RoutineControllers controllers)
    : appProxy(std::move(appProxy)),
      flags(routinesFlags ? std::move(routinesFlags) : std::make_shared<RoutinesFlags>()),
      lessons(lessons ? std::move(lessons) : std::make_shared<NoLessons>()),
      ctl(std::move(controllers)) {}

const std::shared_ptr<Core::Utils::Log>& AppRoutinesImpl::log() {
    static const auto instance = Core::Utils::Log::create("AppRoutines");
    return instance;
}

// Throws when there is no app, so callers need no test of their own. During a full chain the
// exception ends up in the catch of RunFullChain.
Core::App& AppRoutinesImpl::app() const {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (!held) throw Core::Utils::NullReferenceError("AppRoutines: the app record is not stored yet");
    return *held;
}

Core::Main* AppRoutinesImpl::main() const { return app().main(); }

void AppRoutinesImpl::ListenForMain(AppSignals& appSignals) {
    mainReady = appSignals.onAppMainReady.Subscribe([this](Core::Main* ready) {
        if (ready) BindTutorialActions(*ready);
    });
}

void AppRoutinesImpl::BindTutorialActions(Core::Main& controller) {
    using Model::GameEvents::Events::TutorialActionEvent;
    // The handler lives on an object of the main controller and may outlast this one. The weak
    // pointer is tested before any member is touched, so after Dispose or destruction the handler
    // does nothing.
    std::weak_ptr<bool> alive = listening;
    TutorialActionEvent::AddOneHandler(controller.appModuleListenersHolder(),
                                       static_cast<TutorialActionEvent::ActionId>(tryAnimateChapterProgressAction),
                                       [this, alive] {
                                           if (alive.expired() || !ctl.playerProgressCtl) return;
                                           ctl.playerProgressCtl->TryAnimateChapterProgress().Forget();
                                       });
}

void AppRoutinesImpl::Dispose() {
    // Ends the handlers bound by BindTutorialActions, whose weak pointers expire with this flag.
    listening.reset();
    mainReady = Platform::Subscription();
    state.isPeriodicallyUpdateEnabled = false;
}

// Null means either no controller or no transition. Otherwise the pointer leads into the
// controller's own value, so fetch it again after UpdateChapterTransition instead of keeping it.
const Model::GameData::ChapterTransition* AppRoutinesImpl::chapterTransition() const {
    if (!ctl.playerProgressCtl) return nullptr;
    const auto& transition = ctl.playerProgressCtl->chapterTransition();
    return transition ? &*transition : nullptr;
}

void AppRoutinesImpl::UpdateChapterTransition() {
    if (ctl.playerProgressCtl) ctl.playerProgressCtl->UpdateTransition();
}

void AppRoutinesImpl::RestartCurrentChain() {
    if (!state.inRoutineChain) {
        log()->warn("Method RestartCurrentChain should be called from routines chain.");
        return;
    }
    // Both flags are needed: the break skips the routines still left in this pass, and the restart
    // makes RunPass loop once more instead of returning.
    state.breakChain = true;
    state.restartChain = true;
}

// Looks the app up without app(), which throws: RunFullChain calls this while it cleans up after a
// failure, and a missing app may be that very failure.
void AppRoutinesImpl::SetHotelViewInputDisabled(bool disabled) {
    Core::App* held = appProxy ? appProxy->app() : nullptr;
    if (held && held->appFlags) held->appFlags->disableHotelViewInput.SetValueAndForceNotify(disabled);
}

// A request that comes too early is not queued; the caller gets a completed task and has to ask
// again.
Platform::Task<void> AppRoutinesImpl::RunHotelViewRoutines(AppRoutinesContext context) {
    if (lessons->isBusy() || state.inRoutineChain) return Platform::CompletedTask();
    return context == AppRoutinesContext::periodicallyUpdate ? RunPeriodicPass() : RunFullChain(context);
}

Platform::Task<void> AppRoutinesImpl::HotelViewPeriodicallyUpdate() {
    // TryExecute disables this context after a routine, and the periodic pass stays away until it
    // is enabled again.
    if (!Interacts::IsEnabled(InteractContext::appRoutines) || state.inRoutineChain) return Platform::CompletedTask();
    return RunHotelViewRoutines(AppRoutinesContext::periodicallyUpdate);
}

Platform::Task<void> AppRoutinesImpl::RunFullChain(AppRoutinesContext context) {
    Interacts::Enable(InteractContext::global);
    log()->info(fmt::format("RunHotelViewRoutines - started - context: {0}, inRoutineChain: {1}", ContextName(context),
                            state.inRoutineChain));
    state.inRoutineChain = true;
    state.isPeriodicallyUpdateEnabled = false;
    state.restartChain = false;
    std::exception_ptr failure;
    try {
        // Inside the try because app() can throw; the failure then takes the same way out as one
        // from a pass.
        flags->UpdateContext(*app().shortcuts, app().abTest.get(), context);
        co_await RunPass(context);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A step of the chain itself failed: the run ends as any other, or no later
        // run would start and the hotel view would stay without input.
        log()->error("RunHotelViewRoutines - failed: " + Core::Utils::ExceptionText(failure));
        SetHotelViewInputDisabled(false);
        Interacts::Enable(InteractContext::appRoutines);
    }
    // Reached after success and failure alike. Without the first line each later run would be
    // dropped, and the second is what lets periodic passes begin.
    state.inRoutineChain = false;
    state.isPeriodicallyUpdateEnabled = true;
    log()->info(fmt::format("RunHotelViewRoutines - exit - breakChain: {0}", state.breakChain));
}

// Repeats the routine table while a restart is asked for. Each pass clears the requests, blocks
// input, waits until no UI task is active, runs the table, gives input back and may start a
// lesson.
Platform::Task<void> AppRoutinesImpl::RunPass(AppRoutinesContext context) {
    int32_t pass = 0;
    while (true) {
        const bool lastBusy = lessons->isBusy();
        ++pass;
        log()->info(fmt::format("RunHotelViewRoutines - chain - pass: {0}, restartChain: {1}", pass, state.restartChain));
        Core::Main* controller = main();
        // Tested again in each pass, since the hotel may have been unloaded during the one before.
        // It returns before this pass has blocked the input.
        if (World::HotelSceneLoader::IsBusy() || !controller || !controller->hasHotel()) {
            log()->error("RunHotelViewRoutines - Hotel scene is not loaded!");
            co_return;
        }
        // A restart asked for in pass 1 leads to pass 2; one asked for in pass 2 arrives here as 3
        // > 2 and ends the run. Pass 2 has already given the input back.
        if (pass > maxPasses) {
            log()->error("RunHotelViewRoutines - too many passes!");
            co_return;
        }
        state.breakChain = false;
        state.restartChain = false;
        SetHotelViewInputDisabled(true);
        if (!state.breakChain) {
            // A break or the loss of the main controller also ends the wait, so the chain cannot
            // hang on a popup that no longer matters.
            co_await Platform::WaitUntil([this] {
                Core::Main* m = app().main();
                return state.breakChain || !m || !m->taskManager().GetActive();
            });
        }
        // A lesson that starts here takes the place of the whole table: with breakChain set,
        // TryExecute skips each routine.
        if (!state.breakChain && lessons->TryStart(RoutineLessons::Trigger::preMetaOpened)) {
            state.breakChain = true;
            Interacts::Enable(InteractContext::appRoutines);
        }

        using namespace Modules;
        // The order of this table is the order in which the player sees things. It is built anew
        // in each pass, so a controller set during pass 1 takes part in pass 2.
        const std::function<Platform::Task<void>()> routines[] = {
            [this] { return lessons->MaybeFixMissedUpgradesAndUserId(); },
            Slot(ctl.cascadeCtl, [context](EventRoutineCtl& c) { return c.RunRoutineUpdate(context); }),
            Slot(ctl.dailyBonusCtl, [](DailyBonusCtl& c) { return c.TryGetDailyBonus(); }),
            Slot(ctl.playerProgressCtl, [](PlayerProgressCtl& c) { return c.TryAnimateChapterProgress(); }),
            Slot(ctl.goldKittyCtl, [context](EventRoutineCtl& c) { return c.RunRoutineUpdate(context); }),
            Slot(ctl.marathonCtl, [context](EventRoutineCtl& c) { return c.RunRoutineUpdate(context); }),
            Slot(ctl.seasonPassCtl, [context](EventRoutineCtl& c) { return c.RunRoutineUpdate(context); }),
            Slot(ctl.rateUsCtl, [](RateUsCtl& c) { return c.TryShowRateUsPopup(); }),
            Slot(ctl.notificationsCtl, [](NotificationsCtl& c) { return c.TryRequestAuthorization(); }),
            Slot(ctl.upgradesPopupCtl, [](UpgradesPopupCtl& c) { return c.TryOpenUpgrades(); }),
            Slot(ctl.upgradeReadyCtl, [](UpgradeReadyCtl& c) { return c.TryApplyUpgradesVisualTier(true); }),
            Slot(ctl.advReelCtl, [context](EventRoutineCtl& c) { return c.RunRoutineUpdate(context); }),
            Slot(ctl.achievementsCtl, [](AchievementsCtl& c) { return c.TryShowNotifications(true); }),
            Slot(ctl.achievementsCtl, [](AchievementsCtl& c) { return c.TryCollectAchievementsSilently(); }),
            Slot(ctl.wardrobeOfferCtl, [context](EventRoutineCtl& c) { return c.RunRoutineUpdate(context); }),
        };
        for (const auto& routine : routines) co_await TryExecute(routine);

        SetHotelViewInputDisabled(false);
        Interacts::Enable(InteractContext::appRoutines);
        // Must come before the attempt below, or a lesson that the chain itself starts at this
        // point would be checked as unexpected.
        CheckAndLogUnexpectedTutorialWarning(lastBusy);
        // A broken pass tries no lesson. If it was broken for a restart, the attempt is left to
        // the end of the next pass.
        if (!state.breakChain && !lessons->isBusy()) {
            state.breakChain = lessons->TryStart(RoutineLessons::Trigger::metaOpened);
            flags->triedStartTutorialFromNonPeriodicalUpdate = true;
        }
        if (!state.restartChain) co_return;
    }
}

// The outcome of a routine decides how the pass goes on: an ordinary error is logged and the next
// routine runs, while a cancellation breaks the pass. A missing app throws from main(), outside
// the try, and so ends the whole run.
Platform::Task<void> AppRoutinesImpl::TryExecute(const std::function<Platform::Task<void>()>& routine) {
    if (state.breakChain) co_return;
    Core::Main* controller = main();
    if (!controller || !controller->hasHotelViewScreen()) {
        state.breakChain = true;
        co_return;
    }
    std::exception_ptr failure;
    try {
        co_await routine();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const Platform::OperationCanceledError&) {
            // The app is ending (its waits were ended): the rest of the run must not start.
            state.breakChain = true;
            log()->info("RunHotelViewRoutines - cancelled");
            co_return;
        } catch (...) {
            log()->error("Error in AppRoutine " + Core::Utils::ExceptionText(failure));
        }
    }
    // Also reached after a logged error. RunPass enables the context again once the table is done.
    Interacts::Disable(InteractContext::appRoutines);
}

void AppRoutinesImpl::CheckAndLogUnexpectedTutorialWarning(bool lastBusy) {
    // Only a lesson that began during this pass is of interest, so one already running at its
    // start is passed over.
    if (!lessons->isBusy() || lastBusy) return;
    if (const auto lesson = lessons->UnexpectedRunningLesson(app().shortcuts->playerHotel().level)) {
        log()->error(fmt::format("Unexpected lesson run: {0}", *lesson));
    }
}

// A light version of the chain with no table, no passes and no wait: if a UI task is active it
// returns at once, before any state is changed. The steps share one try, so a failure skips the
// rest of them until the next periodic pass.
Platform::Task<void> AppRoutinesImpl::RunPeriodicPass() {
    Interacts::Enable(InteractContext::global);
    Core::Main* controller = appProxy && appProxy->app() ? appProxy->app()->main() : nullptr;
    if (!state.isPeriodicallyUpdateEnabled || !controller || controller->taskManager().GetActive()) co_return;
    state.inRoutineChain = true;
    SetHotelViewInputDisabled(true);
    std::exception_ptr failure;
    try {
        Core::App& record = app();
        if (Model::Players::Player* player = record.player()) Model::Rewards::RewardUtils::MaybeConvertCurrency(*player, record);
        if (ctl.upgradeReadyCtl) co_await ctl.upgradeReadyCtl->TryApplyUpgradesVisualTier(true);
        if (ctl.achievementsCtl) co_await ctl.achievementsCtl->TryShowNotifications(false);
        // Expired happenings are finished before the event controllers below get their update.
        if (record.happeningModule) record.happeningModule->FinishExpiredHappenings();
        // Throttled by the module itself: a loaded figure again after its refresh period,
        // a failed load after its retry delay.
        if (record.segmentation) record.segmentation->UpdatePeriodically().Forget();
        const AppRoutinesContext periodic = AppRoutinesContext::periodicallyUpdate;
        // The list holds pointers to the slots, so a slot filled during an earlier await is seen
        // when its turn comes.
        for (const auto* slot : {&ctl.goldKittyCtl, &ctl.advReelCtl, &ctl.seasonPassCtl, &ctl.marathonCtl, &ctl.cascadeCtl,
                                 &ctl.wardrobeOfferCtl}) {
            if (*slot) co_await (*slot)->RunRoutineUpdate(periodic);
        }
        if (record.helpshiftModule) co_await record.helpshiftModule->RunRoutineUpdate();
        // The flag is shared with RunPass: once either has tried this trigger, periodic passes
        // leave it alone while the flag stays set.
        if (!flags->triedStartTutorialFromNonPeriodicalUpdate && !lessons->isBusy()) {
            state.breakChain = lessons->TryStart(RoutineLessons::Trigger::metaOpened);
            flags->triedStartTutorialFromNonPeriodicalUpdate = true;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The cleanup below follows a failure too, and periodic passes stay enabled, so the next one
    // tries again.
    if (failure) log()->error("HotelViewPeriodicallyUpdate - failed: " + Core::Utils::ExceptionText(failure));
    SetHotelViewInputDisabled(false);
    state.inRoutineChain = false;
}

// A null controller leaves its slot as it was, so the slots can be filled in several calls. The
// button callbacks are replaced as a whole each time, even by empty ones.
void AppRoutinesImpl::SetEventControllers(std::shared_ptr<Modules::EventRoutineCtl> goldKitty,
                                          std::shared_ptr<Modules::EventRoutineCtl> wardrobeOffer,
                                          std::shared_ptr<Modules::EventRoutineCtl> seasonPass,
                                          std::shared_ptr<Modules::EventRoutineCtl> advReel, SideButtons buttons) {
    if (goldKitty) ctl.goldKittyCtl = std::move(goldKitty);
    if (wardrobeOffer) ctl.wardrobeOfferCtl = std::move(wardrobeOffer);
    if (seasonPass) ctl.seasonPassCtl = std::move(seasonPass);
    if (advReel) ctl.advReelCtl = std::move(advReel);
    sideButtons = std::move(buttons);
}

void AppRoutinesImpl::SetCascadeCtl(std::shared_ptr<Core::AppModule::Happenings::Cascade::CascadeCtl> ctlOfCascade,
                                    std::shared_ptr<Modules::EventRoutineCtl> step) {
    // The controller that views reach is replaced even by null, whereas a null step keeps the
    // slot.
    cascade = std::move(ctlOfCascade);
    if (step) ctl.cascadeCtl = std::move(step);
}

void AppRoutinesImpl::SetMarathonController(std::shared_ptr<Modules::EventRoutineCtl> step,
                                            std::function<StartButtonBadge()> badge,
                                            std::shared_ptr<Core::AppModule::Happenings::Marathon::MarathonCtl> controller) {
    // As with the cascade, only the step is kept on null; a call that leaves out the controller
    // clears the earlier one.
    if (step) ctl.marathonCtl = std::move(step);
    marathon = std::move(controller);
    marathonBadge = std::move(badge);
}

// Calling an empty std::function throws, so each side button method tests its callback first. With
// no callback the button counts as hidden.
bool AppRoutinesImpl::IsSideButtonVisible(HotelViewSideButton button) const {
    return sideButtons.isVisible && sideButtons.isVisible(button);
}

void AppRoutinesImpl::OnAdvReelIconBtnClick(Platform::Transform& tooltipAnchor) {
    if (sideButtons.onAdvReelClick) sideButtons.onAdvReelClick(tooltipAnchor);
}

void AppRoutinesImpl::SetAdvReelInactive() {
    if (sideButtons.setAdvReelInactive) sideButtons.setAdvReelInactive();
}

// Nothing is returned when no callback is set, which callers can tell apart from a reel that is
// inactive.
std::optional<bool> AppRoutinesImpl::isAdvReelActive() const {
    return sideButtons.isAdvReelActive ? sideButtons.isAdvReelActive() : std::nullopt;
}

void AppRoutinesImpl::SetAdvReelSkippedCurrentSlotId(int32_t currentSlotId) {
    if (sideButtons.setAdvReelSkippedCurrentSlotId) sideButtons.setAdvReelSkippedCurrentSlotId(currentSlotId);
}

bool AppRoutinesImpl::isDailyBonusAvailableLevel() const {
    return ctl.dailyBonusCtl && ctl.dailyBonusCtl->isDailyBonusAvailableLevel();
}

// Goes straight to the controller, past TryExecute: a broken chain does not stop it, and a failure
// reaches the caller instead of the chain's log.
Platform::Task<void> AppRoutinesImpl::TryGetDailyBonus() {
    return ctl.dailyBonusCtl ? ctl.dailyBonusCtl->TryGetDailyBonus() : Platform::CompletedTask();
}

}  // namespace Core::AppModule::Routines
