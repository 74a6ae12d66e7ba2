/*
 * Gathers the entry points of the settings popups: registering their component kinds, supplying
 * the in-level pause popup, and building the settings popup for a caller. Both openers chain
 * Create, Init and task, and hand the task back without queueing it.
 */
#include "ui/popups/settings/SettingsPopups.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/settings/GameSettingsPopup.h"
#include "ui/popups/settings/HelpshiftInfoPopup.h"
#include "ui/popups/settings/LanguageIcon.h"
#include "ui/popups/settings/LanguagePopup.h"
#include "ui/popups/settings/SettingsGeneralTab.h"
#include "ui/popups/settings/SettingsPopup.h"
#include "ui/popups/settings/SettingsPopupTabs.h"
#include "ui/popups/settings/SettingsProfileTab.h"
#include "ui/screens/level/LevelScreenPopups.h"

namespace View::Popups::Settings {

void RegisterSettingsPopups(::Platform::ComponentRegistry& registry) {
    LanguageIcon::Register(registry);
    SettingsGeneralTab::Register(registry);
    SettingsProfileTab::Register(registry);
    SettingsPopupTabs::Register(registry);
    SettingsPopup::Register(registry);
    LanguagePopup::Register(registry);
    GameSettingsPopup::Register(registry);
    HelpshiftInfoPopup::Register(registry);
}

void InstallPausePopup() {
    // The in-level screen holds only this function, so it needs no knowledge of GameSettingsPopup,
    // and each call makes a new popup.
    View::Screen::LevelScreenPopups::Get().gameSettings = [](Core::Main& main, bool canExit) {
        return GameSettingsPopup::Create().Init(main, canExit).task();
    };
}

Core::UI::UITaskPtr OpenSettingsPopup(Core::App& app, bool openProfileTab) {
    return SettingsPopup::Create().Init(app, openProfileTab).task();
}

}  // namespace View::Popups::Settings
