#include "admin/tabs/AdmTutorialTab.h"

#include "common/App.h"
#include "common/TutorialModule.h"
#include "platform/gui/Gui.h"

namespace View::Adm {
namespace {

using Platform::Gui;

}  // namespace

void AdmTutorialTab::OnGuiTab() {
    auto* tutorial = app.tutorialModule.get();
    if (!tutorial) {
        Gui::Text("No tutorial module.");
        return;
    }
    bool autoStart = tutorial->autoStartEnabled();
    if (Gui::Checkbox("Tutorial auto start", autoStart)) tutorial->setAutoStartEnabled(autoStart);
    Gui::Text(std::string("Tutorial enabled: ") + (tutorial->enabled() ? "True" : "False"));
    Gui::Text(std::string("Lesson running: ") + (tutorial->isBusy() ? "True" : "False"));
    if (tutorial->isBusy() && Gui::Button("Stop lesson", 150)) tutorial->StopLesson();
}

}  // namespace View::Adm
