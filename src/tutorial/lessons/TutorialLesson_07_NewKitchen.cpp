/*
 * Construction only registers the steps; their lambdas run later, as triggers arrive and the
 * player answers the overlays. One flag taken from the start context picks the route: after a won
 * level the steps also steer the level number on the start pane, otherwise they move the camera
 * themselves. Steps hand state to one another through the tutorial flags, the button lock, the
 * camera's interactivity and the pane's number, so moving or dropping a step can leave one of
 * these set for those that follow.
 */
#include "tutorial/lessons/TutorialLesson_07_NewKitchen.h"

#include "common/App.h"
#include "tutorial/lessons/LessonStepKit.h"
#include "ui/screens/hotelview/StartLevelPane.h"

namespace Core::AppModule::Tutorial::Lessons {

using namespace StepKit;
using View::Components::StartLevelPane;
using Model::Players::PlayerItemId;
using A = TutorialActionId;
using T = TutorialTriggerId;

TutorialLesson_07_NewKitchen::TutorialLesson_07_NewKitchen(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_07_NewKitchen, std::move(lctx), false, {},
                     {T::playerLoseLevel, T::admFinishLevel}) {
    // The base class has already taken lctx by move, so the context is read through lessonContext.
    // Any start trigger other than levelWin gives false; the lesson then has eight steps instead
    // of nine, and the step numbers below count the longer route.
    const bool startedFromLevel8 = lessonContext->startTriggerEvent == LessonStartTriggerEvent::levelWin;
    // 1. No leaving the level for the hotel view after the win.
    Step(
        std::nullopt, nullptr, nullptr, [](Core::App& app, const std::any&) { Flags(app).disableExitAfterWin = true; },
        nullptr);
    // 2-3. The kitchen's place, with the hotel view's HUD away from the floor it is on.
    Step(startedFromLevel8 ? std::optional(T::levelWinPopupClosed) : std::nullopt, nullptr,
         Bubble("Tutor.07.01.kitchen.bubble.zev.text1", Avatar::zev, AvatarPlace::MiddleLeft,
                {HighlightElemId::hotelKitchenPlace}),
         [startedFromLevel8](Core::App& app, const std::any&) {
             // The route flag is captured by value because this lambda runs after the
             // constructor's locals are gone. The buttons locked here are released in step 6, once
             // the speed-up has been requested.
             DisableBtns();
             Flags(app).hideHotelViewHud.SetValueAndForceNotify(true);
             if (startedFromLevel8) StartLevelPane::SetTutorialLevelNum(8, false, true);
             else CameraToGameMode(app);
         },
         [](Core::App& app) { Flags(app).hideUpgradesPopupAfterDelivery = true; }, 1.0f);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.07.02.kitchen.bubble.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleRight,
                {HighlightElemId::hotelKitchenPlace}),
         nullptr, [](Core::App& app) {
             // The HUD returns only after the camera action has been fired, and before step 4
             // points at uiUpgradesBtn.
             FireActionEvents({A::setCamHotelView});
             Flags(app).hideHotelViewHud.SetValueAndForceNotify(false);
         });
    // 4-6. The sandwich maker bought in the popup and delivered at once.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.07.03.meta.upgradesPopup.zev.text1", Avatar::zev, AvatarPlace::LowerCenter,
                  HighlightElemId::uiUpgradesBtn),
         nullptr, Fire({A::openHotelUpgrades, A::upgradesSelectSandwichMaker}));
    // The step before only asks for the popup, so pointing at its buy button has to wait until the
    // popup reports itself open.
    Step(T::upgradesPopupOpened, nullptr,
         Pointing("Tutor.07.04.upgradesPopup.kitchenBuy.zidudi.text", Avatar::zidudi, AvatarPlace::MiddleLeft,
                  HighlightElemId::upgradesBuyButton),
         nullptr, [](Core::App& app) {
             // The sync flag is set ahead of the purchase, so that both the purchase and the
             // speed-up after it are fired with it on.
             Flags(app).setDisableSync(true);
             FireActionEvents({A::upgradesPurchaseUpgrade});
         });
    Step(std::nullopt, nullptr,
         Pointing("Tutor.07.05.upgradesPopup.kitchen.SpeedUp.zidudi.text", Avatar::zidudi, AvatarPlace::MiddleLeft,
                  HighlightElemId::upgradesSpeedUpButton),
         nullptr, [](Core::App&) {
             FireActionEvents({A::upgradesPurchaseDeliverySpeedup});
             EnableBtns();
         });
    // 7-8. Its arrival on the scene; from level 8 the pane moves on to level 9.
    Step(T::upgradeApplyAnimationEnd, nullptr, nullptr, nullptr, [](Core::App& app) {
        // Step 6 released the buttons, so they are locked again here; the camera is held as well,
        // until step 9 gives it back.
        DisableBtns();
        SetCameraInteractive(app, false);
    });
    // Registered only on the route where step 2 put the pane on 8; there the number goes 8, then
    // 9, and is cleared in step 9.
    if (startedFromLevel8)
        Step(T::upgradePopupEndQueue, nullptr, nullptr, nullptr,
             [](Core::App&) { StartLevelPane::SetTutorialLevelNum(9, true, true); }, 0.01f);
    // 9. The start-level popup.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.07.07.kitchen.zev.text", Avatar::zev, AvatarPlace::UpperRight, HighlightElemId::uiStartLevelButton),
         nullptr,
         [](Core::App& app) {
             // With nullopt the pane drops its fixed number, and the last argument makes it
             // refresh at once.
             FireActionEvents({A::openStartLevelPopup});
             SetCameraInteractive(app, true);
             StartLevelPane::SetTutorialLevelNum(std::nullopt, false, true);
         },
         2.0f);
}

void TutorialLesson_07_NewKitchen::AdmSetup(Core::App& app) {
    // These values match the setup of TutorialLesson_08_Sandwiches except for the sixth number of
    // the list, 0 here and 1 there.
    Apply(app, {{{PlayerItemId::coin1, 338}, {PlayerItemId::gem, 7}, {PlayerItemId::speedBooster, 3}},
                9,
                {2, 1, 1, 1, 1, 0, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
