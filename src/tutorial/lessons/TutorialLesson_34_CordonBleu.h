#pragma once
// Hotel 3, level 15: the cordon bleu. One guest in the last room orders it; Zev takes the
// chicken from the freezer and cooks it in the kitchen.

#include <memory>

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_34_CordonBleu final : public NewStationLesson {
public:
    explicit TutorialLesson_34_CordonBleu(std::shared_ptr<const LessonStartContext> lctx);

    void AdmSetup(Core::App& app) override;
};

}  // namespace Core::AppModule::Tutorial::Lessons
