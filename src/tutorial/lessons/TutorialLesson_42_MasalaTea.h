#pragma once
// Hotel 4, level 13: the masala tea. One guest in the last room orders it; Zev takes the
// spices from their source and brews them in the tea maker.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_42_MasalaTea final : public NewStationLesson {
public:
    explicit TutorialLesson_42_MasalaTea(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
