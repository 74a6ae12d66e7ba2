#pragma once
// A GUI backend for tests: it writes down each pass's calls, one line a call, and
// presses the buttons a test names. Lines: "pane TITLE WxH", "end pane",
// "button LABEL" (with " (disabled)"), "text TEXT", "checkbox LABEL on|off",
// "same line", "space N".

#include <string>
#include <vector>

#include "platform/gui/Gui.h"

namespace Platform {

class ScriptedGui final : public GuiBackend {
public:
    // The first enabled button with this label in the next pass answers true once
    // (a checkbox with it flips). A press that no control of the pass takes is dropped
    // into `missedPresses`.
    void Press(const std::string& label);

    // The calls of the last finished pass.
    const std::vector<std::string>& lastPass() const { return finished; }
    bool Drew(const std::string& line) const;
    // The labels of the last pass's buttons, in order.
    std::vector<std::string> Buttons() const;

    int passes = 0;
    std::vector<std::string> missedPresses;
    GuiPaneOptions lastPaneOptions;

    void BeginFrame(float deltaSeconds) override;
    void EndFrame() override;
    void BeginPane(const std::string& title, const GuiPaneOptions& options) override;
    void EndPane() override;
    bool Button(const std::string& label, float width, bool enabled) override;
    void Text(const std::string& text) override;
    bool Checkbox(const std::string& label, bool& value) override;
    void SameLine() override;
    void Space(float pixels) override;

private:
    bool TakePress(const std::string& label);

    std::vector<std::string> pending;  // asked for the next pass
    std::vector<std::string> presses;  // of the running pass
    std::vector<std::string> running;
    std::vector<std::string> finished;
};

}  // namespace Platform
