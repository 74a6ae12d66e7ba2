/*
 * Runs a chain of overlays and actions in which no step waits for a game trigger: each follows
 * from the one before, by the player's answer or a pause. The start pane is held on level 9 from
 * the first step until OnPostAction releases it, so these two places belong together. The debug
 * setup first applies a fixed player state and then changes the hotels' timers through a command.
 */
#include "tutorial/lessons/TutorialLesson_09_MyHotelsScreen.h"

#include <chrono>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/adm/AdmAnyActionCommand.h"
#include "tutorial/lessons/LessonStepKit.h"
#include "ui/screens/hotelview/StartLevelPane.h"

namespace Core::AppModule::Tutorial::Lessons {

using namespace StepKit;
using View::Components::StartLevelPane;
using Model::Players::PlayerItemId;
using A = TutorialActionId;

// Both trigger lists are empty and the start context is not consulted, so the same eight steps are
// registered whichever event started the lesson.
TutorialLesson_09_MyHotelsScreen::TutorialLesson_09_MyHotelsScreen(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_09_MyHotelsScreen, std::move(lctx), false, {}, {}) {
    // 1. The buttons off; the start pane on level 9.
    Step(
        std::nullopt, nullptr, nullptr, [](Core::App&, const std::any&) { DisableBtns(); },
        [](Core::App&) { StartLevelPane::SetTutorialLevelNum(9, false, true); });
    // 2-4. The screen opened from its button.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.09.01.meta.hotelsScreen.bubble.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         nullptr);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.09.02.meta.hotelsScreen.bubble.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         nullptr);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.09.03.meta.hotelsScreen.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleCenter,
                  HighlightElemId::uiMyHotelsBtn),
         nullptr, Fire({A::openMyHotels}));
    // 5-7. The first hotel's slot, tapped twice.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.09.04.meta.hotelsScreen.bubble.zidudi.text3", Avatar::zidudi, AvatarPlace::UpperRight), nullptr,
         nullptr);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.09.05.meta.hotelsScreen.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleRight,
                  HighlightElemId::myHotelsFirstHotelSlot),
         nullptr, [](Core::App& app) {
             // The sync flag goes on before the first tap is fired, so both taps on the slot
             // happen with it set.
             StepKit::Flags(app).setDisableSync(true);
             FireActionEvents({A::myHotelsClickFirstSlot});
         });
    // The same slot and the same action as in the step before; the one-second pause keeps the
    // second tap apart from the first.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.09.06.meta.hotelsScreen.zidudi.text3", Avatar::zidudi, AvatarPlace::MiddleRight,
                  HighlightElemId::myHotelsFirstHotelSlot),
         nullptr, Fire({A::myHotelsClickFirstSlot}), 1.0f);
    // 8. A half-second's pause.
    Step(std::nullopt, nullptr, nullptr, nullptr, nullptr, 0.5f);
}

// Without this the pane would keep the 9 set in step 1. The chapter animation is requested first,
// while that number is still in place.
void TutorialLesson_09_MyHotelsScreen::OnPostAction(Core::App&) {
    FireActionEvents({A::tryAnimateChapterProgress});
    // Cleared without a refresh: the pane shows the player's level at its next update.
    StartLevelPane::SetTutorialLevelNum(std::nullopt, false, false);
}

void TutorialLesson_09_MyHotelsScreen::AdmSetup(Core::App& app) {
    // Applied before the timers are skipped, so that the skip works on the hotels as this state
    // leaves them.
    Apply(app, {{{PlayerItemId::coin1, 368}, {PlayerItemId::gem, 7}, {PlayerItemId::speedBooster, 3}},
                10,
                {2, 1, 1, 1, 1, 1, 1}});
    // Every hotel's income ready to collect.
    const std::chrono::sys_seconds now{std::chrono::seconds(Core::Utils::ServerTime::GetTimeUnixSeconds())};
    // The time is read once and captured by value, so every hotel is given the same instant.
    Core::Commands::Adm::AdmAnyActionCommand skip([now](Model::Players::Player& player) {
        // Binding by reference matters: a plain auto would call AdmSkipTimer on copies and leave
        // the player's hotels unchanged. With no hotels the loop does nothing.
        for (auto& [id, hotel] : player.progress.hotels.hotels) hotel.AdmSkipTimer(now);
    });
    // The change goes through the command module here, not straight to app.player().
    app.commands->ExecuteOrFail(skip);
}

}  // namespace Core::AppModule::Tutorial::Lessons
