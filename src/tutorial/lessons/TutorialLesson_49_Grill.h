#pragma once
// Hotel 5, level 7: the tuna basket and the grill. One guest in the last room orders grilled
// tuna; Zev takes the tuna from its basket and grills it.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_49_Grill final : public NewStationLesson {
public:
    explicit TutorialLesson_49_Grill(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
