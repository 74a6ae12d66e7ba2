/*
 * Keeps one tab shown at a time with its button's highlight to match. Init must run first, as it
 * prepares both tabs; afterwards the button clicks and the owning popup switch tabs through the
 * same public Select methods.
 */
#pragma once
// The settings popup's two tabs, General and Profile, and their buttons (the chosen
// one lit).

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Platform

namespace View::Popups::Settings {

class SettingsGeneralTab;
class SettingsProfileTab;

class SettingsPopupTabs : public ::Platform::Component {
public:
    std::vector<::Platform::Ref<::Platform::Text>> generalBtnTexts, profileBtnTexts;
    ::Platform::Ref<Core::Components::Basic::Btn> generalBtn, profileBtn;
    ::Platform::Ref<::Platform::GameObject> generalBtnLit, profileBtnLit;
    ::Platform::Ref<SettingsGeneralTab> generalTab;
    ::Platform::Ref<SettingsProfileTab> profileTab;

    void Init(Core::App& app, bool openProfileTab);
    void SelectGeneralTab();
    void SelectProfileTab();
    // Changes the button labels only; the texts inside the tabs are left to their owner.
    void UpdateTexts();

    static void Register(::Platform::ComponentRegistry& registry);

private:
    void Light(bool profile);
};

}  // namespace View::Popups::Settings
