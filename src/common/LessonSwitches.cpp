/*
 * Reads the switches from the app's tutorial module, or from one shared default-built set when
 * there is none.
 */
#include "common/LessonSwitches.h"

#include "common/App.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"

namespace Core::AppModule::Tutorial {

const TutorAppFlags& LessonSwitches(const Core::App& app) {
    // Static, so the returned reference stays valid after the call.
    static const TutorAppFlags allOff;
    return app.tutorialModule ? app.tutorialModule->tutorAppFlags() : allOff;
}

}  // namespace Core::AppModule::Tutorial
