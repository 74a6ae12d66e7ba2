/*
 * Lets the player pick the game's language and previews it in the texts. Init subscribes to every
 * language icon below the popup and shows the stored language. A tap goes to SelectLang, which
 * switches the texts, stores the language if it is new and closes. OnClose puts the stored
 * language back before closing.
 */
#include "ui/popups/settings/LanguagePopup.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "foundation/texts/NLS.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/SettingsCommands.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/settings/LanguageIcon.h"

namespace View::Popups::Settings {

using Core::Nls::Lang;
using Core::Nls::NLS;

void LanguagePopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<LanguagePopup>("LanguagePopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("closeBtn", &LanguagePopup::closeBtn)
        .Field("titleText", &LanguagePopup::titleText);
}

LanguagePopup& LanguagePopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<LanguagePopup>();
}

LanguagePopup& LanguagePopup::Init(Core::App& owner) {
    app = &owner;
    Platform::Ref<LanguagePopup> self(this);
    if (auto* button = closeBtn.Get())
        Platform::ObjectSubscriptions::Bind(gameObject(), button->onClick.Subscribe([self] {
            if (auto* popup = self.Get()) popup->RunGuarded([popup] { popup->OnClose(); });
        }));
    for (LanguageIcon* icon : gameObject().GetComponentsInChildren<LanguageIcon>(true))
        Platform::ObjectSubscriptions::Bind(gameObject(), icon->onClick.Subscribe([self](Lang lang) {
            if (auto* popup = self.Get()) popup->RunGuarded([popup, lang] { popup->SelectLang(lang); });
        }));
    UpdateLangPopup(StoredLang());
    Initialized();
    return *this;
}

Lang LanguagePopup::StoredLang() const {
    const Model::Players::Player* player = app ? app->player() : nullptr;
    // Without a player the language of the texts stands in for the stored one. SelectLang has
    // switched the texts before it compares, so the two then match and no command is run.
    return player ? player->settings.lang : NLS::currentLang();
}

void LanguagePopup::UpdateLangPopup(Lang lang) {
    shown = lang;
    // An icon whose code is not a language gives an empty optional, which equals no language, so
    // it is never marked.
    for (LanguageIcon* icon : gameObject().GetComponentsInChildren<LanguageIcon>(true)) icon->SetChosen(icon->lang() == lang);
    NLS::SetLang(lang);
    if (auto* text = titleText.Get()) text->key = "Universal.language";
}

void LanguagePopup::SelectLang(Lang lang) {
    if (IsFinishingOrFinished()) return;
    UpdateLangPopup(lang);
    // With en stored, a tap on ru runs the command and raises both signals, while a tap on en only
    // closes. The command comes first so that listeners who read the player's settings find the
    // new language there.
    if (lang != StoredLang()) {
        Core::Commands::Main::SetLangCommand store(lang);
        app->commands->ExecuteOrFail(store);
        onLangChanged.Invoke();
        Model::GameEvents::GameEvents<Model::GameEvents::Events::LangChangedEvent>::Fire({});
    }
    HideAndClose();
}

void LanguagePopup::OnClose() {
    if (IsFinishingOrFinished()) return;
    NLS::SetLang(StoredLang());
    HideAndClose();
}

}  // namespace View::Popups::Settings
