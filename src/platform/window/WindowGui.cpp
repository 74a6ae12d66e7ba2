/*
 * Runs the developer GUI on Dear ImGui and draws it with an SDL renderer. Input is gathered
 * between frames and handed over when an ImGui frame starts, which happens at the first pane
 * opened after BeginFrame; with no pane open, the widget calls do nothing. Panes and controls are
 * noted in "building" lists while a pass runs, and EndFrame turns these into the "shown" lists.
 * Hit tests and lookups read the shown lists, so they match what is on screen. Draw then paints
 * the finished pass over the game's frame.
 */
#include "platform/window/WindowGui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Platform {

WindowGui::WindowGui(SDL_Renderer* sdlRenderer) : renderer(sdlRenderer) {
    // Checks that the headers compiled here fit the ImGui library linked in, before any of its
    // structures are used.
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Panes are placed by the game each frame: nothing to remember between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendRendererName = "hotel-sdl-renderer";
    // Promises that DrawCommand honours each command's vertex offset. ImGui can then put more than
    // 65,536 vertices in one list though its indices may be 16 bits wide.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Keys are handed in by ImGui's own key numbers.
    for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = key;
    ImGui::StyleColorsDark();
}

// Must run while the SDL renderer still exists, because the font texture belongs to it.
WindowGui::~WindowGui() {
    if (fontTexture) SDL_DestroyTexture(fontTexture);
    ImGui::DestroyContext();
}

namespace {

// The default font has no check mark (U+2713): the atlas gets one drawn here, two
// strokes with soft edges, white with the coverage as alpha like the font's glyphs.
constexpr ImWchar checkMark = 0x2713;
// The stroke coordinates in DrawCheckMark are written for this size, so the two change together.
constexpr int checkSize = 9;

// Projects the point onto the line, clamps the result to the segment and measures from there. For
// the segment (0,0) to (4,0) and the point (6,0), t is 24/16 = 1.5, clamped to 1, and the distance
// is 2 from the end. The two ends must differ, as the squared length is the divisor.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    const float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

void DrawCheckMark(unsigned char* pixels, int atlasWidth, int x0, int y0) {
    for (int y = 0; y < checkSize; ++y) {
        for (int x = 0; x < checkSize; ++x) {
            // Distances are measured from the pixel's centre, hence the half.
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // The nearer stroke counts, which joins the two into one shape without a darker spot
            // where they meet.
            const float d = std::min(SegmentDistance(px, py, 1.0f, 4.5f, 3.5f, 7.5f),
                                     SegmentDistance(px, py, 3.5f, 7.5f, 8.0f, 1.0f));
            // Full up to a distance of 0.6, then fading to nothing at 1.6: a distance of 1.1 gives
            // 0.5, stored as 128.
            const float coverage = std::clamp(1.6f - d, 0.0f, 1.0f);
            unsigned char* at = pixels + (size_t(y0 + y) * size_t(atlasWidth) + size_t(x0 + x)) * 4;
            // White even where the alpha is 0, so that linear scaling doesn't mix a dark fringe
            // into the edges.
            at[0] = at[1] = at[2] = 255;
            at[3] = static_cast<unsigned char>(coverage * 255 + 0.5f);
        }
    }
}

}  // namespace

// Builds the font atlas at its first use and keeps the texture afterwards. The steps depend on
// their order: the check mark's place is reserved before Build packs the atlas, its pixels are
// drawn after that, and only then is the atlas uploaded.
SDL_Texture* WindowGui::FontTexture() {
    if (fontTexture) return fontTexture;
    ImGuiIO& io = ImGui::GetIO();
    ImFont* font = io.Fonts->AddFontDefault();
    // The advance is one pixel more than the glyph, 10 for 9, which leaves a gap after it; the
    // offset lowers it by 3 pixels in the line.
    const int checkRect = io.Fonts->AddCustomRectFontGlyph(font, checkMark, checkSize, checkSize, float(checkSize + 1),
                                                           ImVec2(0, 3));
    io.Fonts->Build();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    if (const ImFontAtlasCustomRect* rect = io.Fonts->GetCustomRectByIndex(checkRect); rect && rect->IsPacked())
        DrawCheckMark(pixels, width, rect->X, rect->Y);
    fontTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!fontTexture) return nullptr;
    SDL_UpdateTexture(fontTexture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(fontTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fontTexture, SDL_ScaleModeLinear);
    // ImGui puts this id into its draw commands, and DrawCommand turns it back into the texture.
    io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture));
    return fontTexture;
}

void WindowGui::PointerMoved(Vector2 point) { ImGui::GetIO().MousePos = ImVec2(point.x, point.y); }

// The press is also remembered apart from the button's state. When press and release both arrive
// between two frames, buttonDown is false again by the next one, but the flag still shows ImGui
// one frame with the button down, and the frame after shows it up: a full click.
void WindowGui::PointerButton(Vector2 point, bool down) {
    ImGui::GetIO().MousePos = ImVec2(point.x, point.y);
    buttonDown = down;
    if (down) pressedSinceFrame = true;
}

// Steps add up until an ImGui frame takes them, so 1 and 0.5 between two frames scroll by 1.5.
void WindowGui::Wheel(float steps) { wheel += steps; }

void WindowGui::TextTyped(const char* text) { ImGui::GetIO().AddInputCharactersUTF8(text); }

// Translates the keys that text editing needs and ignores the others. A key counts as down until
// its release is handed in.
void WindowGui::Key(SDL_Keycode key, bool down) {
    int imguiKey = -1;
    switch (key) {
        case SDLK_BACKSPACE: imguiKey = ImGuiKey_Backspace; break;
        case SDLK_DELETE: imguiKey = ImGuiKey_Delete; break;
        case SDLK_LEFT: imguiKey = ImGuiKey_LeftArrow; break;
        case SDLK_RIGHT: imguiKey = ImGuiKey_RightArrow; break;
        case SDLK_HOME: imguiKey = ImGuiKey_Home; break;
        case SDLK_END: imguiKey = ImGuiKey_End; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: imguiKey = ImGuiKey_Enter; break;
        case SDLK_TAB: imguiKey = ImGuiKey_Tab; break;
        case SDLK_ESCAPE: imguiKey = ImGuiKey_Escape; break;
        default: return;
    }
    ImGui::GetIO().KeysDown[imguiKey] = down;
}

// Reads the last finished pass; if two items share a name, the first one drawn is returned.
std::optional<Rect> WindowGui::ToolbarItem(const std::string& name) const {
    for (const auto& [item, rect] : shownToolbar)
        if (item == name) return rect;
    return std::nullopt;
}

// Accepts the whole path or its tail from a "/" on. For a control shown as "shop/item/Buy", both
// "item/Buy" and "Buy" match, but "tem/Buy" doesn't, as the character before it is "i". The first
// match in drawing order is returned.
std::optional<Rect> WindowGui::Control(const std::string& path) const {
    for (const auto& [shown, rect] : shownControls) {
        // The size test comes first because the subtraction is unsigned and would wrap for a path
        // as long as the name or longer.
        const bool endsWith = shown.size() > path.size() && shown[shown.size() - path.size() - 1] == '/' &&
                              shown.compare(shown.size() - path.size(), path.size(), path) == 0;
        if (shown == path || endsWith) return rect;
    }
    return std::nullopt;
}

// Must directly follow the ImGui call that made the control, since visibility and rectangle are
// those of ImGui's last item. With the ids "shop" and "item" pushed, the label "Buy" is noted as
// "shop/item/Buy".
void WindowGui::NoteControl(const std::string& label) {
    // Only what a tap can reach: drawn inside its pane's (or scroll area's) view.
    if (!ImGui::IsItemVisible()) return;
    std::string path;
    for (const auto& id : ids) path += id + "/";
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    buildingControls.emplace_back(path + label, Rect{min.x, min.y, max.x - min.x, max.y - min.y});
}

// ImGui sets this wish during its frames, so the answer is that of the latest one. Without a
// context there is no IO to read.
bool WindowGui::TakesKeyboard() const { return ImGui::GetCurrentContext() && ImGui::GetIO().WantTextInput; }

bool WindowGui::TakesPointerAt(Vector2 point) const {
    // The left and top edges belong to a pane, the right and bottom ones don't: a pane from 0 to
    // 100 takes 99 but not 100, so two panes side by side don't both claim a point.
    return std::any_of(shownPanes.begin(), shownPanes.end(), [point](const Area& a) {
        return point.x >= a.x0 && point.x < a.x1 && point.y >= a.y0 && point.y < a.y1;
    });
}

// Only resets; ImGui's own frame waits for the first pane, so a frame without panes doesn't pay
// for one.
void WindowGui::BeginFrame(float delta) {
    // ImGui needs a step above 0, which a paused game may not give.
    deltaSeconds = delta > 0 ? delta : 1.0f / 60;
    frameStarted = false;
    buildingPanes.clear();
    buildingBackgrounds.clear();
}

void WindowGui::StartImGuiFrame() {
    ImGuiIO& io = ImGui::GetIO();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    io.DisplaySize = ImVec2(float(std::max(width, 1)), float(std::max(height, 1)));
    io.DeltaTime = deltaSeconds;
    // The flag and the wheel are cleared once handed over, or one click or scroll would be
    // repeated in later frames.
    io.MouseDown[0] = buttonDown || pressedSinceFrame;
    io.MouseWheel = wheel;
    pressedSinceFrame = false;
    wheel = 0;
    // NewFrame requires a built font atlas, so this has to come before it.
    FontTexture();
    ImGui::NewFrame();
    frameStarted = true;
}

// Finishes the pass and publishes it. Without a pane the lists become empty too, so the GUI stops
// claiming the mouse as soon as its panes are gone.
void WindowGui::EndFrame() {
    // ImGui keeps the draw data of its last frame; this stops Draw from showing old panes when
    // none was opened in this pass.
    drawReady = frameStarted;
    // A drawer that threw left its panes open: they are closed before the frame ends.
    if (frameStarted) {
        ImGui::ErrorCheckEndFrameRecover(nullptr);
        ImGui::Render();
    }
    frameStarted = false;
    shownPanes = buildingPanes;
    shownBackgrounds = buildingBackgrounds;
    shownToolbar = std::move(buildingToolbar);
    buildingToolbar.clear();
    shownControls = std::move(buildingControls);
    buildingControls.clear();
    // A drawer that threw may have skipped its PopId calls, and the leftovers would prefix the
    // control paths of the next pass.
    ids.clear();
}

// Opens a pane at a fixed place; the first one of a pass also starts ImGui's frame. The scale
// applies to the font here and, through paneScale, to the widths and heights given to the widgets
// that follow.
void WindowGui::BeginPane(const std::string& title, const GuiPaneOptions& options) {
    if (!frameStarted) StartImGuiFrame();
    ImGui::SetNextWindowPos(ImVec2(options.position.x, options.position.y));
    ImGui::SetNextWindowSize(ImVec2(options.size.x, options.size.y));
    // The pane's background is filled by the renderer itself (Draw): a large pane
    // blended as textured triangles costs the software renderer milliseconds.
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoBackground;
    ImVec4 background = ImGui::GetStyleColorVec4(ImGuiCol_WindowBg);
    if (options.background) {
        const Color c = *options.background;
        background = ImVec4(c.r, c.g, c.b, c.a);
    }
    ImGui::Begin(title.c_str(), nullptr, flags);
    ImGui::SetWindowFontScale(options.scale);
    paneScale = options.scale;
    // Stored as corners: position (10,20) and size (300,200) give 10, 20, 310, 220. Area and
    // background are pushed together because Draw pairs them by index.
    buildingPanes.push_back({options.position.x, options.position.y, options.position.x + options.size.x,
                             options.position.y + options.size.y});
    buildingBackgrounds.push_back({background.x, background.y, background.z, background.w});
}

void WindowGui::EndPane() {
    if (frameStarted) ImGui::End();
}

bool WindowGui::Button(const std::string& label, float width, bool enabled) {
    if (!frameStarted) return false;
    if (!enabled) ImGui::BeginDisabled();
    // A width too small for the label grows to fit it: nothing is clipped.
    const float fits = ImGui::CalcTextSize(label.c_str(), nullptr, true).x + ImGui::GetStyle().FramePadding.x * 2;
    // A width of 80 at scale 2 asks for 160; if the label needs 180, 180 is used. Without a width,
    // 0 lets ImGui size the button to its label.
    const float shown = width > 0 ? std::max(width * paneScale, fits) : 0;
    const bool pressed = ImGui::Button(label.c_str(), ImVec2(shown, 0));
    // Disabled buttons aren't noted, so Control doesn't lead a caller to one that can't be
    // pressed.
    if (enabled) NoteControl(label);
    if (!enabled) ImGui::EndDisabled();
    return pressed && enabled;
}

void WindowGui::Text(const std::string& text) {
    // Unformatted, so a percent sign in the text is shown as it is and not read as a format.
    if (frameStarted) ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
}

bool WindowGui::Checkbox(const std::string& label, bool& value) {
    if (!frameStarted) return false;
    const bool changed = ImGui::Checkbox(label.c_str(), &value);
    NoteControl(label);
    return changed;
}

void WindowGui::SameLine() {
    if (frameStarted) ImGui::SameLine();
}

void WindowGui::Space(float pixels) {
    if (frameStarted) ImGui::Dummy(ImVec2(0, pixels * paneScale));
}

// With a width it forms a column: the next widget goes on the same line at a fixed distance from
// the label's start. With no width the next widget starts a new line.
void WindowGui::Label(const std::string& text, float width) {
    if (!frameStarted) return;
    const float start = ImGui::GetCursorPosX();
    // Lowers the text to line up with the framed field or button that follows it.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
    if (width <= 0) return;
    const float fits = ImGui::CalcTextSize(text.c_str()).x + ImGui::GetStyle().ItemSpacing.x;
    // From a start of 8, a width of 100 at scale 1.5 puts the next widget at 158; a text longer
    // than that pushes it further, so the two don't overlap.
    ImGui::SameLine(start + std::max(width * paneScale, fits));
}

bool WindowGui::TextField(const std::string& label, std::string& text, float width) {
    if (!frameStarted) return false;
    char buffer[512];
    // One byte is kept for the terminator, so the field holds at most 511 bytes.
    const size_t length = std::min(text.size(), sizeof buffer - 1);
    std::copy_n(text.data(), length, buffer);
    buffer[length] = '\0';
    if (width > 0) ImGui::SetNextItemWidth(width * paneScale);
    // The "##" keeps the label as ImGui's id without showing it. The caller's text is written only
    // when the field reports an edit.
    if (!ImGui::InputText(("##" + label).c_str(), buffer, sizeof buffer)) return false;
    text = buffer;
    return true;
}

// Kept twice: ImGui's stack tells apart widgets with equal labels, and the own list builds the
// paths for NoteControl. Both must be pushed and popped together.
void WindowGui::PushId(const std::string& id) {
    if (!frameStarted) return;
    ImGui::PushID(id.c_str());
    ids.push_back(id);
}

void WindowGui::PopId() {
    if (!frameStarted) return;
    ImGui::PopID();
    if (!ids.empty()) ids.pop_back();
}

void WindowGui::BeginScroll(const std::string& id, float height) {
    // The 0 lets the area take the width that is left in the pane.
    if (frameStarted) ImGui::BeginChild(id.c_str(), ImVec2(0, height * paneScale));
}

void WindowGui::EndScroll() {
    if (frameStarted) ImGui::EndChild();
}

// Returns the index of the pressed item, or the selected one if none was pressed. A selection
// outside the list highlights nothing.
int WindowGui::Toolbar(int selected, const std::vector<std::string>& names) {
    if (!frameStarted) return selected;
    int chosen = selected;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i) ImGui::SameLine();
        // Fixed before the button runs, so the colour pushed is popped again even when a press
        // changes the choice.
        const bool current = int(i) == selected;
        if (current) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        if (ImGui::Button(names[i].c_str())) chosen = int(i);
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        buildingToolbar.emplace_back(names[i], Rect{min.x, min.y, max.x - min.x, max.y - min.y});
        if (current) ImGui::PopStyleColor();
    }
    return chosen;
}

namespace {

// Hands ImGui's interleaved vertices to SDL without copying: position, colour and texture
// coordinates are read from one array with the vertex size as stride. The indices count from the
// command's vertex offset, so the base pointer and the vertex count are both shifted by it.
void DrawCommand(SDL_Renderer* renderer, const ImDrawList* list, const ImDrawCmd& cmd) {
    const ImDrawVert* first = list->VtxBuffer.Data + cmd.VtxOffset;
    const auto* bytes = reinterpret_cast<const unsigned char*>(first);
    SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()),
                          reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, pos)), int(sizeof(ImDrawVert)),
                          reinterpret_cast<const SDL_Color*>(bytes + offsetof(ImDrawVert, col)), int(sizeof(ImDrawVert)),
                          reinterpret_cast<const float*>(bytes + offsetof(ImDrawVert, uv)), int(sizeof(ImDrawVert)),
                          list->VtxBuffer.Size - int(cmd.VtxOffset), list->IdxBuffer.Data + cmd.IdxOffset,
                          int(cmd.ElemCount), int(sizeof(ImDrawIdx)));
}

}  // namespace

// Paints the last finished pass and returns whether there was one to paint. Pane backgrounds are
// filled first and ImGui's triangles go on top. The clip rectangle and the draw blend mode are put
// back afterwards, since the renderer is shared with the game's drawing.
bool WindowGui::Draw() {
    if (!drawReady) return false;
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || data->CmdListsCount == 0) return false;
    SDL_Rect previousClip{};
    SDL_RenderGetClipRect(renderer, &previousClip);
    const bool wasClipping = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    // A clip left by the game's drawing would otherwise cut the pane backgrounds.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_BlendMode previousBlend{};
    SDL_GetRenderDrawBlendMode(renderer, &previousBlend);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (size_t i = 0; i < shownPanes.size() && i < shownBackgrounds.size(); ++i) {
        const Area& a = shownPanes[i];
        const Color& c = shownBackgrounds[i];
        // Clamped before scaling, as a value above 1 would overflow the byte; 0.5 becomes 128.
        const auto channel = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
        // An opaque one is a plain fill, far cheaper than a blend.
        SDL_SetRenderDrawBlendMode(renderer, c.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
        const SDL_FRect rect{a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0};
        SDL_RenderFillRectF(renderer, &rect);
    }
    SDL_SetRenderDrawBlendMode(renderer, previousBlend);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // A command with a callback carries no triangles.
            if (cmd.UserCallback) continue;
            const ImVec2 off = data->DisplayPos;
            // ImGui gives two corners and SDL wants a corner and a size: 10, 20, 110, 70 becomes x
            // 10, y 20, width 100, height 50.
            const SDL_Rect clip{int(cmd.ClipRect.x - off.x), int(cmd.ClipRect.y - off.y),
                                int(cmd.ClipRect.z - cmd.ClipRect.x), int(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer, &clip);
            DrawCommand(renderer, list, cmd);
        }
    }
    SDL_RenderSetClipRect(renderer, wasClipping ? &previousClip : nullptr);
    return true;
}

}  // namespace Platform
