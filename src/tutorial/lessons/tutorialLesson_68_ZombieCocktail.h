#pragma once
// Hotel 8, level 3: the beverage machine and the zombie cocktail. One planned guest
// takes the third room and orders the cocktail.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class tutorialLesson_68_ZombieCocktail final : public TakeoverLesson {
public:
    explicit tutorialLesson_68_ZombieCocktail(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
