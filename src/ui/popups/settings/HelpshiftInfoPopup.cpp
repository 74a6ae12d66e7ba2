/*
 * Shows a short notice whose main button leads to the support conversation. Init sets the options
 * and text keys and binds the buttons, then calls Initialized. Both ways out pass the same
 * finishing check and end in HideAndClose; OpenConversation first subscribes to the end of the
 * popup's task, so the conversation opens only after that.
 */
#include "ui/popups/settings/HelpshiftInfoPopup.h"

#include <memory>

#include "common/App.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "services/support/HelpshiftModule.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/tasks/UIOptions.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups::Settings {

void HelpshiftInfoPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<HelpshiftInfoPopup>("HelpshiftInfoPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleText", &HelpshiftInfoPopup::titleText)
        .Field("descriptionText", &HelpshiftInfoPopup::descriptionText)
        .Field("continueBtn", &HelpshiftInfoPopup::continueBtn)
        .Field("closeBtn", &HelpshiftInfoPopup::closeBtn);
}

HelpshiftInfoPopup& HelpshiftInfoPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<HelpshiftInfoPopup>();
}

HelpshiftInfoPopup& HelpshiftInfoPopup::Init(Core::App& owner) {
    app = &owner;
    auto options = std::make_shared<Core::UI::UIOptions>();
    // Keeps the HUD on screen under the popup; the options are handed over before Initialized.
    options->hideUIGroup = false;
    SetUIOptions(std::move(options));
    if (auto* text = titleText.Get()) text->key = "Universal.info";
    if (auto* text = descriptionText.Get()) text->key = "HelpshiftPopup.description";
    Platform::Ref<HelpshiftInfoPopup> self(this);
    // Skips a button that the template leaves out, so callers can pass the result of Get without a
    // check.
    const auto bind = [this](Core::Components::Basic::Btn* button, auto work) {
        if (button) Platform::ObjectSubscriptions::Bind(gameObject(), button->onClick.Subscribe(std::move(work)));
    };
    if (auto* button = continueBtn.Get()) {
        if (auto* label = button->buttonText.Get()) label->key = "Universal.continue";
        bind(button, [self] {
            if (auto* popup = self.Get()) popup->OpenConversation();
        });
    }
    const auto close = [self] {
        if (auto* popup = self.Get()) popup->Close();
    };
    bind(closeBtn.Get(), close);
    if (auto* w = wrapper.Get()) bind(w->blackVeil.Get(), close);
    Initialized();
    return *this;
}

void HelpshiftInfoPopup::OpenConversation() {
    if (IsFinishingOrFinished()) return;
    // Copied out because the handler runs once the task has finished and must not reach through
    // the popup. The support module is looked up at that moment, not now, and without one the
    // popup simply closes.
    Core::App* owner = app;
    Core::UI::SubscribeOnce(task()->onFinish(), [owner] {
        if (owner && owner->helpshiftModule) owner->helpshiftModule->ShowConversation();
    });
    HideAndClose();
}

void HelpshiftInfoPopup::Close() {
    if (IsFinishingOrFinished()) return;
    HideAndClose();
}

}  // namespace View::Popups::Settings
