#pragma once
// A season pass has started on the hotel view: the hand on its icon opens its screen,
// the free road and its first reward (collected by the lesson), then the gold road and
// the golden ticket's button. The cabaret and the halloween season differ only in the
// season's name in two texts, resolved when the lesson is made.

#include <memory>

#include "data/player/happenings/SeasonPassSkin.h"
#include "tutorial/lessons/TutorialLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

class TutorialLesson_SeasonPassStartBase : public TutorialLesson {
protected:
    TutorialLesson_SeasonPassStartBase(std::shared_ptr<const LessonStartContext> lctx,
                                       Model::Happenings::SeasonPassSkin seasonPassSkin, LessonId lessonId);
};

class TutorialLesson_SeasonPassStartCabaret final : public TutorialLesson_SeasonPassStartBase {
public:
    explicit TutorialLesson_SeasonPassStartCabaret(std::shared_ptr<const LessonStartContext> lctx);
};

class TutorialLesson_SeasonPassStartHalloween final : public TutorialLesson_SeasonPassStartBase {
public:
    explicit TutorialLesson_SeasonPassStartHalloween(std::shared_ptr<const LessonStartContext> lctx);
};

}  // namespace Core::AppModule::Tutorial::Lessons
