#include "admin/tabs/AdmPopupsTab.h"

#include "common/App.h"
#include "common/Main.h"
#include "common/PopupOpener.h"
#include "platform/gui/Gui.h"
#include "ui/framework/tasks/UITaskManager.h"

namespace View::Adm {
namespace {

using Platform::Gui;

}  // namespace

void AdmPopupsTab::OnGuiTab() {
    auto* opener = app.popupOpener.get();
    if (!opener) {
        Gui::Text("No popup opener.");
        return;
    }
    using Open = Core::AppModule::PopupOpener::Task (Core::AppModule::PopupOpener::*)();
    const std::pair<const char*, Open> popups[] = {
        {"Upgrades", &Core::AppModule::PopupOpener::OpenUpgradePopup},
        {"Achievement book", &Core::AppModule::PopupOpener::OpenAchievementBookPopup},
        {"Rate us", &Core::AppModule::PopupOpener::OpenRateUsPopup},
    };
    for (const auto& [title, open] : popups) {
        if (Gui::Button(title, 200)) {
            hideAdm();
            (opener->*open)();
            return;
        }
    }
    if (Gui::Button("My hotels", 200)) {
        hideAdm();
        opener->OpenMyHotelsScreen(false);
        return;
    }
    if (Gui::Button("Wardrobe", 200)) {
        hideAdm();
        opener->OpenWardrobeScreen(std::nullopt);
        return;
    }
}

}  // namespace View::Adm
