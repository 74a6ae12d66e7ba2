#pragma once
// A one-line text field the player types into. A tap gives it the keyboard's focus
// (Platform::TextInput); while it has it, a caret blinks after the text and the
// placeholder stays hidden. Typed text is added (onValueChanged after each change),
// backspace removes the last character (a whole UTF-8 code point), enter ends editing
// (onEndEdit), escape puts back the text editing began with and ends without onEndEdit.
// Losing the focus otherwise (another field is tapped, the field is switched off or
// goes) also ends editing with onEndEdit: what was typed counts, as when a touch
// keyboard is closed. Code sets the text without raising either signal.

#include <string>

#include "platform/input/PointerHandlers.h"
#include "platform/input/TextInput.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class Text;
}  // namespace Platform

namespace Core::Components::Basic {

class TextField : public Platform::Component, public Platform::PointerClickHandler, public Platform::TextInputReceiver {
public:
    static constexpr float caretBlinkPeriod = 0.5f;  // seconds shown, then as long hidden
    static constexpr const char* caret = "|";

    Platform::Ref<Platform::Text> textView, placeholder;
    bool interactable = true;
    Platform::Signal<> onValueChanged, onEndEdit;
    // Raised when the field takes the keyboard's focus.
    Platform::Signal<> onSelect;

    const std::string& text() const { return value; }
    void SetTextWithoutNotify(std::string text);
    // The player's input: the whole new text (a key press, a paste).
    void Type(std::string text);
    // Takes the keyboard's focus (as a tap does).
    void Focus();
    // Ends editing: the focus goes and onEndEdit is raised (also when not focused).
    void EndEdit();
    bool isFocused() const;
    // Whether the caret shows in the text view now.
    bool caretShown() const { return isFocused() && caretOn; }

    void OnPointerClick(const Platform::PointerEventData& event) override;
    void OnTextInput(const Platform::TextInputEvent& event) override;
    void OnTextFocusLost() override;

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show();

    std::string value;
    std::string composition;   // an input method's text not yet committed
    std::string valueAtFocus;  // what escape puts back
    bool caretOn = true;
    float caretTime = 0;
    bool cancelling = false;
};

}  // namespace Core::Components::Basic
