#pragma once
// Hotel 3, level 7: the kitchen and the raclette. One guest in the last room orders raclette;
// Zev takes the cheese from its storage and melts it in the kitchen.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_32_KitchenAndRaclette final : public NewStationLesson {
public:
    explicit TutorialLesson_32_KitchenAndRaclette(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
