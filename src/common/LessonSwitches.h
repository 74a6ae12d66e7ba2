#pragma once
// The running lesson's switches as the screens and popups ask them: through the app's
// tutorial module. Without a module no lesson runs, and every switch is off.

namespace Core {
class App;
}

namespace Core::AppModule::Tutorial {

class TutorAppFlags;

const TutorAppFlags& LessonSwitches(const Core::App& app);

}  // namespace Core::AppModule::Tutorial
