#include "shell/main/HudHooksInstaller.h"

#include "common/App.h"
#include "common/Main.h"
#include "common/PopupOpener.h"
#include "shell/AdmModule.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/hotels/MyHotelsScreen.h"
#include "ui/screens/hotelview/HudHooks.h"

namespace Core::AppLifetime {

void InstallHudHooks(Core::App& app) {
    Core::App* held = &app;
    View::Screen::HudHooks hooks;
    hooks.openUpgradePopup = [held] {
        if (held->popupOpener) held->popupOpener->OpenUpgradePopup();
    };
    hooks.openMyHotelsScreen = [held](bool isTutorial) {
        if (auto* main = held->main()) View::Screen::MyHotels::MyHotelsScreen::Open(*main, isTutorial);
    };
    hooks.openAchievementBookPopup = [held] {
        if (held->popupOpener) held->popupOpener->OpenAchievementBookPopup();
    };
    hooks.openBankPopup = [held] {
        if (!held->popupOpener) return false;
        return held->popupOpener->MaybeBankPopup(
            "HotelViewScreen",
            [held](Core::AppModule::PopupOpener::Task task) {
                if (auto* main = held->main()) main->taskManager().Enqueue(std::move(task));
            },
            true);
    };
    hooks.isAdm = [held] { return held->adm && held->adm->isAdm(); };
    // No lesson runs: the game has no tutorial module yet.
    hooks.isLessonRunning = [] { return false; };
    hooks.isTutorialFreeBooster = [](Model::Players::PlayerItemId) { return false; };
    hooks.isAchievementBookLessonPending = [] { return false; };
    View::Screen::HudHooks::Install(std::move(hooks));
}

}  // namespace Core::AppLifetime
