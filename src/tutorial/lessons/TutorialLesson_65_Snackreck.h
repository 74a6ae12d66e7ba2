#pragma once
// Hotel 7, level 12: the snack rack and the arepa. The rack is shown and tapped
// before the guest comes; the added guest in the first room gets an arepa from the
// rack's storage.

#include <memory>

#include "tutorial/lessons/TakeoverLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_65_Snackreck final : public TakeoverLesson {
public:
    explicit TutorialLesson_65_Snackreck(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
