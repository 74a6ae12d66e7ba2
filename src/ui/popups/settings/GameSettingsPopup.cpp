/*
 * Builds and wires the pause popup of a level. Create makes it from its template, and Init fills
 * in the title, binds the buttons and toggles and calls Initialized last. Closing and exit both
 * end in HideAndClose and do nothing while the popup is already finishing. Exit also leaves behind
 * a one-time subscription that asks the leave-level question later. The toggles pass their values
 * straight to SetMusicOn and SetSoundsOn.
 */
#include "ui/popups/settings/GameSettingsPopup.h"

#include "common/App.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "foundation/texts/TextId.h"
#include "level/runtime/game/Game.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/buttons/ToggleBtn.h"
#include "ui/framework/tasks/UITask.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/settings/SoundToggles.h"

namespace View::Popups::Settings {

void GameSettingsPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<GameSettingsPopup>("GameSettingsPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("titleTxt", &GameSettingsPopup::titleTxt)
        .Field("closeBtn", &GameSettingsPopup::closeBtn)
        .Field("continueBtn", &GameSettingsPopup::continueBtn)
        .Field("exitBtn", &GameSettingsPopup::exitBtn)
        .Field("musicToggle", &GameSettingsPopup::musicToggle)
        .Field("soundsToggle", &GameSettingsPopup::soundsToggle);
}

GameSettingsPopup& GameSettingsPopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<GameSettingsPopup>();
}

GameSettingsPopup& GameSettingsPopup::Init(Core::Main& owner, bool canExit) {
    main = &owner;
    Core::App& app = main->app();
    // Null when no level is running. The title's number then comes from the player's shortcuts,
    // and is 0 when those are missing too.
    const Model::Game::Game* game = main->game();
    // Without a running level (a preview), the level the player is on.
    const int32_t level = game ? game->levelNum : app.shortcuts ? app.shortcuts->playerHotel().level : 0;
    if (auto* text = titleTxt.Get()) text->SetText(Core::Nls::TextId::Universal_level.GetText(std::to_string(level)));
    if (auto* button = continueBtn.Get()) button->SetText(Core::Nls::TextId::Universal_continue.GetText());
    if (auto* button = exitBtn.Get()) {
        button->SetText(Core::Nls::TextId::Universal_exit.GetText());
        // Set both ways, so the template's own state does not matter. The tap handler below
        // depends on the same flag.
        button->gameObject().SetActive(canExit);
    }
    // The handlers hold this Ref and test it at each call instead of capturing this, so a tap that
    // arrives after the popup has gone does nothing.
    Platform::Ref<GameSettingsPopup> self(this);
    // The level's taps go through the pause as soon as it starts to go, not once it has gone.
    auto close = [self] {
        auto* popup = self.Get();
        // A second tap, or one on the veil after the cross, ends here while the popup is still
        // hiding.
        if (!popup || popup->IsFinishingOrFinished()) return;
        if (auto* group = popup->canvasGroup.Get()) group->blocksRaycasts = false;
        popup->HideAndClose();
    };
    Platform::GameObject& object = gameObject();
    if (auto* button = closeBtn.Get()) Platform::ObjectSubscriptions::Bind(object, button->onClick.Subscribe(close));
    if (auto* button = continueBtn.Get()) Platform::ObjectSubscriptions::Bind(object, button->onClick.Subscribe(close));
    if (auto* w = wrapper.Get())
        if (auto* veil = w->blackVeil.Get()) Platform::ObjectSubscriptions::Bind(object, veil->onClick.Subscribe(close));
    if (auto* button = exitBtn.Get(); button && canExit)
        Platform::ObjectSubscriptions::Bind(object, button->onClick.Subscribe([self] {
            if (auto* popup = self.Get()) popup->Exit();
        }));

    const Model::Players::Player* player = app.player();
    Core::App* a = &app;
    if (auto* toggle = musicToggle.Get()) {
        // No player counts as not muted, so the toggle shows on; with musicMuted true it shows
        // off. The value is set before the subscription, so filling it in cannot reach SetMusicOn.
        // The handler keeps plain pointers to the app and the toggle, so both must live as long as
        // the subscription.
        toggle->SetValue(!(player && player->settings.musicMuted));
        Platform::ObjectSubscriptions::Bind(object, toggle->onChange.Subscribe([a, toggle] { SetMusicOn(*a, toggle->value()); }));
    }
    if (auto* toggle = soundsToggle.Get()) {
        toggle->SetValue(!(player && player->settings.soundsMuted));
        Platform::ObjectSubscriptions::Bind(object,
                                            toggle->onChange.Subscribe([a, toggle] { SetSoundsOn(*a, toggle->value()); }));
    }
    Initialized();
    return *this;
}

void GameSettingsPopup::Exit() {
    if (IsFinishingOrFinished() || !main) return;
    // The handler gets a copy of the pointer, not the popup, because it runs when the popup may no
    // longer exist. It is subscribed before HideAndClose so that the end of the queue cannot be
    // missed.
    Core::Main* owner = main;
    // The leave-level question comes once this popup's queue has ended.
    Core::UI::SubscribeOnce(onEndQueue(), [owner] { owner->AskExitLevel(); });
    HideAndClose();
}

}  // namespace View::Popups::Settings
