#pragma once
// The immediate-mode GUI that developer panes draw with. Once a frame the GUI pass
// (GuiPass) calls its drawers, and they call these functions, which the installed
// backend answers: the window's Dear ImGui, or a scripted one in tests. Without a
// backend no pass runs, so headless programs pay nothing.
//
// Positions and sizes are GUI pixels from the screen's top-left.

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace Platform {

struct GuiPaneOptions {
    Vector2 position;
    Vector2 size;
    float scale = 1;
    std::optional<Color> background;
};

class GuiBackend {
public:
    virtual ~GuiBackend() = default;
    virtual void BeginFrame(float deltaSeconds) = 0;
    virtual void EndFrame() = 0;
    // Every BeginPane is closed by EndPane, in the same pass.
    virtual void BeginPane(const std::string& title, const GuiPaneOptions& options) = 0;
    virtual void EndPane() = 0;
    // True in the pass in which it was pressed; a disabled button is never pressed.
    // A width of 0 fits the label.
    virtual bool Button(const std::string& label, float width, bool enabled) = 0;
    virtual void Text(const std::string& text) = 0;
    // True when the press changed the value.
    virtual bool Checkbox(const std::string& label, bool& value) = 0;
    // The next control on the line of the last one.
    virtual void SameLine() = 0;
    virtual void Space(float pixels) = 0;
    // A text of fixed width (0: as wide as the text).
    virtual void Label(const std::string& text, float width) = 0;
    // Edits the text in place; true in the pass in which the edit changed it. The
    // label is the field's id and is not shown.
    virtual bool TextField(const std::string& label, std::string& text, float width) = 0;
    // Scopes the ids (and a test's label paths) of the controls between them, so that
    // two rows may each have an "apply" button.
    virtual void PushId(const std::string& id) = 0;
    virtual void PopId() = 0;
    // A region of the pane that scrolls vertically; height 0 fills the rest of the pane.
    virtual void BeginScroll(const std::string& id, float height) = 0;
    virtual void EndScroll() = 0;
    // A row of buttons of which one is selected; answers the selection after this pass.
    virtual int Toolbar(int selected, const std::vector<std::string>& names) = 0;
    // Whether the GUI edits text now (the game then does not hear the keys).
    virtual bool TakesKeyboard() const { return false; }
    // Whether the GUI takes the pointer at this screen point (y down), so that the
    // game does not hear it.
    virtual bool TakesPointerAt(Vector2 /*screenPoint*/) const { return false; }
};

class Gui {
public:
    // Installs the backend (none: no GUI). The first one registers the GUI pass with
    // the frame loop.
    static void SetBackend(GuiBackend* backend);
    static GuiBackend* backend();

    static void BeginPane(const std::string& title, const GuiPaneOptions& options);
    static void EndPane();
    static bool Button(const std::string& label, float width = 0, bool enabled = true);
    static void Text(const std::string& text);
    static bool Checkbox(const std::string& label, bool& value);
    static void SameLine();
    static void Space(float pixels);
    static void Label(const std::string& text, float width = 0);
    static bool TextField(const std::string& label, std::string& text, float width = 0);
    static void PushId(const std::string& id);
    static void PopId();
    static void BeginScroll(const std::string& id, float height = 0);
    static void EndScroll();
    static int Toolbar(int selected, const std::vector<std::string>& names);
    static bool TakesKeyboard();
};

}  // namespace Platform
