/*
 * Turns a tap on one language button into a signal that carries the parsed language. Awake binds
 * the button, and the owner of the icon subscribes to onClick and sets the mark through SetChosen.
 */
#include "ui/popups/settings/LanguageIcon.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "ui/framework/buttons/Btn.h"

namespace View::Popups::Settings {

void LanguageIcon::Register(Platform::ComponentRegistry& registry) {
    registry.Add<LanguageIcon>("LanguageIcon")
        .Field("selfBtn", &LanguageIcon::selfBtn)
        .Field("chosenIcon", &LanguageIcon::chosenIcon)
        .Field("lang", &LanguageIcon::langCode);
}

void LanguageIcon::Awake() {
    auto* button = selfBtn.Get();
    if (!button) return;
    Platform::Ref<LanguageIcon> self(this);
    Platform::ObjectSubscriptions::Bind(gameObject(), button->onClick.Subscribe([self] {
        if (auto* icon = self.Get())
            if (auto lang = icon->lang()) icon->onClick.Invoke(*lang);
    }));
}

void LanguageIcon::SetChosen(bool chosen) {
    if (auto* mark = chosenIcon.Get()) mark->SetActive(chosen);
}

}  // namespace View::Popups::Settings
