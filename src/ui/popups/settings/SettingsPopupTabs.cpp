/*
 * Switches the settings popup between its General and Profile contents. Init labels the buttons,
 * subscribes their clicks, initialises both tabs and then selects one, so the first display takes
 * the same path as a later click. Each Select method shows one tab object, hides the other and has
 * Light move the highlight. Any part the template leaves unset is skipped.
 */
#include "ui/popups/settings/SettingsPopupTabs.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/settings/SettingsGeneralTab.h"
#include "ui/popups/settings/SettingsProfileTab.h"

namespace View::Popups::Settings {

void SettingsPopupTabs::Register(::Platform::ComponentRegistry& registry) {
    registry.Add<SettingsPopupTabs>("SettingsPopupTabs")
        .Field("generalBtnTexts", &SettingsPopupTabs::generalBtnTexts)
        .Field("profileBtnTexts", &SettingsPopupTabs::profileBtnTexts)
        .Field("generalBtn", &SettingsPopupTabs::generalBtn)
        .Field("profileBtn", &SettingsPopupTabs::profileBtn)
        .Field("generalBtnLit", &SettingsPopupTabs::generalBtnLit)
        .Field("profileBtnLit", &SettingsPopupTabs::profileBtnLit)
        .Field("generalTab", &SettingsPopupTabs::generalTab)
        .Field("profileTab", &SettingsPopupTabs::profileTab);
}

void SettingsPopupTabs::Init(Core::App& app, bool openProfileTab) {
    UpdateTexts();
    ::Platform::Ref<SettingsPopupTabs> self(this);
    if (auto* button = generalBtn.Get())
        ::Platform::ObjectSubscriptions::Bind(gameObject(), button->onClick.Subscribe([self] {
            if (auto* tabs = self.Get()) tabs->SelectGeneralTab();
        }));
    if (auto* button = profileBtn.Get())
        ::Platform::ObjectSubscriptions::Bind(gameObject(), button->onClick.Subscribe([self] {
            if (auto* tabs = self.Get()) tabs->SelectProfileTab();
        }));
    // Both tabs are initialised before either is selected, because SelectProfileTab calls
    // OnTabActive, which needs the app pointer and the avatar list that the Profile tab's Init
    // sets up.
    if (auto* tab = generalTab.Get()) tab->Init(app);
    if (auto* tab = profileTab.Get()) tab->Init(app);
    if (openProfileTab) SelectProfileTab();
    else SelectGeneralTab();
}

void SettingsPopupTabs::UpdateTexts() {
    // A button can carry several labels, and all of them get the same key.
    for (auto& text : generalBtnTexts)
        if (auto* t = text.Get()) t->key = "SettingsPopup.generalTabBtn";
    for (auto& text : profileBtnTexts)
        if (auto* t = text.Get()) t->key = "SettingsPopup.profileTabBtn";
}

void SettingsPopupTabs::SelectGeneralTab() {
    if (auto* tab = generalTab.Get()) tab->gameObject().SetActive(true);
    if (auto* tab = profileTab.Get()) tab->gameObject().SetActive(false);
    Light(false);
}

void SettingsPopupTabs::SelectProfileTab() {
    if (auto* tab = generalTab.Get()) tab->gameObject().SetActive(false);
    Light(true);
    if (auto* tab = profileTab.Get()) {
        // The object is activated before OnTabActive, which lays out the avatar row and asks
        // whether the avatar pane is active in the hierarchy.
        tab->gameObject().SetActive(true);
        tab->OnTabActive();
    }
}

// One flag drives both highlights in opposite directions, so they cannot both be lit by this call:
// true lights Profile and darkens General.
void SettingsPopupTabs::Light(bool profile) {
    if (auto* lit = generalBtnLit.Get()) lit->SetActive(!profile);
    if (auto* lit = profileBtnLit.Get()) lit->SetActive(profile);
}

}  // namespace View::Popups::Settings
