/*
 * Keeps the registered lessons in order and at most one running lesson, recorded as an id and its
 * start context. An offered trigger is checked against the lessons' conditions and the first match
 * is run; a request by id skips the conditions. Both ways go through Run, which marks the module
 * busy before calling the lesson. The busy state ends with FinishLesson, called by the lesson, or
 * with StopLesson, which also turns the shared switches off.
 */
#include "common/LessonsTutorialModule.h"

#include <utility>

#include "common/TutorAppFlags.h"

namespace Core::AppModule::Tutorial {

// A null flags pointer is replaced by a fresh set, because tutorAppFlags and ResetSwitches
// dereference it unchecked.
LessonsTutorialModule::LessonsTutorialModule(std::shared_ptr<TutorAppFlags> tutorFlags, Environment env)
    : flags(tutorFlags ? std::move(tutorFlags) : std::make_shared<TutorAppFlags>()), environment(std::move(env)) {}

void LessonsTutorialModule::Register(LessonMeta meta, LessonRun run) {
    lessons.push_back(Lesson{std::move(meta), std::move(run)});
}

// True only at hotel 1, level 1, with a lesson registered and automatic starts on.
bool LessonsTutorialModule::isFirstRun() const {
    if (!enabled() || !autoStart || !environment.currentLevel) return false;
    return environment.currentLevel() == Model::GameData::LevelCond{1, 1};
}

bool LessonsTutorialModule::useCinematicCamera() const {
    return isFirstRun() || (environment.cinematicCameraForNextLevel && environment.cinematicCameraForNextLevel());
}

// Empty also while a lesson runs that StartLesson began with a null context.
std::optional<LessonStartTriggerEvent> LessonsTutorialModule::currentLessonStartTrigger() const {
    if (!running || !runningContext) return std::nullopt;
    return runningContext->startTriggerEvent;
}

// Fields left unset do not restrict anything; the set ones must all hold.
bool LessonsTutorialModule::Holds(const LessonCondition& condition, LessonStartTriggerEvent trigger) const {
    if (condition.lessonStartEvent && *condition.lessonStartEvent != trigger) return false;
    // The level is asked for only when the condition names a hotel or a level.
    if (condition.hotelId || condition.level) {
        const Model::GameData::LevelCond current =
            environment.currentLevel ? environment.currentLevel() : Model::GameData::LevelCond{};
        if (condition.hotelId && *condition.hotelId != current.hotelId) return false;
        if (condition.level && *condition.level != current.levelId) return false;
    }
    if (condition.lastCompletedLessonId) {
        const LessonId last = environment.lastCompletedLesson ? environment.lastCompletedLesson() : LessonId::none;
        if (last != *condition.lastCompletedLessonId) return false;
    }
    return !condition.customCondition || condition.customCondition();
}

// Earlier registration wins when several conditions hold. The result is the busy state afterwards,
// so a lesson that finishes inside its own start yields false.
bool LessonsTutorialModule::TryStartTutorial(LessonStartTriggerEvent trigger,
                                             std::shared_ptr<const LessonStartContext> ctx) {
    if (!enabled() || isBusy() || !autoStart) return false;
    for (const Lesson& lesson : lessons) {
        if (!lesson.meta.condition || !Holds(*lesson.meta.condition, trigger)) continue;
        Run(lesson, ctx ? std::move(ctx) : std::make_shared<const LessonStartContext>(trigger));
        break;
    }
    return isBusy();
}

// Ignores the busy state and the automatic start setting. The first lesson with this id decides;
// one without a condition is not available.
bool LessonsTutorialModule::IsLessonAvailable(LessonId lessonId, LessonStartTriggerEvent trigger) const {
    if (!enabled()) return false;
    for (const Lesson& lesson : lessons)
        if (lesson.meta.lessonId == lessonId) return lesson.meta.condition && Holds(*lesson.meta.condition, trigger);
    return false;
}

std::optional<LessonMeta> LessonsTutorialModule::GetFirstLessonMeta(Model::GameData::LevelCond levelCond) const {
    for (const Lesson& lesson : lessons)
        if (lesson.meta.condition && lesson.meta.condition->NamesLevel(levelCond)) return lesson.meta;
    return std::nullopt;
}

void LessonsTutorialModule::StartLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> ctx) {
    for (const Lesson& lesson : lessons)
        if (lesson.meta.lessonId == lessonId) {
            // Stopping comes first: its switch reset would otherwise wipe what the new lesson
            // sets.
            if (isBusy()) StopLesson();
            Run(lesson, std::move(ctx));
            return;
        }
}

void LessonsTutorialModule::Run(const Lesson& lesson, std::shared_ptr<const LessonStartContext> ctx) {
    // Set before the lesson is called, so that a FinishLesson from inside it clears the state. Set
    // afterwards, a lesson already over would stay marked as running.
    running = lesson.meta.lessonId;
    runningContext = ctx;
    // Copies: a lesson may end (or register another) while it starts.
    const LessonRun run = lesson.run;
    if (!run) return;
    // The local pointer keeps the context alive even if the lesson finishes and runningContext is
    // dropped meanwhile.
    if (ctx) run(*ctx);
    else run(LessonStartContext(LessonStartTriggerEvent::none));
}

// Leaves the switches as the lesson set them; only StopLesson resets them.
void LessonsTutorialModule::FinishLesson() {
    running.reset();
    runningContext.reset();
}

void LessonsTutorialModule::StopLesson() {
    // When idle, the switches are left untouched too.
    if (!isBusy()) return;
    FinishLesson();
    ResetSwitches();
}

// Writes into the shared flags object, so its other holders see the change. A switch not listed
// here survives a stop.
void LessonsTutorialModule::ResetSwitches() {
    TutorAppFlags& f = *flags;
    f.hideAdsButtons = false;
    f.disableUpgradePopupAutoOpening = false;
    f.disableAdvReelPopupAutoOpening = false;
    f.disableDailyBonusPopupAutoOpening = false;
    f.disableLevelStart = false;
    f.disableExitAfterWin = false;
    f.disableTokensFlip = false;
    f.disableFadingBlackScreen = false;
    f.introducingUpgradesAnimationRunning = false;
    f.disableUpgradeRecommendation = false;
    f.hideUpgradesPopupAfterDelivery = false;
    f.freeSecondChanceAvailable = false;
    f.tutorialBoosters.clear();
    f.disableGameInput = false;
    f.disableUiBtnInput = false;
}

}  // namespace Core::AppModule::Tutorial
