/*
 * Runs one three-step script for four booster gifts. Each constructor only picks its lesson id and
 * text key and hands itself to GiftBoosterScript, which queues the steps on it. AdmSetup is
 * separate from the steps: it applies a player state of items, level and seven further numbers
 * that fits the moment of the gift.
 */
#include "tutorial/lessons/TutorialLesson_GiftBoosters.h"

#include "common/App.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using namespace StepKit;
using Model::Players::PlayerItemId;
using T = TutorialTriggerId;

// The steps must keep this order. The buttons go off in the first step's action and come back on
// when the second step is left, so they are on again by the time the last step waits for
// giftCollected. A change here reaches all four lessons.
void GiftBoosterScript(TutorialLesson& lesson, const char* message) {
    // 1. The buttons off while the gift opens.
    lesson.Step(std::nullopt, nullptr, nullptr, [](Core::App&, const std::any&) { TutorialLesson::DisableBtns(); },
                nullptr);
    // 2. The booster on the second card.
    lesson.Step(T::giftOpened, nullptr,
                Bubble(message, Avatar::zidudi, AvatarPlace::MiddleLeft, {HighlightElemId::giftScreenSecondGift}),
                nullptr, [](Core::App&) { TutorialLesson::EnableBtns(); });
    // 3. The gift collected ends the lesson.
    lesson.Step(T::giftCollected, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

TutorialLesson_06_01_SpeedBoosterCollect::TutorialLesson_06_01_SpeedBoosterCollect(
    std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_06_01_SpeedBoosterCollect, std::move(lctx), false, {}, {}) {
    // The key's number, 05.05, differs from the lesson's, 06_01; the text is found by the key, so
    // the two need not agree.
    GiftBoosterScript(*this, "Tutor.05.05.booster1Bubble.zidudi.text");
}

void TutorialLesson_06_01_SpeedBoosterCollect::AdmSetup(Core::App& app) {
    // No speed booster in stock, since this gift brings it. The use lesson,
    // TutorialLesson_06_SpeedBooster, sets the same level 7 and coins but holds 3 of them.
    Apply(app, {{{PlayerItemId::coin1, 138}, {PlayerItemId::gem, 4}}, 7, {2, 1, 1, 1, 1, 0, 1}});
}

TutorialLesson_10_01_ConfettiCollect::TutorialLesson_10_01_ConfettiCollect(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_10_01_ConfettiCollect, std::move(lctx), false, {}, {}) {
    GiftBoosterScript(*this, "Tutor.10.01.01.rocketBubble.zidudi.text1");
}

void TutorialLesson_10_01_ConfettiCollect::AdmSetup(Core::App& app) {
    // Speed boosters are already owned at level 10, while confetti, the gift's content, is left
    // out.
    Apply(app, {{{PlayerItemId::coin1, 618}, {PlayerItemId::gem, 7}, {PlayerItemId::speedBooster, 3}},
                10,
                {2, 1, 1, 1, 1, 1, 1}});
}

TutorialLesson_14_01_SuperBloomCollect::TutorialLesson_14_01_SuperBloomCollect(
    std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_14_01_SuperBloomCollect, std::move(lctx), false, {}, {}) {
    GiftBoosterScript(*this, "Tutor.14.01.01.genieBubble.zidudi.text1");
}

void TutorialLesson_14_01_SuperBloomCollect::AdmSetup(Core::App& app) {
    // The stock grows with the lessons: confetti and speed boosters are held by level 24, and only
    // the super bloom of this gift and the later time booster are absent.
    Apply(app, {{{PlayerItemId::coin1, 610}, {PlayerItemId::gem, 23}, {PlayerItemId::confetti, 4},
                 {PlayerItemId::speedBooster, 3}},
                24,
                {2, 2, 1, 1, 1, 1, 1}});
}

TutorialLesson_16_TimeBoosterReward::TutorialLesson_16_TimeBoosterReward(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_16_TimeBoosterReward, std::move(lctx), false, {}, {}) {
    GiftBoosterScript(*this, "Tutor.16.01.booster2.bubble.zidudi.text");
}

void TutorialLesson_16_TimeBoosterReward::AdmSetup(Core::App& app) {
    // Every booster but the time booster is in stock. TutorialLesson_17_SpeedBooster continues
    // from the same level 28 and 102 coins with 3 time boosters added.
    Apply(app, {{{PlayerItemId::coin1, 102}, {PlayerItemId::gem, 28}, {PlayerItemId::confetti, 4},
                 {PlayerItemId::superBloom, 3}, {PlayerItemId::speedBooster, 3}},
                28,
                {2, 2, 1, 1, 2, 1, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
