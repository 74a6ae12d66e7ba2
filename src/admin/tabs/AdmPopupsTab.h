#pragma once
// The admin panel's "Popups" tab: the game's popups and screens opened on demand with
// fixed test data, each closing the panel so that it is seen.

#include <functional>

#include "admin/AdmPopup.h"
#include "admin/AdmTab.h"
#include "ui/framework/tasks/UITask.h"

namespace Core {
class App;
}

namespace View::Adm {

class AdmPopupsTab final : public AdmTab {
public:
    AdmPopupsTab(Core::App& app, std::function<void()> hideAdm, AdmPopup::HideMainScreenWhile hideMainScreenWhile)
        : app(app), hideAdm(std::move(hideAdm)), hideMainScreenWhile(std::move(hideMainScreenWhile)) {}

    std::string GetName() const override { return "Popups"; }
    void OnGuiTab() override;

private:
    // Starts the popup's task at once, not queued, and closes the panel.
    void StartPopup(const Core::UI::UITaskPtr& uiTask);
    // The popups the game's opener makes; true when one was opened.
    bool GuiOpenerPopups();
    void GuiOtherPopups();
    bool GuiAchievementPopups();
    // Replays the delivery of the current hotel's upgrades; true when one started.
    bool GuiHotelVisualUpgrade();
    bool GuiMarathonScreens();
    // Whether the game itself would show the rate-us popup now.
    bool RateUsCanShow();

    Core::App& app;
    std::function<void()> hideAdm;
    AdmPopup::HideMainScreenWhile hideMainScreenWhile;
    static inline bool hotelVisualUpgradeOpened = false;
};

}  // namespace View::Adm
