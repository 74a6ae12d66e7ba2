#pragma once
// Runs one lesson: walks its steps in order, lets each wait for its trigger and
// predicate, activates it (pre action, delay, report, overlay, post action), reports
// each step to analytics, and ends the lesson after its last step, on a pre-complete
// trigger or on an interrupt trigger. The tutorial module makes one per started lesson
// and feeds it the triggers and one update a frame.

#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "common/TutorialIds.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "tutorial/lessons/TutorialLesson.h"

namespace Core {
class App;
}
namespace Model::GameEvents::Events {
class TutorialTriggerEvent;
}

namespace Core::AppModule::Tutorial {

class LessonOverlay;
class TutorAppFlags;

// What the executor tells the module; each report carries the lesson's generation so
// that one arriving after its lesson ended is ignored.
class LessonHost {
public:
    virtual ~LessonHost() = default;
    virtual void OnLessonFinished(uint64_t generation) = 0;
    virtual void OnLessonInterrupted(uint64_t generation) = 0;
    // A step's activation failed; the lesson cannot go on.
    virtual void OnLessonFailed(uint64_t generation, const std::string& what) = 0;
};

class LessonExecutor : public std::enable_shared_from_this<LessonExecutor> {
public:
    using StepInfo = Lessons::TutorialLesson::StepInfo;

    // A step waiting this long of real time, with the game input off, stops the lesson.
    static constexpr double watchdogSeconds = 180;

    // Fails for a lesson without steps.
    LessonExecutor(Core::App& app, std::shared_ptr<Lessons::TutorialLesson> lesson, LessonHost& host,
                   LessonOverlay& overlay, TutorAppFlags& flags, uint64_t generation);

    void Start();
    bool CanSwitchToNextStep(std::optional<TutorialTriggerId> triggerId) const;
    void SwitchToNextStep(std::any capturedData);
    void OnTrigger(const Model::GameEvents::Events::TutorialTriggerEvent& e);
    void OnUpdate();
    void Stop();
    void AdmDumpUser(Core::App&) {}

    const std::shared_ptr<Lessons::TutorialLesson>& lesson() const { return lessonRef; }
    uint64_t generation() const { return gen; }
    // The index of the step waiting or being activated; for the watchdog's report.
    int32_t stepIndex() const { return currStepIdx >= 0 ? currStepIdx : static_cast<int32_t>(nextStepIdx); }
    bool isActivating() const { return currStep.has_value(); }
    // The step whose pre or post action runs now; -1 outside them.
    int32_t actingStep() const { return actingStepIdx; }
    std::optional<TutorialTriggerId> awaitedTrigger() const { return nextStep ? nextStep->triggerId : std::nullopt; }

private:
    // The triggers only a guest in the level raises.
    static bool IsGuestTrigger(TutorialTriggerId id);
    // A level plays and holds no guest, spawning or planned.
    bool LevelHasNoGuestLeft() const;
    static Platform::Task<void> Activate(std::shared_ptr<LessonExecutor> self, StepInfo step, int32_t stepIdx,
                                         std::any capturedData);
    void OnStepFinished();
    void ReportStep(const char* action, int32_t stepIdx) const;
    void LogLine(const std::string& text) const;
    void LogWaitForNext() const;
    std::string Name() const;

    Core::App& app;
    std::shared_ptr<Lessons::TutorialLesson> lessonRef;
    LessonHost& host;
    LessonOverlay& overlay;
    TutorAppFlags& flags;
    const uint64_t gen;
    std::optional<StepInfo> currStep;
    int32_t currStepIdx = -1;
    int32_t actingStepIdx = -1;
    std::optional<StepInfo> nextStep;
    size_t nextStepIdx = 0;
    Platform::CancellationSource interrupted;
    bool ended = false;
    double waitingWithoutInput = 0;
};

}  // namespace Core::AppModule::Tutorial
