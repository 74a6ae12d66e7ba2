/*
 * Points out one restriction on the start-level popup in each of three lessons. A lesson is a
 * single bubble beside the highlighted restriction, with no trigger, no action and no change to
 * the buttons. The constructors give RestrictionScript their text and element, and AdmSetup puts
 * the player at the level that the text key names.
 */
#include "tutorial/lessons/TutorialLesson_StartPopupRestrictions.h"

#include "common/App.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using namespace StepKit;
using Model::Players::PlayerItemId;

// The message and the highlighted element are passed separately, so a caller must pair them
// itself.
void RestrictionScript(TutorialLesson& lesson, const char* message, HighlightElemId restriction) {
    lesson.Step(std::nullopt, nullptr, StepKit::Bubble(message, Avatar::zidudi, AvatarPlace::LowerRight, {restriction}), nullptr,
                nullptr);
}

}  // namespace

TutorialLesson_11_NoBanish::TutorialLesson_11_NoBanish(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_11_NoBanish, std::move(lctx), false, {}, {}) {
    RestrictionScript(*this, "Tutor.11.01.levelStartPopup.level13.noBanishedBubble.zidudi.text",
                      HighlightElemId::startLevelPopupNoBanish);
}

// Level 13 is also the level in the text key, "level13". If the lesson moves to another level,
// this number has to move with it.
void TutorialLesson_11_NoBanish::AdmSetup(Core::App& app) {
    Apply(app, {{{PlayerItemId::coin1, 634}, {PlayerItemId::gem, 14}, {PlayerItemId::confetti, 3},
                 {PlayerItemId::speedBooster, 3}},
                13,
                {2, 1, 1, 1, 1, 1, 1}});
}

TutorialLesson_12_NoTrash::TutorialLesson_12_NoTrash(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_12_NoTrash, std::move(lctx), false, {}, {}) {
    // Differs from the no-banish lesson only in its id, text and element, and its key names level
    // 16.
    RestrictionScript(*this, "Tutor.12.01.levelStartPopup.level16.noTrashBubble.zidudi.text",
                      HighlightElemId::startLevelPopupNoTrash);
}

void TutorialLesson_12_NoTrash::AdmSetup(Core::App& app) {
    // Level 16 again, as in the key, with one confetti more than at level 13.
    Apply(app, {{{PlayerItemId::coin1, 701}, {PlayerItemId::gem, 19}, {PlayerItemId::confetti, 4},
                 {PlayerItemId::speedBooster, 3}},
                16,
                {2, 1, 1, 1, 1, 1, 1}});
}

TutorialLesson_15_NoExpire::TutorialLesson_15_NoExpire(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_15_NoExpire, std::move(lctx), false, {}, {}) {
    // The key names level 27, the level that the set-up below applies.
    RestrictionScript(*this, "Tutor.15.01.levelStartPopup.level27.noExpireBubble.zidudi.text1",
                      HighlightElemId::startLevelPopupNoExpire);
}

void TutorialLesson_15_NoExpire::AdmSetup(Core::App& app) {
    // Super blooms are in stock by now, but no time boosters: those arrive with the gift lesson
    // one level later, at 28.
    Apply(app, {{{PlayerItemId::coin1, 32}, {PlayerItemId::gem, 28}, {PlayerItemId::confetti, 4},
                 {PlayerItemId::superBloom, 3}, {PlayerItemId::speedBooster, 3}},
                27,
                {2, 2, 1, 1, 2, 1, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
