#pragma once
// Hotel 7, level 9: the aquarium and the oven. The added guest in the first room
// orders a baked lobster: a lobster from the aquarium, into the oven, out of its
// storage and to the room.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_64_Oven final : public TakeoverLesson {
public:
    explicit TutorialLesson_64_Oven(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
