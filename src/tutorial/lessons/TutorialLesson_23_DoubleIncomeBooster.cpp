/*
 * Leads the player through the start-level popup to a level started with the money booster on. The
 * buttons are held and the booster registered first, a pause follows, and then two pointing
 * balloons lead to the booster and to the start button. No step waits for a trigger, so the order
 * and the delays alone carry the script. The last step both closes the popup and starts the level.
 */
#include "tutorial/lessons/TutorialLesson_23_DoubleIncomeBooster.h"

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "tutorial/lessons/Hotel2BoosterLessonsSetup.h"
#include "tutorial/lessons/LessonBalloons.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using H = View::Components::HighlightElemId;
using P = View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar;

}  // namespace

TutorialLesson_23_DoubleIncomeBooster::TutorialLesson_23_DoubleIncomeBooster(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_23_DoubleIncomeBooster, std::move(lctx), false, {}, {}) {
    // 1. The popup's buttons held; the money booster is free for this start.
    Step(std::nullopt, nullptr, nullptr,
         [](Core::App& app, const std::any&) {
             DisableBtns();
             // Registered ahead of the balloon on the booster, so that it is in place when
             // activateMoneyBooster fires in step 3.
             app.tutorialModule->tutorAppFlags().AddTutorialBooster(Model::Players::PlayerItemId::moneyBooster);
         },
         nullptr);
    // A bare pause: no trigger, balloon or action, just the delay before the first balloon.
    Step(std::nullopt, nullptr, nullptr, nullptr, nullptr, 1.0f);
    // 3. The money booster switched on.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.23.01.useBooster3Tutor.zidudi.text1", Avatar::zidudi, P::LowerLeft,
                  H::startLevelPopupMoneyBooster),
         nullptr, [](Core::App&) { FireActionEvents({A::activateMoneyBooster}); }, 0.2f);
    // 4. The start: the popup closes and the level starts with the money booster alone.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.23.02.useBooster3Tutor.zidudi.text2", Avatar::zidudi, P::MiddleLeft,
                  H::startLevelPopupStartButton),
         nullptr,
         [](Core::App& app) {
             FireActionEvents({A::closeStartLevelPopup});
             Core::PlayerLevelStart start;
             // The values go by position and the third is the money booster, so reordering the
             // fields of ActiveBoosters would switch on a different one.
             start.boosters = Model::Game::ActiveBoosters{false, false, true};
             // start is moved from here and must not be used afterwards. Forget lets the started
             // call run on its own, as this handler returns nothing to wait on.
             app.main()->StartPlayerLevel(std::move(start)).Forget();
         },
         0.3f);
}

void TutorialLesson_23_DoubleIncomeBooster::AdmSetup(Core::App& app) {
    SetUpHotel2BoosterLesson(app, {740, 55, 1}, 6, 0);
}

}  // namespace Core::AppModule::Tutorial::Lessons
