/*
 * Builds the settings popup and joins its parts. Create makes the instance, Init wires the closing
 * clicks and the tabs and then fills in the texts, and UpdateTexts runs again each time the
 * General tab reports a language change. The callbacks hold a Ref to the popup and resolve it when
 * they run, so an event that comes after the popup is gone does nothing.
 */
#include "ui/popups/settings/SettingsPopup.h"

#include <memory>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tasks/UIOptions.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/settings/SettingsGeneralTab.h"
#include "ui/popups/settings/SettingsPopupTabs.h"
#include "ui/popups/settings/SettingsProfileTab.h"

namespace View::Popups::Settings {

void SettingsPopup::Register(::Platform::ComponentRegistry& registry) {
    registry.Add<SettingsPopup>("SettingsPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &SettingsPopup::titleTxt)
        .Field("closeBtn", &SettingsPopup::closeBtn)
        .Field("tabs", &SettingsPopup::tabs);
}

SettingsPopup& SettingsPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<SettingsPopup>();
}

SettingsPopup& SettingsPopup::Init(Core::App& app, bool openProfileTab) {
    auto options = std::make_shared<Core::UI::UIOptions>();
    options->hideUIGroup = false;
    SetUIOptions(options);
    ::Platform::Ref<SettingsPopup> self(this);
    auto close = [self] {
        // The close button and the dark veil share this callback, so a second click while the
        // popup is already finishing must not close it again.
        if (auto* popup = self.Get(); popup && !popup->IsFinishingOrFinished()) popup->HideAndClose();
    };
    if (auto* button = closeBtn.Get()) ::Platform::ObjectSubscriptions::Bind(gameObject(), button->onClick.Subscribe(close));
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) ::Platform::ObjectSubscriptions::Bind(gameObject(), veil->onClick.Subscribe(close));
    if (SettingsPopupTabs* t = tabs.Get()) {
        // The tabs get their own Init before the popup subscribes to the General tab's events, so
        // a tab is already chosen when the handlers below are attached.
        t->Init(app, openProfileTab);
        if (auto* general = t->generalTab.Get()) {
            ::Platform::ObjectSubscriptions::Bind(gameObject(), general->onLangChanged.Subscribe([self] {
                if (auto* popup = self.Get()) popup->UpdateTexts();
            }));
            ::Platform::ObjectSubscriptions::Bind(gameObject(), general->onProfileBtn.Subscribe([self] {
                if (auto* popup = self.Get())
                    if (auto* t2 = popup->tabs.Get()) t2->SelectProfileTab();
            }));
        }
    }
    UpdateTexts();
    Initialized();
    return *this;
}

void SettingsPopup::UpdateTexts() {
    if (auto* text = titleTxt.Get()) text->key = "SettingsPopup.title";
    if (SettingsPopupTabs* t = tabs.Get()) {
        t->UpdateTexts();
        // The tabs component renames only its two buttons, so the Profile tab's texts have to be
        // refreshed separately here.
        if (auto* profile = t->profileTab.Get()) profile->UpdateTexts();
    }
}

}  // namespace View::Popups::Settings
