#pragma once
// Hotel 5's special guest: planned from the level's start, the guest walks to the
// hotel's first order place instead of checking in and orders smoothies there; the
// first is made at the blender, carried over by Zev, and the level is handed back.

#include <cstdint>
#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_48_SpecialGuest final : public TutorialLesson {
public:
    explicit TutorialLesson_48_SpecialGuest(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;

    // Ticks a guest takes at speed 3 from the hotel's guest spawn point to the guest
    // position of its first order place, along the navigation mesh.
    static int32_t GetSpecialGuestWalkTime(const World::Hotel::Hotels::HotelObj& hotel);
};

}  // namespace Core::AppModule::Tutorial::Lessons
