/*
 * Keeps the committed text, the uncommitted composition and the caret's blink, and redraws both
 * views through Show after each change. Focus stores the text that escape will restore, then input
 * events edit the value until a blur. Ending an edit goes through OnTextFocusLost, where the
 * cancelling flag decides whether onEndEdit is raised.
 */
#include "ui/framework/text/TextField.h"

#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace Core::Components::Basic {

void TextField::Register(Platform::ComponentRegistry& registry) {
    registry.Add<TextField>("TextField")
        .Field("textView", &TextField::textView)
        .Field("placeholder", &TextField::placeholder)
        .Field("interactable", &TextField::interactable);
}

// Raises no signal and leaves valueAtFocus alone, so escape still restores the text from when
// editing began.
void TextField::SetTextWithoutNotify(std::string text) {
    value = std::move(text);
    Show();
}

// The views are updated before the signal, so a listener finds the new text both in the field and
// on screen. The signal is raised even when the new text equals the old.
void TextField::Type(std::string text) {
    value = std::move(text);
    Show();
    onValueChanged.Invoke();
}

bool TextField::isFocused() const { return Platform::TextInput::focused() == this; }

void TextField::Focus() {
    // A second tap on a focused field must stop here, or valueAtFocus would take the half-edited
    // text and escape could no longer restore the first one.
    if (isFocused() || !isActiveAndEnabled()) return;
    valueAtFocus = value;
    composition.clear();
    caretOn = true;
    caretTime = 0;
    Platform::TextInput::Focus(*this);
    Show();
    onSelect.Invoke();
}

void TextField::EndEdit() {
    if (isFocused()) {
        Platform::TextInput::Blur(*this);  // OnTextFocusLost raises onEndEdit
        return;
    }
    onEndEdit.Invoke();
}

void TextField::OnPointerClick(const Platform::PointerEventData& /*event*/) {
    if (interactable) Focus();
}

void TextField::OnTextInput(const Platform::TextInputEvent& event) {
    using Kind = Platform::TextInputEvent::Kind;
    // Each input event restarts the blink with the caret shown, so it does not vanish while the
    // player types.
    caretOn = true;
    caretTime = 0;
    switch (event.kind) {
        case Kind::text:
            composition.clear();
            if (!event.text.empty()) Type(value + event.text);
            break;
        case Kind::composition:
            composition = event.text;
            Show();
            break;
        case Kind::backspace:
            // While a composition is open, backspace leaves the committed text alone. Otherwise
            // the whole last code point goes: "aé" is three bytes, and two are cut to leave "a".
            if (composition.empty() && !value.empty())
                Type(value.substr(0, value.size() - Platform::LastCodePointLength(value)));
            break;
        case Kind::enter: EndEdit(); break;
        case Kind::escape: {
            const bool changed = value != valueAtFocus;
            // The flag is set only around the blur, so the focus loss it causes raises no
            // onEndEdit. The old text goes back after that, so it is drawn without a caret, and
            // onValueChanged is raised only when something was changed.
            cancelling = true;
            Platform::TextInput::Blur(*this);
            cancelling = false;
            if (changed) Type(valueAtFocus);
            break;
        }
    }
}

void TextField::OnTextFocusLost() {
    composition.clear();
    Show();
    if (!cancelling) onEndEdit.Invoke();
}

void TextField::Update() {
    if (!isFocused()) return;
    caretTime += Platform::Time::unscaledDeltaTime();
    if (caretTime < caretBlinkPeriod) return;
    // The remainder is carried over to keep the rhythm: at 0.6 seconds the caret flips and 0.1
    // stays. Unscaled time keeps it blinking while game time is paused.
    caretTime -= caretBlinkPeriod;
    caretOn = !caretOn;
    Show();
}

void TextField::OnDisable() {
    if (isFocused()) Platform::TextInput::Blur(*this);
}

void TextField::OnDestroy() {
    // Switched off first, so the focus is gone already; never leave it pointing here.
    if (isFocused()) {
        cancelling = true;
        Platform::TextInput::Blur(*this);
    }
}

void TextField::Show() {
    const bool focused = isFocused();
    // The caret follows the composition: value "ab" with composition "c" shows "abc|".
    if (auto* view = textView.Get()) view->SetText(focused && caretOn ? value + composition + caret : value + composition);
    if (auto* hint = placeholder.Get()) hint->gameObject().SetActive(value.empty() && composition.empty() && !focused);
}

}  // namespace Core::Components::Basic
