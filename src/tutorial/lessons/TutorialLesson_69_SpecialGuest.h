#pragma once
// Hotel 8, level 4: the special guest. A side guest walks to the hotel's first order
// place and orders cocktails there; Zev brings the first from the beverage machine,
// and the level's own guests follow.

#include <cstdint>
#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_69_SpecialGuest final : public TakeoverLesson {
public:
    explicit TutorialLesson_69_SpecialGuest(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;

    // The special guest's walk in ticks from the guests' spawn point to the first order
    // place's guest position, at 3 units a second. Fails for a hotel without an order
    // place, and as the distance measure does off the walkable area.
    static int32_t GetSpecialGuestWalkTime(const World::Hotel::Hotels::HotelObj& hotel);
};

}  // namespace Core::AppModule::Tutorial::Lessons
