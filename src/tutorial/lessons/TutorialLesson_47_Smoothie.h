#pragma once
// Hotel 5, level 3: the blender. One guest in the last room orders a smoothie; the player
// taps the blender once it has mixed and carries the smoothie to the room.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_47_Smoothie final : public NewStationLesson {
public:
    explicit TutorialLesson_47_Smoothie(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
