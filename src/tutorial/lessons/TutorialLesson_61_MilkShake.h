#pragma once
// Hotel 7, level 3: the milkshake maker and the batido. The level starts without
// planned guests; after the opening bubble one guest comes for a batido and is put
// into the first room.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_61_MilkShake final : public TakeoverLesson {
public:
    explicit TutorialLesson_61_MilkShake(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
