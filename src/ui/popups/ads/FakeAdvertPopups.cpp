/*
 * Shows a text popup and turns whatever ends it into at most one yes-or-no answer. The button, the
 * popup's finish and the destruction of its object share one closure, and the first to call it
 * takes the answer.
 */
#include "ui/popups/ads/FakeAdvertPopups.h"

#include <memory>

#include "platform/scene/GameObject.h"
#include "scene/audio/Sounds.h"
#include "ui/popups/MessagePopups.h"

namespace View::Popups {

namespace {

// Tells its callback when the popup's object goes, however it goes.
class AnswerWhenGone final : public Platform::Component {
public:
    std::function<void()> onGone;

protected:
    void OnDestroy() override {
        if (auto gone = std::move(onGone)) gone();
    }
};

}  // namespace

void FakeAdvertPopups::Ask(const std::string& text, Buttons buttons, std::function<void(bool)> answer) {
    // The button's answer, or No when the popup finishes without one.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(answer));
    auto once = [pending](bool value) {
        if (!*pending) return;
        // Emptied before the call, so an answer that itself ends the popup finds nothing left to
        // call.
        auto take = std::move(*pending);
        *pending = nullptr;
        take(value);
    };
    TextMessagePopup& popup = TextMessagePopup::Create();
    const int shown = buttons == Buttons::yesNo ? TextMessagePopup::Yes | TextMessagePopup::No
                                                : int(TextMessagePopup::Continue);
    // Captured by its own callback, the subscription outlives this function.
    auto endWatch = std::make_shared<Platform::Subscription>();
    *endWatch = popup.onFinish().Subscribe([once, endWatch] { once(false); });
    popup.gameObject().AddComponent<AnswerWhenGone>()->onGone = [once] { once(false); };
    // Continue counts as yes, since only No gives false.
    popup.Init(text, shown, [once](TextMessagePopup::ButtonType pressed) { once(pressed != TextMessagePopup::No); });
    popup.StartTask();
}

bool FakeAdvertPopups::IsMusicEnabled() const { return Core::Managers::Audio::Sounds::IsMusicEnabled(); }

void FakeAdvertPopups::EnableMusic(bool enabled) { Core::Managers::Audio::Sounds::EnableMusic(enabled); }

}  // namespace View::Popups
