/*
 * Plays the GUI backend for tests: it answers controls from presses and typing queued beforehand
 * and writes each drawn item as a line of text. Press and Type fill the pending lists, BeginFrame
 * hands them to the pass, and the controls use them up as they are drawn. EndFrame publishes the
 * lines and field texts for Drew, Buttons and FieldText, and moves the input no control took to
 * missedPresses. Queries therefore see the last finished pass, not the running one.
 */
#include "platform/gui/ScriptedGui.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void ScriptedGui::Press(const std::string& label) { pending.push_back(label); }

// Typing twice for one label before a pass keeps the later text, while presses add up.
void ScriptedGui::Type(const std::string& label, const std::string& text) { pendingTyping[label] = text; }

std::optional<std::string> ScriptedGui::FieldText(const std::string& path) const {
    const auto it = fieldsFinished.find(path);
    if (it == fieldsFinished.end()) return std::nullopt;
    return it->second;
}

// With the ids "list" and "row2" open, "apply" becomes "list/row2/apply".
std::string ScriptedGui::PathOf(const std::string& label) const {
    std::string path;
    for (const std::string& id : ids) path += id + "/";
    return path + label;
}

// Matches a whole line, such as "text Hello", not a part of one.
bool ScriptedGui::Drew(const std::string& line) const {
    return std::find(finished.begin(), finished.end(), line) != finished.end();
}

std::vector<std::string> ScriptedGui::Buttons() const {
    std::vector<std::string> labels;
    // The prefix "button " is 7 characters long. A disabled button keeps its " (disabled)" ending
    // in the result.
    for (const std::string& line : finished)
        if (line.starts_with("button ")) labels.push_back(line.substr(7));
    return labels;
}

void ScriptedGui::BeginFrame(float) {
    running.clear();
    presses = std::move(pending);
    // A moved-from container has no promised content, so it is emptied explicitly. Input queued
    // during the pass lands here and waits for the next one.
    pending.clear();
    typing = std::move(pendingTyping);
    pendingTyping.clear();
    fieldsRunning.clear();
    // An id left open in one pass does not reach the paths of the next.
    ids.clear();
}

void ScriptedGui::EndFrame() {
    ++passes;
    finished = std::move(running);
    running.clear();
    fieldsFinished = std::move(fieldsRunning);
    fieldsRunning.clear();
    // Missed typing is listed as "label = text", ahead of the missed presses.
    for (const auto& [label, text] : typing) missedPresses.push_back(label + " = " + text);
    typing.clear();
    missedPresses.insert(missedPresses.end(), presses.begin(), presses.end());
    presses.clear();
}

void ScriptedGui::BeginPane(const std::string& title, const GuiPaneOptions& options) {
    lastPaneOptions = options;
    running.push_back("pane " + title + " " + std::to_string(int(std::lround(options.size.x))) + "x" +
                      std::to_string(int(std::lround(options.size.y))));
}

void ScriptedGui::EndPane() { running.push_back("end pane"); }

// A press named by the bare label goes to the first control drawn with that label; one named by
// the full path reaches a certain row. One entry is used up per call, so two presses of "+" can
// serve two controls.
bool ScriptedGui::TakePress(const std::string& label) {
    auto it = std::find(presses.begin(), presses.end(), label);
    if (it == presses.end()) it = std::find(presses.begin(), presses.end(), PathOf(label));
    if (it == presses.end()) return false;
    presses.erase(it);
    return true;
}

bool ScriptedGui::Button(const std::string& label, float, bool enabled) {
    running.push_back("button " + label + (enabled ? "" : " (disabled)"));
    // A disabled button does not take the press, so the press ends up in missedPresses unless
    // another control takes it.
    return enabled && TakePress(label);
}

void ScriptedGui::Text(const std::string& text) { running.push_back("text " + text); }

bool ScriptedGui::Checkbox(const std::string& label, bool& value) {
    const bool pressed = TakePress(label);
    if (pressed) value = !value;
    // Written after the toggle, so the line shows the new value.
    running.push_back("checkbox " + label + (value ? " on" : " off"));
    return pressed;
}

void ScriptedGui::SameLine() { running.push_back("same line"); }

void ScriptedGui::Space(float pixels) { running.push_back("space " + std::to_string(int(std::lround(pixels)))); }

void ScriptedGui::Label(const std::string& text, float) { running.push_back("label " + text); }

bool ScriptedGui::TextField(const std::string& label, std::string& text, float) {
    const std::string path = PathOf(label);
    // The full path is tried before the bare label, the reverse of TakePress.
    auto it = typing.find(path);
    if (it == typing.end()) it = typing.find(label);
    bool changed = false;
    if (it != typing.end()) {
        // Typing the text the field already holds is used up but reports no change.
        changed = it->second != text;
        text = it->second;
        typing.erase(it);
    }
    fieldsRunning[path] = text;
    running.push_back("field " + path + " = " + text);
    return changed;
}

void ScriptedGui::PushId(const std::string& id) { ids.push_back(id); }

void ScriptedGui::PopId() {
    if (!ids.empty()) ids.pop_back();
}

void ScriptedGui::BeginScroll(const std::string& id, float) { running.push_back("scroll " + id); }

// If several names were pressed, the last one in the list wins and each press is used up. For the
// names a and b with index 1 selected, the line is "toolbar a|[b]"; an index outside the list puts
// no name in brackets.
int ScriptedGui::Toolbar(int selected, const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i)
        if (TakePress(names[i])) selected = int(i);
    std::string line = "toolbar ";
    for (size_t i = 0; i < names.size(); ++i)
        line += (i ? "|" : "") + (int(i) == selected ? "[" + names[i] + "]" : names[i]);
    running.push_back(line);
    return selected;
}

void ScriptedGui::EndScroll() { running.push_back("end scroll"); }

}  // namespace Platform
