/*
 * Supplies the controls and the text conversions that BaseField's drawing calls back into. Each
 * render method wraps one GUI control in a function and passes it to RenderField0, which converts
 * the value with ToDirty, runs the control, and tries ParseValue on an edit before the callback
 * gets the result. The list field reads its elements with the integer field's parser, so both
 * accept the same numbers.
 */
#include "admin/gui/Fields.h"

#include <charconv>

namespace View::Components::ImmediateGUI {
namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The returned function copies id and width, as it outlives this call. It reports the text itself;
// RenderField0 finds an edit by comparing that text with the clean one.
std::function<std::string(const std::string&)> TextControl(const std::string& id, float width) {
    return [id, width](const std::string& shown) {
        std::string text = shown;
        Platform::Gui::TextField(id, text, width);
        return text;
    };
}

}  // namespace

std::optional<int> IntField::Parse(const std::string& text) {
    std::string number = Trimmed(text);
    // from_chars reads a leading "-" but not a "+", so the plus is dropped first.
    if (!number.empty() && number.front() == '+') number.erase(0, 1);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be used up: "12a" stops at the "a" and is refused, as is "3000000000",
    // which overflows an int.
    if (number.empty() || error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    return value;
}

bool IntField::ParseValue(const std::optional<std::string>& edit, int& value) const {
    const auto parsed = Parse(edit.value_or(std::string()));
    if (!parsed) return false;
    value = *parsed;
    return true;
}

void IntField::RenderField(int value, const std::function<void(int)>& onApplyChanges, float width) {
    RenderField0(value, onApplyChanges, TextControl("value", width > 0 ? width : 100), true);
}

void IntField::RenderFieldNoHorizontalLayout(int value, const std::function<void(int)>& onApplyChanges, float width) {
    RenderField0(value, onApplyChanges, TextControl("value", width > 0 ? width : 100), false);
}

void StringField::RenderField(const std::string& value, const std::function<void(std::string)>& onApplyChanges,
                              float width) {
    RenderField0(value, onApplyChanges, TextControl("value", width > 0 ? width : 200), true);
}

void StringField::RenderFieldNoHorizontalLayout(const std::string& value,
                                                const std::function<void(std::string)>& onApplyChanges, float width) {
    RenderField0(value, onApplyChanges, TextControl("value", width > 0 ? width : 200), false);
}

void BoolField::RenderField(bool value, const std::string& text, const std::function<void(bool)>& onApplyChanges) {
    RenderField0(
        value, onApplyChanges,
        [&text](const std::optional<bool>& shown) -> std::optional<bool> {
            bool on = shown.value_or(false);
            Platform::Gui::Checkbox(text, on);
            return on;
        },
        true);
}

std::string IntArrayField::ToDirty(const std::vector<int>& value) const {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) text += (i ? ", " : "") + std::to_string(value[i]);
    return text;
}

bool IntArrayField::ParseValue(const std::optional<std::string>& edit, std::vector<int>& value) const {
    value.clear();
    const std::string text = edit.value_or(std::string());
    // An empty text is the empty list, which matches what ToDirty writes for one.
    if (text.empty()) return true;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // Blanks around a number are trimmed by Parse, so "1, 2" gives 1 and 2. An empty piece is
        // refused: "1,,2" and "1," both fail. On failure value may already hold the earlier
        // numbers, and RenderField0 does not use it then.
        const auto number = IntField::Parse(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (!number) return false;
        value.push_back(*number);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

void IntArrayField::RenderTextField(const std::vector<int>& value,
                                    const std::function<void(std::vector<int>)>& onApplyChanges, float width) {
    RenderField0(value, onApplyChanges, TextControl("value", width > 0 ? width : 200), true);
}

}  // namespace View::Components::ImmediateGUI
