#include "platform/gui/ScriptedGui.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void ScriptedGui::Press(const std::string& label) { pending.push_back(label); }

bool ScriptedGui::Drew(const std::string& line) const {
    return std::find(finished.begin(), finished.end(), line) != finished.end();
}

std::vector<std::string> ScriptedGui::Buttons() const {
    std::vector<std::string> labels;
    for (const std::string& line : finished)
        if (line.starts_with("button ")) labels.push_back(line.substr(7));
    return labels;
}

void ScriptedGui::BeginFrame(float) {
    running.clear();
    presses = std::move(pending);
    pending.clear();
}

void ScriptedGui::EndFrame() {
    ++passes;
    finished = std::move(running);
    running.clear();
    missedPresses.insert(missedPresses.end(), presses.begin(), presses.end());
    presses.clear();
}

void ScriptedGui::BeginPane(const std::string& title, const GuiPaneOptions& options) {
    lastPaneOptions = options;
    running.push_back("pane " + title + " " + std::to_string(int(std::lround(options.size.x))) + "x" +
                      std::to_string(int(std::lround(options.size.y))));
}

void ScriptedGui::EndPane() { running.push_back("end pane"); }

bool ScriptedGui::TakePress(const std::string& label) {
    auto it = std::find(presses.begin(), presses.end(), label);
    if (it == presses.end()) return false;
    presses.erase(it);
    return true;
}

bool ScriptedGui::Button(const std::string& label, float, bool enabled) {
    running.push_back("button " + label + (enabled ? "" : " (disabled)"));
    return enabled && TakePress(label);
}

void ScriptedGui::Text(const std::string& text) { running.push_back("text " + text); }

bool ScriptedGui::Checkbox(const std::string& label, bool& value) {
    const bool pressed = TakePress(label);
    if (pressed) value = !value;
    running.push_back("checkbox " + label + (value ? " on" : " off"));
    return pressed;
}

void ScriptedGui::SameLine() { running.push_back("same line"); }

void ScriptedGui::Space(float pixels) { running.push_back("space " + std::to_string(int(std::lround(pixels)))); }

}  // namespace Platform
