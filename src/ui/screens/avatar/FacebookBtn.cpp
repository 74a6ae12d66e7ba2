/*
 * Drives the login button through the installed hooks, which may be empty. Init shows the state
 * and binds handlers and the tap; a tap then either disconnects at once or starts an attempt that
 * ends in AfterFbConnect. The button stays disabled from the tap until that end. Label and bubble
 * are redrawn by UpdateState on connection and language events, on enabling and after a login.
 */
#include "ui/screens/avatar/FacebookBtn.h"

#include <fmt/format.h>

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/events/GameEvents.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextSprites.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/Text.h"
#include "ui/screens/avatar/SocialLoginHooks.h"

namespace Core::Components::Facebook {

using Model::GameEvents::GameEventHandler;
using View::Screen::SocialLoginHooks;
namespace Events = Model::GameEvents::Events;

void FacebookBtn::Init(Core::App& owner) {
    app = &owner;
    if (!Core::Managers::Platform::showFacebookConnect) {
        // Returns before anything is bound, so a hidden button has no handlers and no tap.
        gameObject().SetActive(false);
        return;
    }
    UpdateState();
    // Init may run again on the same button; without the flag each run would add another pair of
    // handlers.
    if (!handlersBound) {
        handlersBound = true;
        GameEventHandler::AddTo<Events::FacebookConnectDisconnectEvent>(
            gameObject(), [this](const Events::FacebookConnectDisconnectEvent&) { UpdateState(); });
        GameEventHandler::AddTo<Events::LangChangedEvent>(gameObject(),
                                                          [this](const Events::LangChangedEvent&) { UpdateState(); });
    }
    const auto& hooks = SocialLoginHooks::Installed();
    if (hooks.isInitialized && hooks.isInitialized()) {
        SetInteractable(true);
        // Guarded apart from the handlers, since the login may not be initialized at the first
        // Init; a later call can then still bind the tap.
        if (!clickBound) {
            clickBound = true;
            Platform::ObjectSubscriptions::Bind(*this, onClick.Subscribe([this] { OnFacebookClicked(); }));
        }
    } else {
        SetInteractable(false);
    }
    if (auto* text = rewardGems.Get()) {
        // Without a reward hook the text shows the gem sprite followed by 0.
        const int32_t gems = hooks.rewardGems ? hooks.rewardGems() : 0;
        text->SetText(fmt::format("{0} {1}", TextSprites::gem, gems));
    }
}

bool FacebookBtn::IsReady() const { return app != nullptr && !gameObject().IsPendingDestroy(); }

void FacebookBtn::OnEnable() {
    Btn::OnEnable();
    // Enabling can come before Init, when there is no app to read the player from.
    if (IsReady()) UpdateState();
}

void FacebookBtn::UpdateState() {
    if (!IsReady()) return;
    const bool connected = SocialLoginHooks::Installed().Connected();
    if (auto* text = btnText.Get())
        text->SetText(connected ? Core::Nls::TextId::Facebook_disconnect.GetText()
                                : Core::Nls::TextId::Facebook_connect.GetText());
    const Model::Players::Player* player = app->player();
    const bool rewarded = player && player->facebook.loginRewarded;
    // Hidden while connected, even if the reward was not granted; after a disconnect it returns
    // only if loginRewarded is still false.
    if (auto* bubble = rewardBubble.Get()) bubble->SetActive(!connected && !rewarded);
}

void FacebookBtn::OnFacebookClicked() {
    // Disabled first, so a second tap cannot start another attempt while one is running; each path
    // below enables it again.
    SetInteractable(false);
    const auto& hooks = SocialLoginHooks::Installed();
    if (hooks.Connected()) {
        if (hooks.disconnect) hooks.disconnect();
        // The label is not touched here; it changes through the connection event bound in Init.
        SetInteractable(true);
        return;
    }
    Model::GameEvents::GameEvents<Events::FacebookBtnConnectClickedEvent>::Fire({});
    std::function<void()> closeLoading = hooks.showLoadingPopup ? hooks.showLoadingPopup() : nullptr;
    if (!hooks.connect) {
        // Nothing to log in with: the attempt ends at once, as a cancelled one.
        if (closeLoading) closeLoading();
        AfterFbConnect();
        return;
    }
    // The login can outlast the button. The callback therefore holds a reference to check, and
    // closes the loading popup before that check so the popup goes away even when the button is
    // gone.
    Platform::Ref<FacebookBtn> self(this);
    hooks.connect([self, closeLoading] {
        if (closeLoading) closeLoading();
        if (auto* button = self.Get()) button->AfterFbConnect();
    });
}

void FacebookBtn::AfterFbConnect() {
    const auto& hooks = SocialLoginHooks::Installed();
    // Runs after failed and cancelled attempts too, so the login state is asked again before any
    // reward step.
    if (hooks.isLoggedIn && hooks.isLoggedIn() && hooks.onLoggedIn) {
        Platform::Ref<FacebookBtn> self(this);
        hooks.onLoggedIn([self] {
            if (auto* button = self.Get()) button->UpdateState();
        });
    }
    // Does not wait for the onLoggedIn callback, which only refreshes the label and bubble.
    if (!gameObject().IsPendingDestroy()) SetInteractable(true);
}

void FacebookBtn::Register(Platform::ComponentRegistry& registry) {
    registry.Add<FacebookBtn>("FacebookBtn")
        .Extends<Core::Components::Basic::Btn>()
        .Field("rewardBubble", &FacebookBtn::rewardBubble)
        .Field("rewardGems", &FacebookBtn::rewardGems)
        .Field("btnText", &FacebookBtn::btnText);
}

}  // namespace Core::Components::Facebook
