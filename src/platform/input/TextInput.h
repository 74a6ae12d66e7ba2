#pragma once
// The keyboard's text for the one receiver that has the focus (a text field the player
// tapped): typed text as UTF-8, the composition an input method is still working on,
// and the editing keys (backspace, enter, escape) as their own events. The window turns
// its system's text and key events into these and starts the system's text input only
// while someone has the focus; tests and scripts hand events in directly
// (TextInputScript).
//
// Giving the focus to another receiver, or taking it away, tells the one that had it
// (OnTextFocusLost); FrameLoop::Reset forgets the focus without telling anyone.

#include <cstddef>
#include <functional>
#include <string>

namespace Platform {

struct TextInputEvent {
    enum class Kind { text, composition, backspace, enter, escape };
    Kind kind = Kind::text;
    std::string text;  // the typed text or the composition; empty for the keys

    bool operator==(const TextInputEvent&) const = default;
};

class TextInputReceiver {
public:
    virtual ~TextInputReceiver() = default;
    virtual void OnTextInput(const TextInputEvent& event) = 0;
    virtual void OnTextFocusLost() {}
};

class TextInput {
public:
    static void Focus(TextInputReceiver& receiver);
    // Takes the focus from the receiver; nothing when another one has it.
    static void Blur(TextInputReceiver& receiver);
    static TextInputReceiver* focused();

    // Hands an event to the receiver with the focus; false when none has it.
    static bool Deliver(const TextInputEvent& event);

    // Called with true when a receiver takes the focus and false when none has it any
    // more: the window starts and stops its system's text input (and keyboard) here.
    static void SetActiveListener(std::function<void(bool)> listener);

    static void Reset();
};

// The length in bytes of the last code point of UTF-8 text (0 for empty text): what
// one backspace removes. A broken tail counts as one byte per stray byte.
std::size_t LastCodePointLength(const std::string& text);

}  // namespace Platform
