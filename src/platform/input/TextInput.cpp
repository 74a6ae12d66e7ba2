/*
 * Routes keyboard events to at most one focused receiver and tells a listener when focus appears
 * or vanishes. The calls share one static state, created on first use together with a hook that
 * runs Reset when the frame loop resets. The receiver is held as a bare pointer, so it has to blur
 * before it is destroyed.
 */
#include "platform/input/TextInput.h"

#include <utility>

#include "platform/time/FrameLoop.h"

namespace Platform {

namespace {

struct State {
    TextInputReceiver* focused = nullptr;
    std::function<void(bool)> activeListener;
};

State& S() {
    static State state;
    static int resetHook = FrameLoop::AddResetHook([] { TextInput::Reset(); });
    (void)resetHook;
    return state;
}

void TellActive(bool active) {
    if (S().activeListener) S().activeListener(active);
}

}  // namespace

void TextInput::Focus(TextInputReceiver& receiver) {
    TextInputReceiver* previous = S().focused;
    if (previous == &receiver) return;
    // Set before the old receiver is told, so a Blur it makes from its handler finds another owner
    // and does nothing. A plain handover sends the listener nothing.
    S().focused = &receiver;
    if (previous) previous->OnTextFocusLost();
    // The one that lost it may have taken the focus elsewhere meanwhile.
    if (!previous && S().focused) TellActive(true);
}

void TextInput::Blur(TextInputReceiver& receiver) {
    if (S().focused != &receiver) return;
    S().focused = nullptr;
    TellActive(false);
    receiver.OnTextFocusLost();
}

TextInputReceiver* TextInput::focused() { return S().focused; }

bool TextInput::Deliver(const TextInputEvent& event) {
    TextInputReceiver* receiver = S().focused;
    if (!receiver) return false;
    receiver->OnTextInput(event);
    return true;
}

void TextInput::SetActiveListener(std::function<void(bool)> listener) {
    S().activeListener = std::move(listener);
    // A listener set while a receiver already has the focus learns of it at once.
    TellActive(S().focused != nullptr);
}

void TextInput::Reset() {
    if (!S().focused) return;
    S().focused = nullptr;
    TellActive(false);
}

std::size_t LastCodePointLength(const std::string& text) {
    if (text.empty()) return 0;
    // Walk back over at most three continuation bytes (10xxxxxx) to the lead byte.
    std::size_t start = text.size() - 1;
    std::size_t continuations = 0;
    while (start > 0 && continuations < 3 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
        ++continuations;
    }
    const auto lead = static_cast<unsigned char>(text[start]);
    // For bytes C3 A9 the walk stops at C3 after one continuation byte, and C3 announces 2, so 2
    // is returned. For 61 A9 the lead announces 1 but 2 were walked, so just the A9 goes.
    const std::size_t expected = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (expected == continuations + 1) return expected;
    return 1;  // a stray byte goes alone
}

}  // namespace Platform
