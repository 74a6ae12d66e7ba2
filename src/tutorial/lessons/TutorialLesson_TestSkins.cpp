/*
 * Reuses the item lesson's StartLoopLevel for a single-step lesson and hangs the skins pane on its
 * callback; unlike the item lesson, it adds no guest and leaves the level timer alone.
 */
#include "tutorial/lessons/TutorialLesson_TestSkins.h"

#include "tutorial/lessons/TutorialLesson_TestItems.h"
#include "ui/screens/adm/AdmSkinsTestPane.h"

namespace Core::AppModule::Tutorial::Lessons {

TutorialLesson_TestSkins::TutorialLesson_TestSkins(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_TestSkins, std::move(lctx), true, {}, {}) {
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) {
        // The pane is made as the level is about to start.
        Core::App* paneApp = &app;
        // The lesson passes its own id, so the level is started for this lesson and not for the
        // item one whose helper it borrows.
        TutorialLesson_TestItems::StartLoopLevel(app, LessonId::tutorialLesson_TestSkins, [paneApp] {
            View::Adm::AdmSkinsTestPane::CreateForLevel(*paneApp);
        });
    });
}

}  // namespace Core::AppModule::Tutorial::Lessons
