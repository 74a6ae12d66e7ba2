#pragma once
// What a live feature's lesson meets before it starts: for the marathon's lessons a
// marathon of the panel's own kind (a fake one, played against the fake group offline)
// running since an hour, in qualification for the start lessons, qualified for the
// qualified lesson. The lesson is then started by the marathon's own routine step.

#include "common/TutorialIds.h"

namespace Core {
class App;
}

namespace Dev {

// Before the hotel view comes up: a player well into the first hotel, past its lessons,
// for a live feature's lesson (nothing for the others).
void PutPlayerWhereLiveLessonsStart(Core::App& app, Core::AppModule::Tutorial::LessonId lessonId);

// True when the lesson needs a live event and one was put in place.
bool PutLiveEventsWhereTheLessonStarts(Core::App& app, Core::AppModule::Tutorial::LessonId lessonId);

}  // namespace Dev
