#pragma once
// A marathon has started on the hotel view: four balloons on qualifying, then the hand
// on the marathon icon, which opens the qualification popup; the lesson ends when that
// popup closes. The likes and the smiles marathon differ only in three texts.

#include <memory>

#include "data/player/happenings/HappeningMeta.h"
#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_MarathonStartBase : public TutorialLesson {
protected:
    TutorialLesson_MarathonStartBase(std::shared_ptr<const LessonStartContext> lctx, Model::Happenings::MarathonTarget target,
                                     LessonId lessonId);
};

class TutorialLesson_MarathonStartLikes final : public TutorialLesson_MarathonStartBase {
public:
    explicit TutorialLesson_MarathonStartLikes(std::shared_ptr<const LessonStartContext> lctx);
};

class TutorialLesson_MarathonStartSmiles final : public TutorialLesson_MarathonStartBase {
public:
    explicit TutorialLesson_MarathonStartSmiles(std::shared_ptr<const LessonStartContext> lctx);
};

}  // namespace Core::AppModule::Tutorial::Lessons
