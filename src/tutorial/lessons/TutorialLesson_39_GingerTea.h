#pragma once
// Hotel 4, level 5: the tea maker and the ginger tea. One guest in the last room orders it;
// Zev takes the ginger from its source and brews it in the tea maker.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_39_GingerTea final : public NewStationLesson {
public:
    explicit TutorialLesson_39_GingerTea(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
