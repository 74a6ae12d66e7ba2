/*
 * Asks the player to retry after a failed connection. Install hands Show to the address loader as
 * its popup shower; Show then creates the popup, keeps its wrapper through scene loads, fills it
 * and starts it. The retry button closes the popup and runs the action, while Close ends it
 * without running anything.
 */
#include "ui/popups/ConnectionErrorPopup.h"

#include <utility>

#include "foundation/engine/Addrs.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups {

void ConnectionErrorPopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<ConnectionErrorPopup>("ConnectionErrorPopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("mainText", &ConnectionErrorPopup::mainText)
        .Field("retryBtn", &ConnectionErrorPopup::retryBtn);
}

ConnectionErrorPopup& ConnectionErrorPopup::Show(const std::function<void()>& onRetry) {
    RegisterSystemPopups();
    auto& popup = Core::UI::Pref::PopupWrapper::Create<ConnectionErrorPopup>();
    // A failed load may come while a scene loads: the question outlives it.
    if (auto* wrapper = popup.wrapper.Get()) Platform::GameObject::DontDestroyOnLoad(&wrapper->gameObject());
    // Filled before it starts, so the text keys and the retry handler are in place when it opens.
    popup.Init(onRetry);
    popup.StartTask();
    return popup;
}

void ConnectionErrorPopup::Install() {
    // The lambda adapts Show to the loader's callback, dropping the returned popup.
    Core::Utils::Addrs::SetConnectionErrorPopupShower([](std::function<void()> onRetry) { Show(onRetry); });
}

void ConnectionErrorPopup::Init(std::function<void()> action) {
    // Above the loading screen and every other popup.
    SetWrapperOrder(*this, Platform::CanvasSortOrder::systemErrorPopup);
    // Stored for the later click; Retry reads it from the member.
    onRetry = std::move(action);
    if (Platform::Text* text = mainText.Get()) text->key = "Universal.connectionError.text";
    if (Core::Components::Basic::BtnText* button = retryBtn.Get()) {
        if (Platform::Text* label = button->buttonText.Get()) label->key = "Universal.retry";
        retryClicks = button->onClick.Subscribe([this] { Retry(); });
    }
    Initialized();
}

void ConnectionErrorPopup::Close() {
    // A popup already closing, by a retry or an earlier Close, is left alone.
    if (IsFinishingOrFinished()) return;
    HideAndClose();
}

void ConnectionErrorPopup::Retry() { CloseThenRun(*this, onRetry); }

}  // namespace View::Popups
