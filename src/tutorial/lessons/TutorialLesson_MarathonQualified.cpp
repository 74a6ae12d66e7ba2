/*
 * Leads the player from the marathon icon to the main popup and on to the leagues screen. The
 * first step switches the buttons off and refreshes the icon, and the following balloons talk or
 * point. Each pointing step fires its action as it is left, which opens the view that comes next.
 */
#include "tutorial/lessons/TutorialLesson_MarathonQualified.h"

#include "common/App.h"
#include "common/AppRoutines.h"
#include "foundation/texts/TextId.h"
#include "tutorial/lessons/MarathonLessonBalloons.h"
#include "ui/popups/marathon/GameMarathonViews.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using View::Components::HighlightElemId;
using View::Components::TutorialKit::Avatar;
using View::Components::TutorialKit::AvatarPlace;
using A = TutorialActionId;

// The hotel view's marathon icon shows the qualified state before the hand points at it.
void RefreshMarathonIcon(Core::App& app) {
    // Both the routines and the marathon controller may be null; in either case the icon is left
    // as it is and the lesson goes on.
    if (auto* marathon = app.appRoutines ? app.appRoutines->marathonCtl() : nullptr)
        View::Popups::Marathon::UpdateMarathonIconPack(app, *marathon);
}

}  // namespace

TutorialLesson_MarathonQualified::TutorialLesson_MarathonQualified(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_MarathonQualified, std::move(lctx), false, {}, {}) {
    Step(std::nullopt, nullptr, nullptr,
         [](Core::App& app, const std::any&) {
             DisableBtns();
             RefreshMarathonIcon(app);
         },
         nullptr);
    Step(std::nullopt, nullptr,
         MarathonLessonBalloons::Talk(Core::Nls::TextId0("Tutor.MarathonQualified.01"), Avatar::zidudi,
                                      AvatarPlace::MiddleRight),
         nullptr, nullptr);
    // The popup opened here holds the league badge that the next step points at, so these two
    // steps cannot change places.
    Step(std::nullopt, nullptr,
         MarathonLessonBalloons::Point(Core::Nls::TextId0("Tutor.MarathonQualified.02"), AvatarPlace::MiddleRight,
                                       HighlightElemId::uiMarathonIconBtn),
         nullptr, [](Core::App&) { FireActionEvents({A::openMarathonMainPopupWithScrollAnim}); });
    // The 2.0 seconds leave time for the popup's scroll animation, started by the step before,
    // ahead of the hand pointing into it.
    Step(std::nullopt, nullptr,
         MarathonLessonBalloons::Point(Core::Nls::TextId0("Tutor.MarathonQualified.03"), AvatarPlace::UpperRight,
                                       HighlightElemId::marathonLeagueStick),
         nullptr, [](Core::App&) { FireActionEvents({A::openMarathonAboutLeaguesScreen}); }, 2.0f);
}

}  // namespace Core::AppModule::Tutorial::Lessons
