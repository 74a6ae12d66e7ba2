#pragma once
// Hotel 5's first level: its three room themes, a check-in, the dirty room the
// guest leaves behind and the garbage Zev throws into the disposal.

#include <memory>

#include "tutorial/lessons/HotelOpeningLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_46_RoomsAndGarbage final : public HotelOpeningLesson {
public:
    explicit TutorialLesson_46_RoomsAndGarbage(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
