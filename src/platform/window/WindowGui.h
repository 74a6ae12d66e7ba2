#pragma once
// The window's immediate-mode GUI: Dear ImGui, fed with the window's pointer events
// and drawn through the SDL renderer over the frame's scene (ImGui's triangles with
// SDL_RenderGeometry, which the software renderer rasterises as well; the panes'
// backgrounds as filled rectangles under all of it, so panes drawn at once should not
// overlap). A pass in which
// no pane is begun starts no ImGui frame and draws nothing. Included by the window's
// sources only; no ImGui type is named here.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/Gui.h"
#include "platform/math/Vector.h"

namespace Platform {

class WindowGui final : public GuiBackend {
public:
    explicit WindowGui(SDL_Renderer* renderer);
    ~WindowGui() override;
    WindowGui(const WindowGui&) = delete;
    WindowGui& operator=(const WindowGui&) = delete;

    // Pointer events in window pixels, y down.
    void PointerMoved(Vector2 point);
    void PointerButton(Vector2 point, bool down);
    void Wheel(float steps);
    // The keyboard while a text field edits: typed UTF-8 text, and the editing keys
    // (SDL key codes) going down or up.
    void TextTyped(const char* text);
    void Key(SDL_Keycode key, bool down);
    // Where the last pass's toolbar drew that item, in window pixels.
    std::optional<Rect> ToolbarItem(const std::string& name) const;
    // Where the last pass drew the enabled button or checkbox of that label path (the
    // ids pushed around it and its label, joined by "/", as the scripted GUI names
    // it) or of a path ending in it; none when it was not on screen.
    std::optional<Rect> Control(const std::string& path) const;
    // Draws what the last pass built (nothing when it began no pane); false when it drew nothing.
    bool Draw();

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
    bool TakesPointerAt(Vector2 screenPoint) const override;
    bool TakesKeyboard() const override;

private:
    void StartImGuiFrame();
    SDL_Texture* FontTexture();

    SDL_Renderer* renderer;
    SDL_Texture* fontTexture = nullptr;
    float deltaSeconds = 1.0f / 60;
    float paneScale = 1;
    bool frameStarted = false;
    bool drawReady = false;
    // A press and its release inside one frame still reach ImGui as a click.
    bool buttonDown = false;
    bool pressedSinceFrame = false;
    float wheel = 0;
    struct Area {
        float x0, y0, x1, y1;
    };
    std::vector<Area> shownPanes, buildingPanes;
    std::vector<Color> shownBackgrounds, buildingBackgrounds;
    std::vector<std::pair<std::string, Rect>> shownToolbar, buildingToolbar;
    std::vector<std::string> ids;
    std::vector<std::pair<std::string, Rect>> shownControls, buildingControls;
    void NoteControl(const std::string& label);
};

}  // namespace Platform
