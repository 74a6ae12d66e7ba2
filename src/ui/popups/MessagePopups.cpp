/*
 * Two message popups that show a caller's text and a chosen set of buttons, and report the button
 * pressed. Create() only builds the popup; the caller must still call Init() and get it started.
 * TextMessagePopup labels and wires its buttons in Awake() and reports through a signal, while
 * MessagePopup does all of it in Init() and reports through a single stored function. In both, a
 * click reaches Press(), which closes first and reports after.
 */
#include "ui/popups/MessagePopups.h"

#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/popups/SystemPopups.h"

namespace View::Popups {
namespace {

void Label(Platform::Button* button, const char* key) {
    if (!button) return;
    if (auto* label = button->gameObject().GetComponentInChildren<Platform::Text>(true)) label->key = key;
}

void ShowIf(Platform::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void TextMessagePopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<TextMessagePopup>("TextMessagePopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("message", &TextMessagePopup::message)
        .Field("continueBtn", &TextMessagePopup::continueBtn)
        .Field("yesBtn", &TextMessagePopup::yesBtn)
        .Field("noBtn", &TextMessagePopup::noBtn);
}

TextMessagePopup& TextMessagePopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<TextMessagePopup>();
}

void TextMessagePopup::Awake() {
    WrappedPopup::Awake();
    const std::pair<Platform::Button*, ButtonType> buttons[] = {
        {continueBtn.Get(), Continue}, {yesBtn.Get(), Yes}, {noBtn.Get(), No}};
    // Matched to the buttons above by index, so both arrays must keep the same order and length.
    const char* keys[] = {"Universal.continue", "Universal.yes", "Universal.no"};
    for (int i = 0; i < 3; ++i) {
        auto [button, type] = buttons[i];
        if (!button) continue;
        Label(button, keys[i]);
        // The init-capture gives each handler its own copy of the type, as the structured binding
        // itself ends with the loop pass.
        subscriptions += button->onClick.Subscribe([this, type = type] { Press(type); });
    }
}

void TextMessagePopup::Init(const std::string& msg, int buttons, std::function<void(ButtonType)> onButton) {
    SetWrapperOrder(*this, Platform::CanvasSortOrder::tooltip);
    if (Platform::Text* text = message.Get()) text->SetText(msg);
    if (onButton) subscriptions += callback.Subscribe(std::move(onButton));
    // A non-zero bit shows the button: with buttons = 6 (Yes 2 + No 4), 6 & 1 is 0 and hides
    // continue, while yes and no are shown. With 0 all three are hidden.
    ShowIf(continueBtn.Get(), buttons & Continue);
    ShowIf(yesBtn.Get(), buttons & Yes);
    ShowIf(noBtn.Get(), buttons & No);
    Initialized();
}

void TextMessagePopup::Press(ButtonType type) {
    // A second tap while the popup closes is dropped here, so the callback hears one answer per
    // popup.
    if (IsFinishingOrFinished()) return;
    HideAndClose();
    callback.Invoke(type);
}

void MessagePopup::Register(Platform::ComponentRegistry& registry) {
    registry.Add<MessagePopup>("MessagePopup")
        .Extends<Core::UI::Pref::WrappedPopup>()
        .Field("message", &MessagePopup::message)
        .Field("yesBtn", &MessagePopup::yesBtn)
        .Field("noBtn", &MessagePopup::noBtn);
}

MessagePopup& MessagePopup::Create() {
    RegisterSystemPopups();
    return Core::UI::Pref::PopupWrapper::Create<MessagePopup>();
}

void MessagePopup::Init(const std::string& msg, int buttons, std::function<void(ButtonType)> onButton) {
    SetWrapperOrder(*this, Platform::CanvasSortOrder::tooltip);
    if (Platform::Text* text = message.Get()) text->SetText(msg);
    callback = std::move(onButton);
    // The flags differ from TextMessagePopup's: here Yes is 1 and No is 2, so 3 shows both, and
    // the value 2 means No instead of Yes. Pass this class's own enum.
    ShowIf(yesBtn.Get(), buttons & Yes);
    ShowIf(noBtn.Get(), buttons & No);
    Label(yesBtn.Get(), "Universal.yes");
    Label(noBtn.Get(), "Universal.no");
    if (Platform::Button* yes = yesBtn.Get()) subscriptions += yes->onClick.Subscribe([this] { Press(Yes); });
    if (Platform::Button* no = noBtn.Get()) subscriptions += no->onClick.Subscribe([this] { Press(No); });
    Initialized();
}

void MessagePopup::Press(ButtonType type) {
    if (IsFinishingOrFinished()) return;
    HideAndClose();
    // An empty callback is allowed: the button then just closes the popup.
    if (callback) callback(type);
}

}  // namespace View::Popups
