#pragma once
// Hotel 6, level 6: the oven and the kitchen. The oven bakes meatballs, and the two
// kitchen tables make them tomato or creamy meatballs: one guest in the first room is
// served tomato meatballs, then a second guest in the second room creamy ones.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_57_KitchenFood final : public TakeoverLesson {
public:
    explicit TutorialLesson_57_KitchenFood(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
