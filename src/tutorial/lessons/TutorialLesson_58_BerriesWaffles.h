#pragma once
// Hotel 6, level 12: waffles. The planned guest takes the second room and orders a
// coffee with waffles: a coffee from the machine, then the waffles table.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_58_BerriesWaffles final : public TakeoverLesson {
public:
    explicit TutorialLesson_58_BerriesWaffles(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
