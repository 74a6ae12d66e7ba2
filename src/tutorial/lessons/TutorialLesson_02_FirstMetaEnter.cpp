/*
 * Leads the player through the hotel view between the first two levels, from the upgrades popup to
 * the start-level button. The first step freezes the view, then each pointing step takes a tap and
 * fires the action event that carries it out. The number on the start pane is driven by hand
 * meanwhile, going 1, then 2, then back to the player's own. When the lesson is over, OnPostAction
 * raises the level start that sets off the next lesson.
 */
#include "tutorial/lessons/TutorialLesson_02_FirstMetaEnter.h"

#include <vector>

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/texts/TextId.h"
#include "scene/camera/HotelCamera.h"
#include "scene/hotels/HotelObj.h"
#include "tutorial/lessons/LessonStepKit.h"
#include "ui/screens/hotelview/StartLevelPane.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using View::Components::HighlightElemId;
using View::Components::StartLevelPane;
using View::Components::TutorialKit::Avatar;
using View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::ExitRule;
using View::Components::TutorialKit::TutorialOverlayOptions;
using Model::Players::PlayerItemId;
using A = TutorialActionId;
using T = TutorialTriggerId;

// A pointing step: Zidudi, the hand on the element, closed by a tap on it.
TutorialLesson::Overlay Pointing(Core::Nls::TextId0 message, AvatarPlace place, HighlightElemId element) {
    return std::make_shared<const TutorialOverlayOptions>(message, std::vector<HighlightElemId>{element}, Avatar::zidudi,
                                                          place, ExitRule::tapOnElement, std::nullopt, true);
}

TutorAppFlags& Flags(Core::App& app) { return app.tutorialModule->tutorAppFlags(); }

// Does nothing when there is no main object, hotel or camera, so a step may call it without
// checking that the hotel view is up.
void SetCameraInteractive(Core::App& app, bool interactive) {
    auto* hotel = app.main() ? app.main()->hotel() : nullptr;
    // The camera is fetched through its handle on each call and not kept, as the hotel may have
    // been replaced between two steps.
    if (auto* camera = hotel ? hotel->cam.Get() : nullptr) camera->SetInteractive(interactive);
}

TutorialLesson::PostAction Fire(A action) {
    return [action](Core::App&) { TutorialLesson::FireActionEvents({action}); };
}

}  // namespace

// Both trigger lists are empty because no level is played here: there is no win or loss to watch
// for, and the lesson ends with its last step.
TutorialLesson_02_FirstMetaEnter::TutorialLesson_02_FirstMetaEnter(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_02_FirstMetaEnter, std::move(lctx), false, {}, {}) {
    // 1. The hotel view held still: buttons, recommendations, sync and camera.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) {
        // Matched by EnableBtns in the last step. In between, the popup is opened, used and closed
        // by the fired actions, not by the buttons' own handling.
        DisableBtns();
        // Pins the pane to level 1, although that level is already won, so that step 5 can count
        // from 1 to 2 in front of the player.
        StartLevelPane::SetTutorialLevelNum(1, false, true);
        Flags(app).disableUpgradeRecommendation = true;
        Flags(app).setDisableSync(true);
        SetCameraInteractive(app, false);
    });
    // 2. The upgrades button.
    Step(std::nullopt, nullptr,
         Pointing(Core::Nls::TextId0("Tutor.02.01.meta.upgradesPopupTutor.zidudi.text1"), AvatarPlace::LowerCenter,
                  HighlightElemId::uiUpgradesBtn),
         nullptr, Fire(A::openHotelUpgrades));
    // 3. The cleaner's next tier bought in the popup.
    Step(T::upgradesPopupOpened, nullptr,
         Pointing(Core::Nls::TextId0("Tutor.02.02.meta.upgradesPopupOpen.Tutor.02.02.zidudi.text"), AvatarPlace::LowerLeft,
                  HighlightElemId::upgradesBuyButton),
         nullptr, Fire(A::buyCleanerUpgrade));
    // 4. The popup closed.
    Step(std::nullopt, nullptr,
         Pointing(Core::Nls::TextId0("Tutor.02.03.meta.upgradesPopupClose.Tutor.02.03.zidudi.text"),
                  AvatarPlace::UpperCenter, HighlightElemId::upgradesCloseButton),
         nullptr, Fire(A::closeUpgradePopup), 1.0f);
    // 5. The start pane counts on to level 2.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App&) { StartLevelPane::SetTutorialLevelNum(2, true, true); },
         1.0f);
    // 6. The start-level button; the pane shows the player's own level again.
    Step(std::nullopt, nullptr,
         Pointing(Core::Nls::TextId0("Tutor.02.04.meta.upgradesPopup.soap.zidudi.text"), AvatarPlace::MiddleCenter,
                  HighlightElemId::uiStartLevelButton),
         nullptr,
         [](Core::App&) {
             // Runs after the tap on the start button, so the buttons come back only when nothing
             // is left to point at.
             EnableBtns();
             // An empty number drops the pinned 2, and the pane follows the player's real progress
             // from here on.
             StartLevelPane::SetTutorialLevelNum(std::nullopt, false, true);
         },
         1.0f);
}

// Starts no level itself. The event raises the next lesson, which blocks the ordinary start and
// then starts level 2 with its own guest plan; without it the tap on the start button would lead
// nowhere.
void TutorialLesson_02_FirstMetaEnter::OnPostAction(Core::App&) {
    Model::GameEvents::Events::TutorialStartTriggerEvent::Fire(LessonStartTriggerEvent::levelStart, nullptr);
}

// Same list as the first lesson's setup, but with 124 coin1 and level 2, the state after a won
// first level.
void TutorialLesson_02_FirstMetaEnter::AdmSetup(Core::App& app) {
    StepKit::Apply(app, {{{PlayerItemId::coin1, 124}, {PlayerItemId::gem, 1}},
                2,
                {1, 1, 1, 0, 1, 0, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
