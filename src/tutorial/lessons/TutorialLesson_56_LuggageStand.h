#pragma once
// Hotel 6, level 4: the luggage rack. A guest with a bag is checked into the first
// room; as the guest waits there for the bag, Zev fetches it from the rack and brings
// it up, and the level is handed over.

#include <memory>

#include "tutorial/lessons/LuggageLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_56_LuggageStand final : public LuggageLesson {
public:
    explicit TutorialLesson_56_LuggageStand(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
