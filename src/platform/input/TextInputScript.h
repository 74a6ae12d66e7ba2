#pragma once
// Keyboard input written as text, for tests and scripted runs without a keyboard:
// plain text is typed one code point at a time, and "{backspace}", "{enter}" and
// "{escape}" press those keys; "{{" types a brace. "Zeb{backspace}v{enter}" types Z, e,
// b, removes the b, types v and ends with enter.

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/input/TextInput.h"

namespace Platform {

class TextInputScriptError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class TextInputScript {
public:
    // Throws TextInputScriptError for an unknown or unclosed key name.
    static std::vector<TextInputEvent> Parse(std::string_view script);
    // Hands every event of the script to the focused receiver, in order; the number of
    // events that found one.
    static int Type(std::string_view script);
};

}  // namespace Platform
