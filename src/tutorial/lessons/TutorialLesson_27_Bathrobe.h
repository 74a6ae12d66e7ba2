#pragma once
// Hotel 2, level 21: the bathrobe cupboard. One guest in the first room asks for a
// bathrobe; the player takes one from the cupboard to the room.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_27_Bathrobe final : public NewStationLesson {
public:
    explicit TutorialLesson_27_Bathrobe(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
