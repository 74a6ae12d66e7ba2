#pragma once
// What the luggage lessons of hotels 6 to 8 share: the one luggage guest of their
// tutorial level, the level start with the hotel's rack unlocked, and a count of the
// level's triggers for the waits a bubble or the free play before them could miss.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"
#include "tutorial/lessons/TriggerTally.h"

namespace Core::AppModule::Tutorial::Lessons {

class LuggageLesson : public TakeoverLesson {
protected:
    using TakeoverLesson::TakeoverLesson;

    // The tutorial level with the one luggage guest and the rack's upgrade unlocked.
    static TutorialLevel LuggageLevel(int32_t hotel, UpgradeId rack, int32_t level);
    // True once the trigger has come n times since the lesson began.
    TriggerPredicate Came(TutorialTriggerId triggerId, int32_t n = 1) const {
        return TriggerTally::AtLeast(tally, triggerId, n);
    }

private:
    std::shared_ptr<TriggerTally> tally = std::make_shared<TriggerTally>();
};

// The rack form (hotels 7 and 8): the player plays from the start and checks the guest
// in; the lesson steps in once the bag is left at the rack, to have the rack tapped.
class LuggageRackLesson : public LuggageLesson {
protected:
    struct RackBubble {
        const char* textKey = nullptr;
        Avatar avatar = Avatar::zidudi;
        AvatarPlace place = AvatarPlace::MiddleCenter;
        // The rest of the level is planned anew once more as the rack is tapped.
        bool replanAtTheRack = false;
    };
    LuggageRackLesson(LessonId lessonId, std::shared_ptr<const LessonStartContext> lctx, int32_t hotel, UpgradeId rack,
                      int32_t level, const RackBubble& bubble);
};

}  // namespace Core::AppModule::Tutorial::Lessons
