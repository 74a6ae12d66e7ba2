/*
 * Passes clipboard text to the installed backend functions, or keeps it in one process-wide string
 * where the function needed is not set.
 */
#include "platform/device/Clipboard.h"

namespace Platform {
namespace {

struct State {
    Clipboard::Backend backend;
    std::string text;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
    auto& state = Current();
    if (state.backend.setText) {
        state.backend.setText(text);
    } else {
        state.text = text;
    }
}

std::string Clipboard::Text() {
    auto& state = Current();
    return state.backend.getText ? state.backend.getText() : state.text;
}

void Clipboard::SetBackend(Backend backend) { Current().backend = std::move(backend); }

// Also forgets the kept text, so nothing copied earlier is read back afterwards.
void Clipboard::ResetBackend() {
    Current().backend = {};
    Current().text.clear();
}

}  // namespace Platform
