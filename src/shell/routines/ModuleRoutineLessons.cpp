/*
 * Translates the routine chain's questions into calls on the tutorial module and keeps no lesson
 * state of its own, so each answer reflects the module at that moment. The module must not be
 * null, as it is used unchecked; the progress repair may be null and is then skipped.
 */
#include "shell/routines/ModuleRoutineLessons.h"

#include "common/TutorialFix890.h"
#include "foundation/core/EnumNames.h"
#include "tutorial/LessonsMeta.h"
#include "tutorial/TutorialModuleImpl.h"

namespace Core::AppModule::Routines {

using Tutorial::LessonId;
using Tutorial::LessonStartTriggerEvent;

ModuleRoutineLessons::ModuleRoutineLessons(std::shared_ptr<Tutorial::TutorialModuleImpl> m,
                                           std::shared_ptr<Tutorial::TutorialFix890> f)
    : module(std::move(m)), fix890(std::move(f)) {}

bool ModuleRoutineLessons::isBusy() const { return module->isBusy(); }

bool ModuleRoutineLessons::autoStartEnabled() const { return module->autoStartEnabled(); }

bool ModuleRoutineLessons::TryStart(Trigger trigger) {
    return module->TryStartTutorial(trigger == Trigger::preMetaOpened ? LessonStartTriggerEvent::preMetaOpened
                                                                      : LessonStartTriggerEvent::metaOpened,
                                    nullptr);
}

// The tests run from cheap to specific: no lesson, an expected lesson, then the special case of
// level 1. There a lesson triggered by the level start is accepted too; the same lesson at level 2
// is reported by name unless it is in the expected set.
std::optional<std::string> ModuleRoutineLessons::UnexpectedRunningLesson(int32_t hotelLevel) const {
    if (!module->isBusy()) return std::nullopt;
    const LessonId running = module->currentLessonId();
    if (Tutorial::LessonsMeta::appRoutinesExpectedLessons().contains(running)) return std::nullopt;
    if (hotelLevel == 1 && module->currentLessonStartTrigger() == LessonStartTriggerEvent::levelStart) return std::nullopt;
    return std::string(Core::Utils::EnumName(running));
}

Platform::Task<void> ModuleRoutineLessons::MaybeFixMissedUpgradesAndUserId() {
    if (!fix890) return Platform::CompletedTask();
    return fix890->MaybeFixMissedUpgradesAndUserId();
}

bool ModuleRoutineLessons::FirstLessonHoldsLevelStart(Model::GameData::LevelCond levelCond) const {
    auto meta = module->GetFirstLessonMeta(levelCond);
    // A lesson whose script the game does not carry holds nothing.
    if (!meta || !module->lessons().CanCreate(meta->lessonId) || !meta->condition) return false;
    // A first lesson waiting for metaOpened gives true and holds the level. One waiting for
    // levelStart gives false, because holding the level would keep its own trigger from coming.
    return meta->condition->lessonStartEvent != LessonStartTriggerEvent::levelStart;
}

void ModuleRoutineLessons::OnNextHotelUnlocked() {
    module->TryStartTutorial(LessonStartTriggerEvent::unlockNextHotel, nullptr);
}

}  // namespace Core::AppModule::Routines
