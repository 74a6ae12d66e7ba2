#pragma once
// The colour-room lessons of hotels 6 to 8 share one script: the level starts empty,
// three guests come one after another, each asking for another kind of room, and for
// each in turn the player taps the guest at the desk and the highlighted room of its
// kind. After a word on the first guest leaving, the rest of the level is planned and
// handed over. The waits for the guests count the level's triggers, so a guest who
// reaches the desk while a bubble is up is not lost.

#include <array>
#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"
#include "tutorial/lessons/TriggerTally.h"

namespace Core::AppModule::Tutorial::Lessons {

class ColoredRoomsLesson : public TakeoverLesson {
public:
    struct Guest {
        int32_t roomColor = 0;  // the index of the hotel's check-in room kind
        int32_t spawnTick = 0;
        TutorialActionId checkIn = TutorialActionId::activateCheckInToFirstRoom;  // the room it is checked into
        HighlightElemId room = HighlightElemId::none;                             // that room's highlight
        AvatarPlace deskPlace = AvatarPlace::MiddleCenter;  // the bubble on the guest at the desk
        AvatarPlace roomPlace = AvatarPlace::MiddleLeft;    // the bubble on its room
    };
    struct Script {
        int32_t hotel = 0;
        // The text keys of the eight bubbles, in order.
        std::array<const char*, 8> texts{};
        std::array<Guest, 3> guests{};
        // The hand-back 1.5 s after the last bubble; otherwise as it closes.
        bool handBackAfterAPause = false;
    };

protected:
    ColoredRoomsLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> lctx, const Script& script);

private:
    std::shared_ptr<TriggerTally> tally = std::make_shared<TriggerTally>();
};

}  // namespace Core::AppModule::Tutorial::Lessons
