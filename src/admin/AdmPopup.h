#pragma once
// The developer's admin panel: a full-screen task of the UI queue drawn with the
// immediate-mode GUI, with "[x]", a toolbar of seven tabs and a scroll area for the
// selected one. The selected tab is kept in "AdmPopupState.json" when the panel is
// closed through its refresh actions.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "admin/AdmPopupState.h"
#include "admin/AdmTab.h"
#include "platform/reactive/Subscription.h"
#include "ui/framework/tasks/UITask.h"

namespace Core {
class App;
class Main;
}  // namespace Core

namespace View::Adm {

class AdmPopup final : public Core::UI::UITask {
public:
    // Runs a piece of work with the main screen out of the way; the work calls its
    // completion action when it is over.
    using HideMainScreenWhile = std::function<void(std::function<void(std::function<void()>)>)>;
    static constexpr float leftSpace = 10;

    AdmPopup(Core::App& app, Core::Main& main, HideMainScreenWhile hideMainScreenWhile);
    ~AdmPopup() override;

    // The panel that is open, or none.
    static AdmPopup* current();

    // Opens on "Start level" whatever the file says.
    void SwitchToStartLevelTab();
    // Fires UpdateFromAdmPopupEvent: the hotel view refreshes, and with runRoutines
    // runs the routine chain.
    void UpdateMainScreen(bool runRoutines);
    void UpdateMainScreenAndHide();
    void UpdateMainScreenAndHideSilent();
    // Closes the panel; nothing when it is already closed. Keeps the state file.
    void HideAndClose();

    void StartTask() override;
    std::string Describe() const override { return "AdmPopup"; }

    int selectedTab() const { return st.tabIdx; }
    const std::vector<std::string>& tabNames() const { return names; }

private:
    void OnGui();
    void SaveState();

    Core::App& app;
    Core::Main& main;
    std::vector<std::unique_ptr<AdmTab>> tabs;
    std::vector<std::string> names;
    AdmPopupState st;
    Platform::Subscription pass;
    // A running panel lives until it closes, whoever started it.
    std::shared_ptr<AdmPopup> whileRunning;
};

}  // namespace View::Adm
