/*
 * Holds the gift screen's buttons and shows a single balloon once the gift has opened. The first
 * step has neither trigger nor balloon, so the buttons are held before the wait for giftOpened
 * begins.
 */
#include "tutorial/lessons/TutorialLesson_23_01_DoubleIncomeBoosterCollect.h"

#include "common/App.h"
#include "tutorial/lessons/Hotel2BoosterLessonsSetup.h"
#include "tutorial/lessons/LessonBalloons.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using T = TutorialTriggerId;
using H = View::Components::HighlightElemId;
using P = View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar;

}  // namespace

TutorialLesson_23_01_DoubleIncomeBoosterCollect::TutorialLesson_23_01_DoubleIncomeBoosterCollect(
    std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_23_01_DoubleIncomeBoosterCollect, std::move(lctx), false, {}, {}) {
    // 1. The screen's buttons held.
    Step(std::nullopt, nullptr, nullptr, [](Core::App&, const std::any&) { DisableBtns(); }, nullptr);
    // 2. The third gift, once it has opened; the buttons come back with the lesson's end.
    Step(T::giftOpened, nullptr,
         Bubble("Tutor.23.01.01.booster3Bubble.zidudi.text", Avatar::zidudi, P::MiddleLeft, H::giftScreenThirdGift),
         nullptr, nullptr);
}

void TutorialLesson_23_01_DoubleIncomeBoosterCollect::AdmSetup(Core::App& app) {
    // The 6 is the level. The third value is absent where lesson 23, on the same level, passes 1,
    // since here the money booster is still the gift being shown.
    SetUpHotel2BoosterLesson(app, {740, 53, std::nullopt}, 6, 0);
}

}  // namespace Core::AppModule::Tutorial::Lessons
