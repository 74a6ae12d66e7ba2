#pragma once
// The desktop window (SDL2): it opens with a renderer (accelerated where there is a
// graphics device that is not a software rasteriser, software otherwise), draws the
// render phase's frames, turns the system's events into the frame loop's focus and
// pause, into pointer events and into text input (TextInput), and drives frames in
// real time (vsync). With SDL_VIDEODRIVER=offscreen the same code draws without a
// display, so frames can be saved as pictures. The window is the GUI backend while it
// is open (WindowGui: the developer panes drawn over the frame, which keep the mouse
// events that fall on them).
//
// This header names no SDL type; only the window's sources include SDL.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/input/TextInput.h"
#include "platform/math/Vector.h"
#include "platform/render/RenderBackend.h"

namespace Platform {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Hotel";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    // The software renderer even where a graphics device is there.
    bool software = false;
    // Seconds of game time per frame instead of the real time between frames (0): tests
    // and recordings run the same frames however fast the machine draws.
    float fixedStep = 0;
};

// A pointer event in screen pixels (y up from the bottom), for the input system.
struct WindowPointerEvent {
    enum class Kind { down, move, up, scroll };
    Kind kind = Kind::down;
    Vector2 position;
    int pointerId = 0;  // 0 the mouse, touches from 1
    float scroll = 0;
};

// True for the name of an OpenGL device that rasterises on the processor (Mesa's
// llvmpipe and softpipe, SwiftShader, ...).
bool IsSoftwareRasteriser(std::string_view device);

class Window {
public:
    // Opens the window; throws WindowError with the system's reason.
    explicit Window(WindowOptions options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The backend to give to RenderPhase::SetBackend.
    RenderBackend& backend();
    // Which renderer the system gave ("software", "opengl", ...).
    std::string rendererName() const;
    // Which renderer draws and why, for the log ("the opengl renderer draws on ...").
    const std::string& rendererChoice() const;
    // The OpenGL device the accelerated renderer was given ("llvmpipe (LLVM 15 ...)"),
    // kept or not; empty when none was tried or it is no OpenGL one.
    const std::string& graphicsDevice() const;

    // Handles the pending events: focus and minimise go to the frame loop, pointers
    // to the listener. False once the window was asked to close.
    bool PollEvents();
    // Runs frames in real time until the window closes or `frames` frames ran (all of
    // them when negative). `afterFrame(n)` runs after frame n is drawn, before it is
    // shown (the place to save a picture of it).
    void Run(int frames = -1, const std::function<void(int)>& afterFrame = {});
    // Shows the last drawn frame.
    void Present();
    void SetTitle(const std::string& title);
    // Asks the window to close: Run returns before its next frame.
    void Close();
    // Queues a pointer event as the system's own mouse event (pointer 0) or touch
    // (from 1), so it reaches the game through PollEvents like a real one.
    void PushPointer(const WindowPointerEvent& event);
    // Queues typed text or an editing key as the system's own event, so it reaches the
    // focused text field through PollEvents like a real one. Text of 32 bytes or more
    // throws WindowError (the system's event is that small).
    void PushText(const TextInputEvent& event);
    // Queues a press and release of the key of that name ("F12").
    void PushKey(const std::string& keyName);
    // Where the GUI's toolbar drew the item of that name in the last pass, in window
    // pixels; none when no toolbar showed it.
    std::optional<Rect> GuiToolbarItem(const std::string& name) const;
    // Where the last GUI pass drew the enabled button or checkbox of that label path.
    std::optional<Rect> GuiControl(const std::string& path) const;
    // Saves what the last frame drew; throws WindowError naming the file on failure.
    void SaveScreenshot(const std::filesystem::path& file);

    // Pointer events go to the interface first (UIEventSystem, which hands what it does
    // not take to the world's PointerInput) and, when set, to onPointer.
    std::function<void(const WindowPointerEvent&)> onPointer;
    bool routeToInput = true;

private:
    // Hands a mouse event (window pixels, y down) to the GUI; true when the GUI keeps it.
    bool TakenByGui(WindowPointerEvent::Kind kind, Vector2 point, float scroll);

    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Platform
