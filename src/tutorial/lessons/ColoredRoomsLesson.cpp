#include "tutorial/lessons/ColoredRoomsLesson.h"

#include <vector>

#include "common/App.h"
#include "common/Main.h"
#include "level/planning/scenario/GuestPlannedOrder.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/Guests.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using View::Components::TutorialKit::Avatar::zidudi;
using View::Components::TutorialKit::AvatarPlace::MiddleCenter;

}  // namespace

ColoredRoomsLesson::ColoredRoomsLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> lctx,
                                       const Script& script)
    : TakeoverLesson(lessonId, std::move(lctx)) {
    // 1-2. The level starts with an empty tutorial scenario, input and timer off; no
    // upgrade is unlocked and the guests' patience is not held.
    Step(std::nullopt, nullptr, nullptr, nullptr, HoldLevelStart());
    TutorialLevel level;
    level.hotel = script.hotel;
    level.level = 1;
    Step(std::nullopt, nullptr, nullptr, StartTutorialLevel(std::move(level)), nullptr);
    // 3. The three guests, after the briefing.
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr,
         [guests = script.guests](Core::App& app) {
             auto* game = app.main()->game();
             if (!game) return;
             for (const Guest& guest : guests)
                 game->guests.AddTutorialGuest({}, guest.roomColor, guest.spawnTick, std::nullopt);
         },
         0.5f);
    // 4. The level's goal, as the first guest comes in.
    Step(T::guestSpawned, nullptr, Bubble(script.texts[0], zidudi, MiddleCenter, E::uiGameScreenGoalSlider), nullptr,
         nullptr, 2.5f);
    // 5-10. Each guest at the desk, then its room.
    for (int32_t n = 0; n < 3; ++n) {
        const Guest& guest = script.guests[static_cast<size_t>(n)];
        Step(std::nullopt, TriggerTally::AtLeast(tally, T::guestWaitForCheckIn, n + 1),
             Pointing(script.texts[static_cast<size_t>(1 + 2 * n)], zidudi, guest.deskPlace, E::hotelFirstThreeGuestsChekIn),
             nullptr, Fire({A::activateCheckInGuest}), 0.5f);
        Step(std::nullopt, nullptr, Pointing(script.texts[static_cast<size_t>(2 + 2 * n)], zidudi, guest.roomPlace, guest.room),
             nullptr, Fire({guest.checkIn}), n == 0 ? 0.5f : 1.0f);
    }
    // 11-12. The first guest on the way out; the level is planned and handed over.
    const PostAction handBack = Then({ReplaceScenario(), GiveInputBack()});
    Step(std::nullopt, TriggerTally::AtLeast(tally, T::guestMoveToCheckOut, 1),
         Bubble(script.texts[7], zidudi, MiddleCenter), nullptr, script.handBackAfterAPause ? nullptr : handBack, 1.0f);
    if (script.handBackAfterAPause) Step(std::nullopt, nullptr, nullptr, nullptr, handBack, 1.5f);
    AwaitWin();
}

}  // namespace Core::AppModule::Tutorial::Lessons
