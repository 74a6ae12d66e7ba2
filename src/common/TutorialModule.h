#pragma once
// The tutorial as the rest of the game asks it: whether a lesson runs, the offers of
// the moments at which one may start, a lesson started or stopped by id, and the
// switches the running lesson sets. The app holds one (Core::App::tutorialModule).

#include <memory>
#include <optional>

#include "common/LessonMeta.h"
#include "common/LessonStartContext.h"
#include "common/LevelCond.h"
#include "common/TutorialIds.h"

namespace Model::Level {
struct CustomLevelStart;
}

namespace Core::AppModule::Tutorial {

class TutorAppFlags;

class TutorialModule {
public:
    virtual ~TutorialModule() = default;

    // A lesson runs.
    virtual bool isBusy() const = 0;
    // False once the module is disposed.
    virtual bool enabled() const = 0;
    // Lessons start by themselves; a device setting.
    virtual bool autoStartEnabled() const = 0;
    virtual void setAutoStartEnabled(bool enabled) = 0;
    // The player is at hotel 1, level 1, the tutorial is on and starts by itself.
    virtual bool isFirstRun() const = 0;
    // The first run, or the app's switch for the next level.
    virtual bool useCinematicCamera() const = 0;
    // LessonId::none while no lesson runs.
    virtual LessonId currentLessonId() const = 0;
    // The trigger the running lesson was started with; none while idle.
    virtual std::optional<LessonStartTriggerEvent> currentLessonStartTrigger() const = 0;
    // False at once when the tutorial is off, a lesson runs or it does not start by
    // itself; otherwise starts the first registered lesson whose condition holds for
    // the trigger (no context: the trigger's own) and answers whether one runs now.
    virtual bool TryStartTutorial(LessonStartTriggerEvent trigger,
                                  std::shared_ptr<const LessonStartContext> ctx = nullptr) = 0;
    // Whether the lesson's registered condition holds now for the trigger; false when
    // the tutorial is off or the lesson is not registered.
    virtual bool IsLessonAvailable(LessonId lessonId, LessonStartTriggerEvent trigger) const = 0;
    // The first registered lesson whose condition names exactly this hotel and level.
    virtual std::optional<LessonMeta> GetFirstLessonMeta(Model::GameData::LevelCond levelCond) const = 0;
    // Starts the lesson without asking its condition.
    virtual void StartLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> ctx) = 0;
    // Ends the running lesson and resets the switches it set; nothing is recorded.
    virtual void StopLesson() = 0;
    // A game-level lesson is registered for this level of the player's current hotel.
    virtual bool AdmHasCustomLevelLesson(int32_t levelNum) const = 0;
    // Builds that lesson for the custom start, runs its admin set-up and starts it;
    // throws "Unknown custom level lesson for level {0}" without one.
    virtual void AdmStartCustomLevelLesson(int32_t levelNum,
                                           std::shared_ptr<const Model::Level::CustomLevelStart> start) = 0;
    virtual TutorAppFlags& tutorAppFlags() const = 0;
};

}  // namespace Core::AppModule::Tutorial
