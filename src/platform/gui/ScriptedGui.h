#pragma once
// A GUI backend for tests: it writes down each pass's calls, one line a call, and
// presses the buttons a test names. Lines: "pane TITLE WxH", "end pane",
// "button LABEL" (with " (disabled)"), "text TEXT", "checkbox LABEL on|off",
// "same line", "space N", "toolbar A|[B]|C" (B selected; pressing a name selects it), "label TEXT", "field PATH = TEXT", "scroll ID", "end scroll".
// A control's label path is the ids pushed around it and its label, joined by "/"
// ("Main/Coins/apply"); a test names a control by its label or by its path.

#include <map>
#include <optional>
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
    // The text field with this label or path shows this text in the next pass (as if
    // typed), and reports the change.
    void Type(const std::string& label, const std::string& text);
    // The text a field showed in the last pass; none when no field had that path.
    std::optional<std::string> FieldText(const std::string& path) const;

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
    void Label(const std::string& text, float width) override;
    bool TextField(const std::string& label, std::string& text, float width) override;
    void PushId(const std::string& id) override;
    void PopId() override;
    void BeginScroll(const std::string& id, float height) override;
    void EndScroll() override;
    int Toolbar(int selected, const std::vector<std::string>& names) override;

private:
    bool TakePress(const std::string& label);
    std::string PathOf(const std::string& label) const;

    std::vector<std::string> ids;
    std::map<std::string, std::string> pendingTyping, typing;
    std::map<std::string, std::string> fieldsRunning, fieldsFinished;

    std::vector<std::string> pending;  // asked for the next pass
    std::vector<std::string> presses;  // of the running pass
    std::vector<std::string> running;
    std::vector<std::string> finished;
};

}  // namespace Platform
