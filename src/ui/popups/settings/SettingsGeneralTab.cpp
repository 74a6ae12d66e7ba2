/*
 * Fills and wires the General tab of the settings. Init stores the app, hides what the platform
 * does not offer, binds buttons and toggles, and ends with the avatar and texts. Avatar events
 * lead back to UpdateAvatar, and a language change in the popup leads back to UpdateTexts and on
 * to the tab's own onLangChanged. Subscriptions are bound to a game object, and handlers that need
 * the tab reach it through a Ref that they test first.
 */
#include "ui/popups/settings/SettingsGeneralTab.h"

#include "common/App.h"
#include "common/ServiceSettings.h"
#include "data/player/Player.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/texts/Lang.h"
#include "foundation/texts/NLS.h"
#include "platform/device/Links.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/playerinfo/AvatarCaches.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "services/support/HelpshiftModule.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/buttons/ToggleBtn.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/settings/LanguagePopup.h"
#include "ui/popups/settings/SoundToggles.h"
#include "ui/popups/settings/SupportFeedback.h"
#include "ui/screens/avatar/AvatarImageView.h"
#include "ui/screens/avatar/FacebookBtn.h"

namespace View::Popups::Settings {

namespace Events = Model::GameEvents::Events;

void SettingsGeneralTab::Register(::Platform::ComponentRegistry& registry) {
    registry.Add<SettingsGeneralTab>("SettingsGeneralTab")
        .Field("userIdTxt", &SettingsGeneralTab::userIdTxt)
        .Field("facebookBtn", &SettingsGeneralTab::facebookBtn)
        .Field("feedbackBtn", &SettingsGeneralTab::feedbackBtn)
        .Field("feedbackAttentionIcon", &SettingsGeneralTab::feedbackAttentionIcon)
        .Field("musicToggle", &SettingsGeneralTab::musicToggle)
        .Field("soundsToggle", &SettingsGeneralTab::soundsToggle)
        .Field("notificationsToggle", &SettingsGeneralTab::notificationsToggle)
        .Field("langBtn", &SettingsGeneralTab::langBtn)
        .Field("profileBtn", &SettingsGeneralTab::profileBtn)
        .Field("exitBtn", &SettingsGeneralTab::exitBtn)
        .Field("avatarImg", &SettingsGeneralTab::avatarImg)
        .Field("privacyPolicyBtn", &SettingsGeneralTab::privacyPolicyBtn)
        .Field("termsOfUseBtn", &SettingsGeneralTab::termsOfUseBtn);
}

void SettingsGeneralTab::Init(Core::App& owner) {
    app = &owner;
    ::Platform::GameObject& object = gameObject();
    ::Platform::Ref<SettingsGeneralTab> self(this);
    // Skips buttons missing from the template. It captures the object by reference, which is fine
    // because the helper is used only within Init; the work it passes on is moved into the
    // subscription.
    auto on = [&object](auto* button, auto work) {
        if (button) ::Platform::ObjectSubscriptions::Bind(object, button->onClick.Subscribe(std::move(work)));
    };
    if (auto* button = exitBtn.Get()) button->gameObject().SetActive(Core::Managers::Platform::isAmazon);
    if (Core::Managers::Platform::isAmazon) on(exitBtn.Get(), [] { AppQuit::Quit(); });

    // The host is read at the tap, so a later change of the service settings still counts. The
    // path is kept as a plain pointer, which works because both paths are string literals. They
    // begin with a slash, so the host is joined to them with nothing in between.
    auto document = [](const char* path) {
        return [path] { ::Platform::Device::OpenUrl(Core::ServiceSettings::Current().webSiteHost + path); };
    };
    on(privacyPolicyBtn.Get(), document(privacyPolicyPath));
    on(termsOfUseBtn.Get(), document(termsOfUsePath));

    if (auto* button = feedbackBtn.Get()) button->gameObject().SetActive(Core::Managers::Platform::hasHelpshift);
    // Hidden until the support module reports unread replies; without the module it stays hidden.
    if (auto* icon = feedbackAttentionIcon.Get()) icon->SetActive(false);
    if (Core::Managers::Platform::hasHelpshift) {
        if (app->helpshiftModule)
            ::Platform::ObjectSubscriptions::Bind(object, app->helpshiftModule->hasUpdates.Subscribe([self](bool unread) {
                if (auto* tab = self.Get())
                    if (auto* icon = tab->feedbackAttentionIcon.Get()) icon->SetActive(unread);
            }));
        on(feedbackBtn.Get(), [self] {
            if (auto* tab = self.Get()) tab->SendFeedback();
        });
    }

    const Model::Players::Player* player = app->player();
    // One row for each toggle: the widget, the stored mute flag and the function that applies a
    // change. A new switch needs only another row in the list below.
    struct Switch {
        Core::Components::Basic::ToggleBtn* toggle;
        bool muted;
        void (*apply)(Core::App&, bool);
    };
    for (const Switch& s : {Switch{musicToggle.Get(), player && player->settings.musicMuted, &SetMusicOn},
                            Switch{soundsToggle.Get(), player && player->settings.soundsMuted, &SetSoundsOn},
                            Switch{notificationsToggle.Get(), player && player->settings.notificationsMuted,
                                   &SetNotificationsOn}}) {
        if (!s.toggle) continue;
        // The settings store "muted" while the toggle shows "on", hence the negation: soundsMuted
        // true gives off, and no player gives on. Setting the value before subscribing keeps this
        // first fill from being applied as a change.
        s.toggle->SetValue(!s.muted);
        // The handler captures these copies and not s, because s refers to an entry of a temporary
        // list that is gone once the loop ends.
        Core::App* a = app;
        auto* toggle = s.toggle;
        auto apply = s.apply;
        ::Platform::ObjectSubscriptions::Bind(object, toggle->onChange.Subscribe([a, toggle, apply] {
            apply(*a, toggle->value());
        }));
    }

    on(profileBtn.Get(), [self] {
        if (auto* tab = self.Get()) tab->onProfileBtn.Invoke();
    });
    on(langBtn.Get(), [self] {
        if (auto* tab = self.Get()) tab->OpenLanguagePopup();
    });

    // Must come before the UpdateAvatar call below, which returns at once while there is no view.
    if (auto* image = avatarImg.Get()) avatarView = std::make_shared<View::Components::AvatarImageView>(image);
    // Takes any event type, so the same handler serves all three avatar events; the event's
    // contents are not used, and the avatar is simply loaded again.
    auto reload = [self](const auto&) {
        if (auto* tab = self.Get()) tab->UpdateAvatar();
    };
    using Model::GameEvents::GameEventHandler;
    GameEventHandler::AddTo<Events::FacebookConnectDisconnectEvent>(object, reload);
    GameEventHandler::AddTo<Events::FacebookPictureLoadedEvent>(object, reload);
    GameEventHandler::AddTo<Events::PlayerAvatarChangedEvent>(object, reload);
    UpdateAvatar();

    if (auto* button = facebookBtn.Get()) button->Init(*app);
    // With no player or no id, the label ends after "UserId: ".
    if (auto* text = userIdTxt.Get()) text->SetText("UserId: " + (player && player->userId ? *player->userId : ""));
    UpdateTexts();
}

// Called by Init and again after a language change. The three captions are text keys, but the
// language button carries plain text, so it has to be written anew from the current language.
void SettingsGeneralTab::UpdateTexts() {
    if (auto* button = profileBtn.Get())
        if (auto* label = button->buttonText.Get()) label->key = "SettingsPopup.profileBtn";
    if (auto* button = feedbackBtn.Get())
        if (auto* label = button->buttonText.Get()) label->key = "SettingsPopup.feedbackBtn";
    if (auto* button = exitBtn.Get())
        if (auto* label = button->buttonText.Get()) label->key = "SettingsPopup.exitBtn";
    if (auto* button = langBtn.Get()) button->SetText(std::string(Core::Nls::ToString(Core::Nls::NLS::currentLang())));
}

void SettingsGeneralTab::UpdateAvatar() {
    auto* cache = app ? app->selfAvatarCache() : nullptr;
    // Avatar events can arrive while the cache or the player info is missing; the picture then
    // stays as it is.
    if (!cache || !avatarView || !app->playerInfoManager) return;
    // The load runs on without being awaited, and its cancellation is not reported.
    cache->LoadAvatarTo(avatarView, app->playerInfoManager->GetSelfAvatar()).Forget(::Platform::CancelReport::ignore);
}

void SettingsGeneralTab::OpenLanguagePopup() {
    if (!app) return;
    LanguagePopup& popup = LanguagePopup::Create().Init(*app);
    ::Platform::Ref<SettingsGeneralTab> self(this);
    ::Platform::ObjectSubscriptions::Bind(popup.gameObject(), popup.onLangChanged.Subscribe([self] {
        SettingsGeneralTab* tab = self.Get();
        if (!tab) return;
        // The tab's own captions and the support module are brought up to date before
        // onLangChanged passes the news to the tab's listeners.
        tab->UpdateTexts();
        if (tab->app->helpshiftModule) tab->app->helpshiftModule->UpdateLanguage(Core::Nls::NLS::currentLang());
        tab->onLangChanged.Invoke();
    }));
    // Started only after the subscription above, so no language choice can be missed.
    popup.StartTask();
}

void SettingsGeneralTab::SendFeedback() {
    if (app) SendSupportFeedback(*app);
}

}  // namespace View::Popups::Settings
