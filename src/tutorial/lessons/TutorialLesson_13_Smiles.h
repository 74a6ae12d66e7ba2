#pragma once
// Level 21 under the smiles lesson: one guest checked in and out under guidance shows
// the smiles both bring.

#include <memory>

#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_13_Smiles final : public TutorialLesson {
public:
    explicit TutorialLesson_13_Smiles(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
