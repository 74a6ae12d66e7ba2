#pragma once
// Hotel 3, level 13: mulled wine with fruits. One guest in the last room orders it; Zev takes
// the wine from the pot and finishes it at the fruits. The wine ingredients come unshown.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_33_Fruits final : public NewStationLesson {
public:
    explicit TutorialLesson_33_Fruits(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
