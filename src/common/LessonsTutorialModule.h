#pragma once
// The tutorial module over the lessons registered with it: it answers the offers of
// start triggers in registration order and keeps the running lesson. With no lesson
// registered the tutorial is off: nothing starts, nothing is busy, there is no first run.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/TutorialModule.h"

namespace Core::AppModule::Tutorial {

class LessonsTutorialModule final : public TutorialModule {
public:
    // What the module reads of the player and the app; an empty function reads as
    // hotel 0, no completed lesson, no switch.
    struct Environment {
        std::function<Model::GameData::LevelCond()> currentLevel;
        std::function<LessonId()> lastCompletedLesson;
        std::function<bool()> cinematicCameraForNextLevel;
    };
    // Runs a started lesson; the lesson calls FinishLesson when it is over.
    using LessonRun = std::function<void(const LessonStartContext&)>;

    LessonsTutorialModule(std::shared_ptr<TutorAppFlags> flags, Environment environment);

    void Register(LessonMeta meta, LessonRun run);
    // The running lesson has ended.
    void FinishLesson();

    bool isBusy() const override { return running.has_value(); }
    bool autoStartEnabled() const override { return autoStart; }
    void setAutoStartEnabled(bool enabled) override { autoStart = enabled; }
    bool isFirstRun() const override;
    bool useCinematicCamera() const override;
    LessonId currentLessonId() const override { return running.value_or(LessonId::none); }
    std::optional<LessonStartTriggerEvent> currentLessonStartTrigger() const override;
    bool TryStartTutorial(LessonStartTriggerEvent trigger, std::shared_ptr<const LessonStartContext> ctx) override;
    bool IsLessonAvailable(LessonId lessonId, LessonStartTriggerEvent trigger) const override;
    std::optional<LessonMeta> GetFirstLessonMeta(Model::GameData::LevelCond levelCond) const override;
    void StartLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> ctx) override;
    void StopLesson() override;
    TutorAppFlags& tutorAppFlags() const override { return *flags; }
    bool enabled() const override { return !lessons.empty(); }

private:
    struct Lesson {
        LessonMeta meta;
        LessonRun run;
    };

    bool Holds(const LessonCondition& condition, LessonStartTriggerEvent trigger) const;
    void Run(const Lesson& lesson, std::shared_ptr<const LessonStartContext> ctx);
    void ResetSwitches();

    std::shared_ptr<TutorAppFlags> flags;
    Environment environment;
    std::vector<Lesson> lessons;
    bool autoStart = true;
    std::optional<LessonId> running;
    std::shared_ptr<const LessonStartContext> runningContext;
};

}  // namespace Core::AppModule::Tutorial
