/*
 * Turns a script into keyboard events in one pass over its bytes, then sends them through
 * TextInput::Deliver to whichever receiver holds the focus.
 */
#include "platform/input/TextInputScript.h"

#include <algorithm>
#include <string>

namespace Platform {

namespace {

// Judges by the lead byte alone: E2 gives 3, and a stray continuation byte such as A9 falls
// through to 1.
std::size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::vector<TextInputEvent> TextInputScript::Parse(std::string_view script) {
    using Kind = TextInputEvent::Kind;
    std::vector<TextInputEvent> events;
    std::size_t i = 0;
    while (i < script.size()) {
        if (script[i] == '{') {
            // Tested before the key search, or "{{" would be taken for the start of a key name.
            if (i + 1 < script.size() && script[i + 1] == '{') {
                events.push_back({Kind::text, "{"});
                i += 2;
                continue;
            }
            const std::size_t close = script.find('}', i);
            if (close == std::string_view::npos)
                throw TextInputScriptError("unclosed key name in \"" + std::string(script) + "\"");
            const std::string_view key = script.substr(i + 1, close - i - 1);
            if (key == "backspace") events.push_back({Kind::backspace, {}});
            else if (key == "enter") events.push_back({Kind::enter, {}});
            else if (key == "escape") events.push_back({Kind::escape, {}});
            else throw TextInputScriptError("unknown key {" + std::string(key) + "}");
            i = close + 1;
            continue;
        }
        // The min keeps a code point cut off by the script's end within the text: a lone E2 gives
        // 1 byte, not 3.
        const std::size_t length = std::min(CodePointLength(static_cast<unsigned char>(script[i])), script.size() - i);
        events.push_back({Kind::text, std::string(script.substr(i, length))});
        i += length;
    }
    return events;
}

int TextInputScript::Type(std::string_view script) {
    int delivered = 0;
    // The whole script is parsed before the first delivery, so a bad key name throws with nothing
    // typed. The focus is looked up for each event, so those sent while nobody has it are not
    // counted.
    for (const TextInputEvent& event : Parse(script)) delivered += TextInput::Deliver(event) ? 1 : 0;
    return delivered;
}

}  // namespace Platform
