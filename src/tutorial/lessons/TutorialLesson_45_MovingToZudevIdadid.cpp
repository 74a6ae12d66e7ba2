/*
 * Queues a lesson that is played on the my hotels screen and starts no level itself. The
 * constructor only lays down the steps; their callbacks run later, in that order, and drive the
 * screen by firing action events. The first step disables the buttons and the last enables them
 * again, just as the last lifts the cover raised by the step before it, so the sequence has to run
 * to its end. AdmSetup stands apart from the steps and sets the player's progress, coins and
 * upgrades directly.
 */
#include "tutorial/lessons/TutorialLesson_45_MovingToZudevIdadid.h"

#include <initializer_list>
#include <utility>

#include "common/App.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "tutorial/lessons/LessonBalloons.h"
#include "ui/popups/BlackScreens.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using Model::Players::PlayerItemId;
using A = TutorialActionId;
using U = TutorialLesson::UpgradeId;
using H = View::Components::HighlightElemId;
using P = View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar;

}  // namespace

// The two empty lists are the places where the special guest's lesson names its win and lose
// triggers; this lesson passes no level event there.
TutorialLesson_45_MovingToZudevIdadid::TutorialLesson_45_MovingToZudevIdadid(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_45_MovingToZudevIdadid, std::move(lctx), false, {}, {}) {
    // 1. Buttons held; my hotels opened in its tutorial form.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) {
        DisableBtns();
        // Has to be cleared before step 5 asks for the black screen.
        app.tutorialModule->tutorAppFlags().disableFadingBlackScreen = false;
        FireActionEvents({A::openMyHotels});
    });
    // 2. The screen scrolls to its end.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App&) { FireActionEvents({A::myHotelsScrollToEnd1Sec}); },
         1.0f);
    // 3-4. The next region's button, then the new region.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.45.01.hotel4Level80.newRegionTutor.zidudi.text", Avatar::zidudi, P::UpperCenter,
                  H::myHotelsLastMovedSlot),
         nullptr, [](Core::App&) { FireActionEvents({A::myHotelsClickNextRegion}); }, 1.0f);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.45.02.hotel4Level80.newRegionBubble.zidudi.text", Avatar::zidudi, P::UpperCenter), nullptr,
         nullptr, 0.5f);
    // 5. The region's first hotel, opened behind the fading black screen.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.45.03.hotel4Level80.newRegionBubble.zev.text", Avatar::zev, P::LowerRight,
                  H::myHotelsFirstHotelSlot),
         nullptr,
         [](Core::App&) {
             FireActionEvents({A::myHotelsClickFirstSlot});
             View::Popups::FadingBlackScreen::Show();
         },
         0.5f);
    // 6. The cover lifted and the buttons back.
    Step(std::nullopt, nullptr, nullptr, nullptr,
         [](Core::App&) {
             // Pairs with Show in step 5 and DisableBtns in step 1. No other step of this lesson
             // undoes either, so a step inserted before this one runs covered and with the buttons
             // held.
             View::Popups::FadingBlackScreen::Hide();
             EnableBtns();
         },
         1.0f);
}

void TutorialLesson_45_MovingToZudevIdadid::AdmSetup(Core::App& app) {
    SetHotelProgress(app, 5, 1);
    SetItemAmount(app, PlayerItemId::coin2, 500);
    // The 1 or 0 in the table is not stored as it stands: StepKit::TableTier turns it, together
    // with its upgrade, into the tier that is set.
    for (const auto& [upgrade, tier] : std::initializer_list<std::pair<U, int32_t>>{
             {U::riGarbageRecycling, 1}, {U::riRoomBlue, 1}, {U::riRoomPink, 1}, {U::riRoomGreen, 1},
             {U::riReception, 1}, {U::riSmoothie, 1}, {U::riGrilledTuna, 1}, {U::riBlender, 0}, {U::riGrill, 0},
             {U::riSouvenirRack, 0}, {U::riIngredientsDrinks, 0}, {U::riCoconutSmoothie, 0},
             {U::riWatermelonSmoothie, 0}})
        SetHotelUpgrade(app, 5, upgrade, StepKit::TableTier(upgrade, tier), 0);
}

}  // namespace Core::AppModule::Tutorial::Lessons
