#include "ui/popups/ads/FakeAdvertPopups.h"

#include <memory>

#include "scene/audio/Sounds.h"
#include "ui/popups/MessagePopups.h"

namespace View::Popups {

void FakeAdvertPopups::Ask(const std::string& text, Buttons buttons, std::function<void(bool)> answer) {
    // The button's answer, or No when the popup finishes without one.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(answer));
    auto once = [pending](bool value) {
        if (!*pending) return;
        auto take = std::move(*pending);
        *pending = nullptr;
        take(value);
    };
    TextMessagePopup& popup = TextMessagePopup::Create();
    const int shown = buttons == Buttons::yesNo ? TextMessagePopup::Yes | TextMessagePopup::No
                                                : int(TextMessagePopup::Continue);
    auto endWatch = std::make_shared<Platform::Subscription>();
    *endWatch = popup.onFinish().Subscribe([once, endWatch] { once(false); });
    popup.Init(text, shown, [once](TextMessagePopup::ButtonType pressed) { once(pressed != TextMessagePopup::No); });
    popup.StartTask();
}

bool FakeAdvertPopups::IsMusicEnabled() const { return Core::Managers::Audio::Sounds::IsMusicEnabled(); }

void FakeAdvertPopups::EnableMusic(bool enabled) { Core::Managers::Audio::Sounds::EnableMusic(enabled); }

}  // namespace View::Popups
