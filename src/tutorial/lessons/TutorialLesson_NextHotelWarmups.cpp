/*
 * Shows a short run of bubbles about the coming hotel, with the buttons switched off first.
 * Neither lesson has a trigger or a highlighted element, so the bubbles simply follow one another
 * in the order they are queued. Both set-ups come from one helper and differ in coins and level
 * alone.
 */
#include "tutorial/lessons/TutorialLesson_NextHotelWarmups.h"

#include "common/App.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using namespace StepKit;
using Model::Players::PlayerItemId;

// Made as a post action, so it belongs in the last action slot of Step; the action before it takes
// a second argument.
TutorialLesson::PostAction ButtonsOff() {
    return [](Core::App&) { TutorialLesson::DisableBtns(); };
}

// The items, the level and the seven numbers must stay in this order, as they fill FirstHotelSetUp
// by position. Everything but the coins and the level is the same for both lessons.
FirstHotelSetUp WarmupSetUp(int32_t coins, int32_t level) {
    return {{{PlayerItemId::coin1, coins},
             {PlayerItemId::gem, 43},
             {PlayerItemId::confetti, 5},
             {PlayerItemId::superBloom, 4},
             {PlayerItemId::speedBooster, 4},
             {PlayerItemId::timeBooster, 4}},
            level,
            {2, 2, 1, 1, 2, 1, 1}};
}

}  // namespace

TutorialLesson_18_NextHotelWarmup::TutorialLesson_18_NextHotelWarmup(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_18_NextHotelWarmup, std::move(lctx), false, {}, {}) {
    // A step without a bubble, there only for its action, so that the buttons are off before the
    // first text appears. No later step switches them on.
    Step(std::nullopt, nullptr, nullptr, nullptr, ButtonsOff());
    Step(std::nullopt, nullptr,
         Bubble("Tutor.18.01.newHotel.bubble.zidudi.text1", Avatar::zidudi, AvatarPlace::LowerLeft), nullptr, nullptr,
         0.5f);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.18.02.newHotel.bubble.zidudi.text2", Avatar::zidudi, AvatarPlace::LowerLeft), nullptr, nullptr);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.18.03.newHotel.bubble.zidudi.text3", Avatar::zidudi, AvatarPlace::LowerLeft), nullptr, nullptr);
    Step(std::nullopt, nullptr, Bubble("Tutor.18.04.newHotel.bubble.zev.text1", Avatar::zev, AvatarPlace::LowerRight),
         nullptr, nullptr);
}

// Coins come first, then the level: 367 coins at level 38. Both are plain integers, so the
// compiler would accept them swapped.
void TutorialLesson_18_NextHotelWarmup::AdmSetup(Core::App& app) { Apply(app, WarmupSetUp(367, 38)); }

TutorialLesson_19_NextHotelWarmup::TutorialLesson_19_NextHotelWarmup(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_19_NextHotelWarmup, std::move(lctx), false, {}, {}) {
    // The same opening as in lesson 18, with the same half second before the first bubble.
    Step(std::nullopt, nullptr, nullptr, nullptr, ButtonsOff());
    Step(std::nullopt, nullptr,
         Bubble("Tutor.19.01.newHotel.bubble.zidudi.text1", Avatar::zidudi, AvatarPlace::LowerLeft), nullptr, nullptr,
         0.5f);
    Step(std::nullopt, nullptr, Bubble("Tutor.19.02.newHotel.bubble.zev.text2", Avatar::zev, AvatarPlace::LowerRight),
         nullptr, nullptr);
}

// One level after lesson 18 and 25 coins richer, 392 against 367.
void TutorialLesson_19_NextHotelWarmup::AdmSetup(Core::App& app) { Apply(app, WarmupSetUp(392, 39)); }

}  // namespace Core::AppModule::Tutorial::Lessons
