#pragma once
// Hotel 7, level 4: the luggage rack, in the rack form: the player checks the luggage
// guest in, and once the bag is left at the rack Zev asks for a tap on it.

#include <memory>

#include "tutorial/lessons/LuggageLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_62_Luggage final : public LuggageRackLesson {
public:
    explicit TutorialLesson_62_Luggage(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
