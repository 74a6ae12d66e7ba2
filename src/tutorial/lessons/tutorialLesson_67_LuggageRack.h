#pragma once
// Hotel 8, level 2: the luggage rack, in the rack form: the player checks the luggage
// guest in, and once the bag is left at the rack Zidudi asks for a tap on it; the rest
// of the level is planned anew once more as the rack is tapped.

#include <memory>

#include "tutorial/lessons/LuggageLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class tutorialLesson_67_LuggageRack final : public LuggageRackLesson {
public:
    explicit tutorialLesson_67_LuggageRack(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
