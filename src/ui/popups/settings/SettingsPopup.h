#pragma once
// The hotel view's settings ("Popups/Settings/SettingsPopup"), its General tab or its
// Profile tab first; the HUD stays in place while it is open.

#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class Text;
}

namespace View::Popups::Settings {

class SettingsPopupTabs;

class SettingsPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/Settings/SettingsPopup"};

    ::Platform::Ref<::Platform::Text> titleTxt;
    ::Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    ::Platform::Ref<SettingsPopupTabs> tabs;

    static SettingsPopup& Create();
    SettingsPopup& Init(Core::App& app, bool openProfileTab);
    // After a language change: the title, the tab buttons and the Profile tab.
    void UpdateTexts();

    static void Register(::Platform::ComponentRegistry& registry);
};

}  // namespace View::Popups::Settings
