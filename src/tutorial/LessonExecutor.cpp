/*
 * Drives a lesson as a small state machine: nextStep is the step being waited for, currStep the
 * one being activated. Start, a trigger, a frame update and the end of the previous step all pass
 * through CanSwitchToNextStep and then SwitchToNextStep, which launches the Activate coroutine.
 * Activate ends in OnStepFinished, which either finishes the lesson or tries the following step at
 * once. Stop cancels a shared token that Activate checks after each wait, so a stopped step never
 * reaches its post action. Outcomes go to the host together with the generation number.
 */
#include "tutorial/LessonExecutor.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "data/tables/LevelMeta.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/log/Log.h"
#include "foundation/events/EventsTutorial.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Waits.h"
#include "platform/time/Time.h"
#include "services/analytics/GameStatsModule.h"
#include "tutorial/LessonOverlay.h"

namespace Core::AppModule::Tutorial {
namespace {

const Core::Utils::Log& lessonExecutorLog() {
    static const Core::Utils::Log logger("LessonExecutor");
    return logger;
}

// An id without an enum name is logged as its number, so the log line still identifies it.
std::string TriggerName(std::optional<TutorialTriggerId> trigger) {
    if (!trigger) return "none";
    const std::string_view name = Core::Utils::EnumName(*trigger);
    return name.empty() ? std::to_string(static_cast<int32_t>(*trigger)) : std::string(name);
}

// Marks the step whose action runs, restoring the outer one (a nested step's action
// runs inside its predecessor's post action).
class ActingStep {
public:
    // The old value is saved before the slot is overwritten. With step 1 nested in step 0 the slot
    // goes -1, 0, 1, 0, -1.
    ActingStep(int32_t& slot, int32_t step) : slot(slot), outer(slot) { slot = step; }
    // Runs on a throwing action as well, so actingStep() does not stay stuck on a failed step.
    ~ActingStep() { slot = outer; }
    ActingStep(const ActingStep&) = delete;
    ActingStep& operator=(const ActingStep&) = delete;

private:
    int32_t& slot;
    int32_t outer;
};

}  // namespace

LessonExecutor::LessonExecutor(Core::App& app, std::shared_ptr<Lessons::TutorialLesson> lesson, LessonHost& host,
                               LessonOverlay& overlay, TutorAppFlags& flags, uint64_t generation)
    : app(app), lessonRef(std::move(lesson)), host(host), overlay(overlay), flags(flags), gen(generation) {
    // Name() dereferences the lesson, hence the separate text for a null one. The check also
    // guards front() below, which is undefined on an empty list.
    if (!lessonRef || lessonRef->stepInfos().empty())
        throw std::invalid_argument(fmt::format("Lesson {0} has no steps", lessonRef ? Name() : std::string("none")));
    nextStep = lessonRef->stepInfos().front();
}

std::string LessonExecutor::Name() const {
    const std::string_view name = Core::Utils::EnumName(lessonRef->lessonId);
    return name.empty() ? std::to_string(static_cast<int32_t>(lessonRef->lessonId)) : std::string(name);
}

void LessonExecutor::LogLine(const std::string& text) const { lessonExecutorLog().info(fmt::format("lessonId: {0} - {1}", Name(), text)); }

// Silent for a step with neither trigger nor predicate, since such a step has nothing to wait for.
void LessonExecutor::LogWaitForNext() const {
    if (!nextStep) return;
    if (nextStep->triggerId)
        LogLine(fmt::format("WAIT TRIGGER - triggerId:{0}, nextStepIdx:{1}", TriggerName(nextStep->triggerId), nextStepIdx));
    else if (nextStep->triggerPredicate)
        LogLine(fmt::format("WAIT PREDICATE - nextStepIdx:{0}", nextStepIdx));
}

// The executor must already be held by a shared_ptr, because switching calls shared_from_this. A
// first step without a trigger, whose predicate holds or is absent, starts inside this call.
void LessonExecutor::Start() {
    LogLine("STARTED");
    if (CanSwitchToNextStep(std::nullopt)) {
        LogLine("STEP ACTIVATION FROM START");
        SwitchToNextStep({});
    } else {
        LogLine(fmt::format("WAIT TRIGGER - triggerId:{0}, nextStepIdx:{1}", TriggerName(nextStep->triggerId), nextStepIdx));
    }
}

bool LessonExecutor::CanSwitchToNextStep(std::optional<TutorialTriggerId> triggerId) const {
    if (ended || currStep || !nextStep) return false;
    // Passing nullopt can only start a step that names no trigger. A step that names none accepts
    // any trigger.
    if (nextStep->triggerId && triggerId != nextStep->triggerId) return false;
    // The predicate is asked last, and only at this moment: if it fails when the trigger arrives,
    // that trigger is not remembered.
    return !nextStep->triggerPredicate || nextStep->triggerPredicate(app);
}

void LessonExecutor::SwitchToNextStep(std::any capturedData) {
    if (interrupted.IsCancellationRequested() || !nextStep) return;
    // Copied, because nextStep is replaced below while the activation still needs this step.
    StepInfo step = *nextStep;
    const auto stepIdx = static_cast<int32_t>(nextStepIdx);
    ++nextStepIdx;
    currStep = step;
    currStepIdx = stepIdx;
    waitingWithoutInput = 0;
    const auto& steps = lessonRef->stepInfos();
    if (nextStepIdx < steps.size()) nextStep = steps[nextStepIdx];
    else nextStep.reset();
    // All state has moved forward by now, so an activation that ends without suspending already
    // finds the following step in place. The shared pointer keeps the executor alive until the
    // coroutine is done.
    Activate(shared_from_this(), std::move(step), stepIdx, std::move(capturedData)).Forget();
}

// The parameters are taken by value because the coroutine may outlive its caller's variables;
// references would dangle after the first suspension.
Platform::Task<void> LessonExecutor::Activate(std::shared_ptr<LessonExecutor> self, StepInfo step, int32_t stepIdx,
                                              std::any capturedData) {
    LessonExecutor& ex = *self;
    const Platform::CancellationToken token = ex.interrupted.Token();
    try {
        if (step.preAction) {
            // The scope closes before the delay, so actingStep() names this step only while the
            // action itself runs.
            const ActingStep acting(ex.actingStepIdx, stepIdx);
            step.preAction(ex.app, capturedData);
        }
        if (step.activationDelaySec) {
            bool skipped = false;
            try {
                co_await Platform::Delay(*step.activationDelaySec, token);
            } catch (const Platform::OperationCanceledError&) {
                skipped = true;
            }
            // Covers both a delay broken off by the token and one that ran out just as the lesson
            // was stopped; neither reports or shows anything.
            if (skipped || token.IsCancellationRequested()) {
                ex.LogLine(fmt::format("SKIP ACTIVATION - stepIdx:{0} ", stepIdx));
                co_return;
            }
        }
        ex.ReportStep("show", stepIdx);
        if (!step.overlayOptions) {
            // Cleared before the post action, so that a trigger raised by that action is not
            // dropped by OnTrigger and can start the next step.
            ex.currStep.reset();
            ex.currStepIdx = -1;
            if (step.postAction) {
                ex.LogLine(fmt::format("IMMEDIATELY ACTION - stepIdx:{0}", stepIdx));
                const ActingStep acting(ex.actingStepIdx, stepIdx);
                step.postAction(ex.app);
            }
            if (ex.nextStep && ex.nextStep->triggerId) ex.LogWaitForNext();
            ex.OnStepFinished();
            co_return;
        }
        ex.LogLine(fmt::format("SHOW OVERLAY - stepIdx:{0} ", stepIdx));
        Platform::Task<void> closed = ex.overlay.Show(step.overlayOptions);
        co_await closed;
        // Hiding the overlay in Stop also ends this wait, and the token is what tells that apart
        // from a player's tap.
        if (token.IsCancellationRequested()) {
            ex.LogLine(fmt::format("SKIP POST ACTION - stepIdx:{0} ", stepIdx));
            co_return;
        }
        ex.currStep.reset();
        ex.currStepIdx = -1;
        if (step.postAction) {
            ex.LogLine(fmt::format("POST ACTION - stepIdx:{0}", stepIdx));
            const ActingStep acting(ex.actingStepIdx, stepIdx);
            step.postAction(ex.app);
        }
        ex.LogWaitForNext();
        ex.OnStepFinished();
    } catch (const Platform::OperationCanceledError&) {
        // Cancellation is a normal way to end, so the host gets no failure report.
        ex.LogLine(fmt::format("SKIP POST ACTION - stepIdx:{0} ", stepIdx));
    } catch (const std::exception& error) {
        // The lesson cannot go on: the module stops it and gives the game back.
        lessonExecutorLog().error(fmt::format("lessonId: {0} - STEP FAILED - stepIdx:{1}", ex.Name(), stepIdx), error);
        // An error after the lesson has ended is logged only.
        if (!ex.ended) ex.host.OnLessonFailed(ex.gen, error.what());
    }
}

void LessonExecutor::ReportStep(const char* action, int32_t stepIdx) const {
    // A missing module or one of another type gives null, and the step goes unreported.
    auto* stats = dynamic_cast<Core::Managers::Analytics::GameStatsModule*>(app.stats.get());
    if (!stats) return;
    // Both stay empty outside a level, as for a lesson shown in the hotel view.
    std::optional<int32_t> hotelLevel, levelVer;
    if (Core::Main* main = app.main()) {
        if (auto* game = main->game()) {
            hotelLevel = game->levelNum;
            if (game->levelMeta) levelVer = game->levelMeta->version();
        }
    }
    stats->OnTutorialStep(action, static_cast<int32_t>(lessonRef->lessonId), std::to_string(stepIdx), hotelLevel,
                          levelVer);
}

void LessonExecutor::OnStepFinished() {
    // The post action may itself have raised a trigger that completed the lesson.
    if (ended) return;
    ReportStep("hide", static_cast<int32_t>(nextStepIdx) - 1);
    if (!nextStep) {
        LogLine(fmt::format("FINISHED - nextStepIdx:{0}", nextStepIdx));
        // Set before the host is told, so a call back into the executor finds it finished.
        ended = true;
        host.OnLessonFinished(gen);
        return;
    }
    if (CanSwitchToNextStep(std::nullopt)) {
        LogLine("STEP ACTIVATION FROM STEP FINISHED");
        SwitchToNextStep({});
    }
}

void LessonExecutor::OnTrigger(const Model::GameEvents::Events::TutorialTriggerEvent& e) {
    if (ended) return;
    // If the waiting step itself awaits this trigger, the trigger advances the lesson instead of
    // completing it.
    if (lessonRef->preCompleteTriggers.contains(e.triggerId) && !(nextStep && nextStep->triggerId == e.triggerId)) {
        LogLine(fmt::format("FINISHED - nextStepIdx:{0}", nextStepIdx));
        Stop();
        ended = true;
        host.OnLessonFinished(gen);
        return;
    }
    // Checked before currStep, so an interrupt works even while a step is on screen. Ending the
    // lesson is left to the host.
    if (lessonRef->interruptTriggers.contains(e.triggerId)) {
        host.OnLessonInterrupted(gen);
        return;
    }
    if (currStep) return;  // dropped: a step hears only what comes after the previous one ended
    if (CanSwitchToNextStep(e.triggerId)) {
        LogLine(fmt::format("TRIGGERED - triggerId:{0}", TriggerName(e.triggerId)));
        LogLine("STEP ACTIVATION FROM TRIGGER");
        SwitchToNextStep(e.capturedData);
    }
}

bool LessonExecutor::IsGuestTrigger(TutorialTriggerId id) {
    using T = TutorialTriggerId;
    return id == T::guestMadeOrder || id == T::guestReceiveOrder || id == T::guestWaitForCheckOut ||
           id == T::guestWaitForTaxiOrder || id == T::guestGoingToTaxi || id == T::guestMoveToCheckOut;
}

bool LessonExecutor::LevelHasNoGuestLeft() const {
    Core::Main* main = app.main();
    auto* game = main ? main->game() : nullptr;
    // No running level counts as "not known", not as "no guests", so a lesson is not stopped while
    // a level is still being set up.
    if (!game || !game->isPlaying() || !game->scenario.player) return false;
    const auto& player = *game->scenario.player;
    return player.Guests().empty() && player.SpawningGuests().empty() && player.waitingPlans() == 0;
}

void LessonExecutor::OnUpdate() {
    if (ended) return;
    // Steps that have only a predicate are polled here on each update.
    if (CanSwitchToNextStep(std::nullopt)) {
        LogLine("STEP ACTIVATION FROM UPDATE");
        SwitchToNextStep({});
        return;
    }
    // What the waiting step waits for cannot come any more: the level is given back now.
    if (!currStep && nextStep && lessonRef->CannotCome(nextStepIdx, app)) {
        lessonExecutorLog().error(fmt::format("lessonId: {0} - CANNOT COME - nextStepIdx:{1} waits for triggerId:{2} that cannot "
                                "come any more; stopping the lesson",
                                Name(), nextStepIdx, TriggerName(nextStep->triggerId)));
        host.OnLessonInterrupted(gen);
        return;
    }
    // A guest's trigger with no guest left to raise it (the lesson's guest left or was
    // served another way, none spawns or is planned) cannot come: the level is given back.
    if (!currStep && nextStep && flags.disableGameInput.Value() && nextStep->triggerId &&
        IsGuestTrigger(*nextStep->triggerId) && LevelHasNoGuestLeft()) {
        lessonExecutorLog().warn(fmt::format("lessonId: {0} - nextStepIdx:{1} waits for triggerId:{2} and the level has no guest "
                               "left to raise it; stopping the lesson",
                               Name(), nextStepIdx, TriggerName(nextStep->triggerId)));
        host.OnLessonInterrupted(gen);
        return;
    }
    // A trigger that never comes must not leave the level frozen under the lesson.
    if (!currStep && nextStep && flags.disableGameInput.Value()) {
        // Unscaled time keeps counting while the game is slowed or paused. At 60 updates a second
        // the limit of 180 s takes about 10,800 of them.
        waitingWithoutInput += Platform::Time::unscaledDeltaTime();
        if (waitingWithoutInput >= watchdogSeconds) {
            lessonExecutorLog().error(fmt::format("lessonId: {0} - WATCHDOG - nextStepIdx:{1} waited {2:.0f} s for triggerId:{3} "
                                    "with the game input off; stopping the lesson",
                                    Name(), nextStepIdx, waitingWithoutInput, TriggerName(nextStep->triggerId)));
            host.OnLessonInterrupted(gen);
        }
    } else {
        // The count restarts whenever a step is active or input is on, so only one unbroken wait
        // can reach the limit.
        waitingWithoutInput = 0;
    }
}

void LessonExecutor::Stop() {
    // Cancelling has to come before Hide: hiding ends the overlay's task, and Activate must then
    // find the token cancelled or it would run the post action.
    interrupted.Cancel();
    LogLine(fmt::format("INTERRUPTED - nextStepIdx:{0} ", nextStepIdx));
    if (overlay.IsVisible()) overlay.Hide();
}

}  // namespace Core::AppModule::Tutorial
