/*
 * Opens an SDL window, picks the renderer that draws into it and runs the frame loop over both.
 * The constructor tries an accelerated renderer, falls back to SDL's software one, then hooks the
 * GUI, picture decoding, pointer mapping and text input to the window; the state's destructor
 * unhooks and frees them in a fixed order. Run polls events, runs a frame, calls the caller's
 * hook, then presents. PollEvents offers mouse and key input to the GUI before the game sees it.
 * The Push functions feed made-up input into SDL's own queue, so it takes the same path as real
 * input.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/device/GraphicsDevice.h"
#include "platform/gui/Gui.h"
#include "platform/input/KeyPresses.h"
#include "platform/input/PointerInput.h"
#include "platform/input/TextInput.h"
#include "platform/render/PictureDecoder.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/window/LargeBlocks.h"
#include "platform/window/SdlPictureDecode.h"
#include "platform/window/SdlRenderBackend.h"
#include "platform/window/WindowGui.h"

namespace Platform {
namespace {

using GlGetString = const unsigned char* (*)(unsigned int);
using GlFinish = void (*)();
// Declared here because no OpenGL header is included: the entry points are looked up at run time
// through SDL, and these values are passed to them.
constexpr unsigned int glVendor = 0x1F00;        // GL_VENDOR
constexpr unsigned int glRendererName = 0x1F01;  // GL_RENDERER
constexpr unsigned int glVersion = 0x1F02;       // GL_VERSION

// The prefix test covers SDL's "opengl", "opengles" and "opengles2" renderers alike. A failed
// query or a missing name counts as no OpenGL, so callers go on without a context.
bool IsGlRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    return std::string_view(info.name).starts_with("opengl");
}

// A string of the renderer's OpenGL context ("" for other renderers).
std::string GlStringOf(SDL_Renderer* renderer, unsigned int which) {
    if (!IsGlRenderer(renderer)) return "";
    // The lookup and the call need the renderer's context to be current, which is why the renderer
    // is checked first. Both the function and the string it returns may be null, and either case
    // ends as "".
    auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(which) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string GlDeviceOf(SDL_Renderer* renderer) { return GlStringOf(renderer, glRendererName); }

// The OpenGL context's own words where the renderer has one, else SDL's renderer
// by its name and SDL's version.
GraphicsDeviceFacts GraphicsDeviceOf(SDL_Renderer* renderer) {
    // Each of the three facts falls back by itself, so a context that reports a vendor but no
    // version still keeps its vendor.
    GraphicsDeviceFacts facts{GlStringOf(renderer, glVendor), GlDeviceOf(renderer), GlStringOf(renderer, glVersion)};
    if (facts.vendor.empty()) facts.vendor = "SDL";
    if (facts.name.empty()) {
        SDL_RendererInfo info{};
        facts.name = SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
    }
    if (facts.version.empty()) {
        // The linked library is asked, not the headers, because the two can differ when SDL is a
        // shared library.
        SDL_version linked{};
        SDL_GetVersion(&linked);
        facts.version = "SDL " + std::to_string(linked.major) + "." + std::to_string(linked.minor) + "." +
                        std::to_string(linked.patch);
    }
    return facts;
}

}  // namespace

// Lowers the name and looks for a known rasteriser anywhere in it, so "llvmpipe (LLVM 15 ...)"
// matches by its first word. Entries in the list must be lower case or they can't match. An empty
// name gives false, so a renderer without OpenGL isn't taken for a rasteriser.
bool IsSoftwareRasteriser(std::string_view device) {
    static constexpr std::array<std::string_view, 7> names = {"llvmpipe",           "softpipe",
                                                              "swrast",             "software rasterizer",
                                                              "swiftshader",        "basic render driver",
                                                              "apple software renderer"};
    std::string lower(device);
    // The cast matters: std::tolower is undefined for negative values, which a plain char above
    // 127 can be.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

// Made before anything that can fail in the constructor, so a WindowError thrown halfway still
// runs the destructor below on whatever exists by then. That is why the destructor tests its
// pointers.
struct Window::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<WindowGui> gui;
    // The last answer of the GUI's TakesKeyboard that PollEvents acted on. Keeping it lets SDL's
    // text input be started or stopped on a change instead of at each poll.
    bool guiTyping = false;
    // A press that the GUI took: its moves and its release stay with the GUI.
    bool guiHasPointer = false;
    // Set by the system's quit and close events and by Close, and not cleared again: from then on
    // PollEvents returns false and Run ends.
    bool closed = false;
    // Remembers that the pause came from minimising, so that maximising an ordinary window doesn't
    // send an unpause that had no pause before it. Run also slows down while it is set.
    bool minimised = false;
    // With vsync asked for, the loop also keeps to 60 Hz itself: a renderer may not wait
    // for the display (the software one, a virtual display), and the game needs no more.
    bool paceFrames = false;
    // Above 0 it replaces the measured frame time; 0 means the clock is used.
    float fixedStep = 0;
    // Without a display (the offscreen driver) or on a software rasteriser the OpenGL
    // work of a frame is finished after it is shown: the offscreen buffer swap does
    // nothing, and Mesa's rasteriser then keeps every frame's commands and their
    // memory. On a display the swap ends the frame's work.
    GlFinish glFinish = nullptr;
    // Filled from the accelerated renderer and kept even if that renderer is then dropped, so it
    // can name a device that isn't the one drawing.
    std::string device;
    std::string rendererChoice;

    // Runs in reverse of the setup. The GUI goes before the renderer because its font texture
    // belongs to that renderer, and the render backend goes before the renderer it was built on.
    // The renderer goes before its window, and the video subsystem last.
    ~State() {
        // Another backend may have been set since; only this window's own is taken away, so the
        // global pointer isn't left on a freed object and a newer backend isn't lost.
        if (gui && Gui::backend() == gui.get()) Gui::SetBackend(nullptr);
        gui.reset();
        PictureDecoder::Reset();
        GraphicsDevice::ResetFacts();
        // The listener set by the constructor calls SDL, so it is removed before the video
        // subsystem ends.
        TextInput::SetActiveListener({});
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (TTF_WasInit()) TTF_Quit();
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// The order matters: hints before the renderer that reads them, the renderer before the backend
// and GUI built on it, and the global hooks after all that can throw a WindowError here. A failure
// thus leaves no hook pointing at a window that doesn't exist.
Window::Window(WindowOptions options) : state(std::make_unique<State>()) {
    // The software renderer draws into the window's own memory; without this SDL may
    // show that memory through an emulated graphics device, which costs more than the drawing.
    if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    LargeBlocks::InstallForSdl();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(std::string("cannot start video: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state->window) throw WindowError(std::string("cannot open the window: ") + SDL_GetError());
    // Only the accelerated renderer is given the flag; the software one is paced by Run.
    Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!options.software) {
        state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_ACCELERATED | vsync);
        // Read while this renderer is alive, since its OpenGL context goes with it. The name is
        // needed below both for the test and for the log line.
        if (state->renderer) state->device = GlDeviceOf(state->renderer);
        // An OpenGL that rasterises on the processor costs many times what the software
        // renderer's own blending does; a renderer named in SDL_RENDER_DRIVER is kept.
        const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        if (state->renderer && IsSoftwareRasteriser(state->device) && !(named && *named)) {
            // The rejected renderer must be gone before another is made, as SDL allows one
            // renderer for a window.
            SDL_DestroyRenderer(state->renderer);
            state->renderer = nullptr;
            state->rendererChoice =
                "the graphics driver " + state->device + " rasterises on the processor: the software renderer draws";
            // The same hint as at the top, set now because the software renderer wasn't asked for
            // at the start. It has to precede the creation of that renderer.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    // Reached with a null renderer in three cases: software was asked for, no accelerated renderer
    // could be made, or one was made and dropped above. Only if this fails too is there nothing to
    // draw with.
    if (!state->renderer) state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
    if (!state->renderer) throw WindowError(std::string("cannot make a renderer: ") + SDL_GetError());
    const char* video = SDL_GetCurrentVideoDriver();
    const bool noDisplay = video && std::string_view(video) == "offscreen";
    // Asks the renderer in use, not just the device name: after the switch to software the name
    // still says llvmpipe, but there is no OpenGL context left whose work could be finished.
    if (IsGlRenderer(state->renderer) && (noDisplay || IsSoftwareRasteriser(state->device)))
        state->glFinish = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
    // Already filled if an accelerated renderer was dropped, and that reason must not be
    // overwritten. Otherwise the text depends on whether software was asked for and whether an
    // OpenGL device name is known.
    if (state->rendererChoice.empty())
        state->rendererChoice = options.software ? "the software renderer draws, as asked"
                                : state->device.empty() ? "the " + rendererName() + " renderer draws"
                                                        : "the " + rendererName() + " renderer draws on " + state->device;
    LogWrite(LogLevel::info, "window", state->rendererChoice);
    GraphicsDevice::SetFacts(GraphicsDeviceOf(state->renderer));
    // SDL's draw colour ignores alpha by default; with this mode, filled shapes are blended by it.
    SDL_SetRenderDrawBlendMode(state->renderer, SDL_BLENDMODE_BLEND);
    state->paceFrames = options.vsync;
    state->fixedStep = options.fixedStep;
    state->backend = std::make_unique<SdlRenderBackend>(state->renderer);
    state->gui = std::make_unique<WindowGui>(state->renderer);
    // The plain pointer is enough because the state owns both objects, and no frame is drawn
    // between the end of the GUI and that of the backend.
    state->backend->overlay = [gui = state->gui.get()] { return gui->Draw(); };
    Gui::SetBackend(state->gui.get());
    // Downloaded pictures (other players' portraits) show their pixels in the window.
    PictureDecoder::Install(DecodeWithSdlImage);
    // Taps land in the world the main camera shows.
    PointerInput::SetScreenToWorld([](Vector2 screen) {
        // With no main camera the screen point is returned as it is, so a tap still has a
        // position.
        Camera* camera = Camera::main();
        return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy() : screen;
    });

    // The system's text input (and a touch keyboard) runs only while a text field has
    // the focus; SDL starts it with the window.
    SDL_StopTextInput();
    // Captures nothing, so it doesn't depend on this window's address. It is called with true when
    // text input should run and with false when it should end.
    TextInput::SetActiveListener([](bool active) { active ? SDL_StartTextInput() : SDL_StopTextInput(); });

    int w = 0, h = 0;
    // The output size is in pixels and can exceed the size asked for, since the window allows
    // high-DPI output: 1280 wide may be 2560 at a scale of 2.
    SDL_GetRendererOutputSize(state->renderer, &w, &h);
    Screen::SetSize(w, h);
    float dpi = 0;
    // The first value SDL fills is the diagonal DPI. If the display reports none, Screen keeps the
    // value it had.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(state->window), &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
}

// Defined here and not in the header because unique_ptr needs the complete State to delete it.
Window::~Window() = default;

// The reference is valid only as long as the window, which owns the backend.
RenderBackend& Window::backend() { return *state->backend; }

const std::string& Window::rendererChoice() const { return state->rendererChoice; }

const std::string& Window::graphicsDevice() const { return state->device; }

std::string Window::rendererName() const {
    // Cleared first, so a failed query leaves a null name and gives "".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(state->renderer, &info);
    return info.name ? info.name : "";
}

// Decides who owns a mouse event. Ownership is settled at the press and lasts until the release: a
// drag begun on a pane stays with the GUI after it leaves the pane, and one begun on the game
// stays with the game when it crosses a pane. PollEvents calls it for pointer 0 only.
bool Window::TakenByGui(WindowPointerEvent::Kind kind, Vector2 point, float scroll) {
    WindowGui& gui = *state->gui;
    switch (kind) {
        // The GUI hears of moves it doesn't keep, so that its hover highlights follow the mouse.
        case WindowPointerEvent::Kind::move: gui.PointerMoved(point); return state->guiHasPointer;
        case WindowPointerEvent::Kind::down:
            gui.PointerButton(point, true);
            state->guiHasPointer = gui.TakesPointerAt(point);
            return state->guiHasPointer;
        case WindowPointerEvent::Kind::up: {
            // Told to the GUI whoever owns the press; otherwise its button could stay down after a
            // release elsewhere.
            gui.PointerButton(point, false);
            // Read before the flag is cleared, since the release still belongs to the owner of the
            // press.
            const bool taken = state->guiHasPointer;
            state->guiHasPointer = false;
            return taken;
        }
        case WindowPointerEvent::Kind::scroll:
            // The wheel has no press to follow, so the point alone decides. Steps outside the
            // panes aren't passed on, or a pane would scroll while the mouse is over the game.
            if (!gui.TakesPointerAt(point)) return false;
            gui.Wheel(scroll);
            return true;
    }
    return false;
}

// Drains SDL's queue and hands each event to its receiver. For the keyboard the GUI goes first
// while one of its fields is edited, then the game's text input, and key presses reach KeyPresses
// only when no text receiver has the focus.
bool Window::PollEvents() {
    SDL_Event event;
    // Kept in a local that the lambda below holds by reference: a resize in the middle of the
    // queue updates it, and the events after it are flipped with the new height.
    int h = Screen::height();
    auto pointer = [&](WindowPointerEvent::Kind kind, float x, float y, int id, float scroll = 0) {
        // SDL counts y down from the top and the game up from the bottom: at a height of 720, y
        // 100 becomes 620. The GUI is given the unflipped point, as its panes are laid out from
        // the top.
        WindowPointerEvent e{kind, {x, float(h) - y}, id, scroll};
        // Touches have ids from 1 and go past the GUI; only the mouse can be kept by it. A kept
        // event reaches neither onPointer nor the input system.
        if (id == 0 && TakenByGui(kind, {x, y}, scroll)) return;
        if (onPointer) onPointer(e);
        if (!routeToInput) return;
        switch (kind) {
            case WindowPointerEvent::Kind::down: UIEventSystem::PointerDown(id, e.position); break;
            case WindowPointerEvent::Kind::move: UIEventSystem::PointerMove(id, e.position); break;
            case WindowPointerEvent::Kind::up: UIEventSystem::PointerUp(id, e.position); break;
            case WindowPointerEvent::Kind::scroll: UIEventSystem::Scroll(e.position, {0, scroll}); break;
        }
    };
    // A GUI text field being edited needs the system's text input as a focused
    // receiver does; it ends with the edit unless a receiver still has the focus.
    const bool guiTyping = state->gui && state->gui->TakesKeyboard();
    if (guiTyping != state->guiTyping) {
        state->guiTyping = guiTyping;
        if (guiTyping) SDL_StartTextInput();
        else if (!TextInput::focused()) SDL_StopTextInput();
    }
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: state->closed = true; break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: FrameLoop::SetApplicationFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: FrameLoop::SetApplicationFocus(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        state->minimised = true;
                        FrameLoop::SetApplicationPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // Maximised also arrives for a window that wasn't minimised; only the end
                        // of a real minimise lifts the pause.
                        if (state->minimised) {
                            state->minimised = false;
                            FrameLoop::SetApplicationPaused(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int w = 0, hh = 0;
                        SDL_GetRendererOutputSize(state->renderer, &w, &hh);
                        Screen::SetSize(w, hh);
                        // Without this, clicks later in the same queue would be flipped with the
                        // old height.
                        h = hh;
                        break;
                    }
                    case SDL_WINDOWEVENT_CLOSE: state->closed = true; break;
                    default: break;
                }
                break;
            // Only the primary button presses: a right or middle click reaches no one.
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes mouse events out of touches and marks them with this id. They are
                // skipped because the finger events below report the same touch, which would
                // otherwise count twice.
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                    pointer(WindowPointerEvent::Kind::down, float(event.button.x), float(event.button.y), 0);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                    pointer(WindowPointerEvent::Kind::up, float(event.button.x), float(event.button.y), 0);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    pointer(WindowPointerEvent::Kind::move, float(event.motion.x), float(event.motion.y), 0);
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                // The position is taken from SDL's mouse state and not from the wheel event, which
                // is why PushPointer moves the mouse before it queues a scroll.
                SDL_GetMouseState(&x, &y);
                pointer(WindowPointerEvent::Kind::scroll, float(x), float(y), 0, event.wheel.preciseY);
                break;
            }
            case SDL_TEXTINPUT:
                if (state->gui && state->gui->TakesKeyboard()) {
                    state->gui->TextTyped(event.text.text);
                    break;
                }
                TextInput::Deliver({TextInputEvent::Kind::text, event.text.text});
                break;
            case SDL_TEXTEDITING:
                TextInput::Deliver({TextInputEvent::Kind::composition, event.edit.text});
                break;
            case SDL_KEYUP:
                // Sent even when the GUI has no field in edit: the edit may have ended between
                // press and release, and the key would otherwise stay down in ImGui.
                if (state->gui) state->gui->Key(event.key.keysym.sym, false);
                break;
            case SDL_KEYDOWN:
                // While a GUI field is edited it gets the key alone, so typing there triggers no
                // game shortcut and edits no game text.
                if (state->gui && state->gui->TakesKeyboard()) {
                    state->gui->Key(event.key.keysym.sym, true);
                    break;
                }
                // With a text receiver in focus, a letter is text and not a shortcut. The editing
                // keys below are delivered in either case.
                if (!TextInput::focused()) KeyPresses::Deliver(SDL_GetKeyName(event.key.keysym.sym));
                switch (event.key.keysym.sym) {
                    case SDLK_BACKSPACE: TextInput::Deliver({TextInputEvent::Kind::backspace, {}}); break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: TextInput::Deliver({TextInputEvent::Kind::enter, {}}); break;
                    case SDLK_ESCAPE: TextInput::Deliver({TextInputEvent::Kind::escape, {}}); break;
                    default: break;
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                auto kind = event.type == SDL_FINGERDOWN ? WindowPointerEvent::Kind::down
                            : event.type == SDL_FINGERUP ? WindowPointerEvent::Kind::up
                                                         : WindowPointerEvent::Kind::move;
                // SDL gives touch positions as fractions of the window, so 0.5 at a width of 1280
                // is pixel 640. The id is folded below 1000 and raised by one to stay clear of the
                // mouse's 0: finger 0 becomes pointer 1, finger 2345 becomes pointer 346.
                pointer(kind, event.tfinger.x * float(Screen::width()), event.tfinger.y * float(h),
                        int(event.tfinger.fingerId % 1000) + 1);
                break;
            }
            default: break;
        }
    }
    return !state->closed;
}

void Window::Present() {
    SDL_RenderPresent(state->renderer);
    // After the present, so that the wait covers the work of the frame just shown.
    if (state->glFinish) state->glFinish();
}

void Window::Close() { state->closed = true; }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(state->window, title.c_str()); }

// The inverse of what PollEvents does with pointers: y is flipped back to count from the top,
// touch pixels become fractions and the pointer id loses its one. Pointer 3 is queued as finger 2
// and comes out as pointer 3 again.
void Window::PushPointer(const WindowPointerEvent& e) {
    SDL_Event event{};
    const int h = Screen::height();
    const float x = e.position.x, y = float(h) - e.position.y;
    if (e.pointerId > 0) {
        event.type = e.kind == WindowPointerEvent::Kind::down ? SDL_FINGERDOWN
                     : e.kind == WindowPointerEvent::Kind::up ? SDL_FINGERUP
                                                              : SDL_FINGERMOTION;
        event.tfinger.fingerId = e.pointerId - 1;
        // At least 1, so that a screen without a size doesn't divide by zero.
        event.tfinger.x = x / float(std::max(1, Screen::width()));
        event.tfinger.y = y / float(std::max(1, h));
    } else if (e.kind == WindowPointerEvent::Kind::scroll) {
        // PollEvents reads the wheel's position from the mouse state, so the mouse has to be there
        // first.
        SDL_WarpMouseInWindow(state->window, int(x), int(y));
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = int(e.scroll);
        // The precise value is the one PollEvents reads; the whole steps beside it lose the
        // fraction, so a scroll of 0.5 has y 0 but preciseY 0.5.
        event.wheel.preciseY = e.scroll;
    } else if (e.kind == WindowPointerEvent::Kind::move) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = int(x);
        event.motion.y = int(y);
    } else {
        event.type = e.kind == WindowPointerEvent::Kind::down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = e.kind == WindowPointerEvent::Kind::down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = int(x);
        event.button.y = int(y);
    }
    // SDL returns 0 for an event dropped by a filter and a negative value on error, so only the
    // error throws.
    if (SDL_PushEvent(&event) < 0) throw WindowError(std::string("cannot queue a pointer event: ") + SDL_GetError());
}

void Window::PushKey(const std::string& keyName) {
    const SDL_Keycode sym = SDL_GetKeyFromName(keyName.c_str());
    // Checked before anything is queued, so a wrong name leaves no half of a key press behind.
    if (sym == SDLK_UNKNOWN) throw WindowError("no key named " + keyName);
    // Press first, then release, as two events. Only the key code is filled in, the part
    // PollEvents reads.
    for (const bool down : {true, false}) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = sym;
        if (SDL_PushEvent(&event) < 0) throw WindowError(std::string("cannot queue a key event: ") + SDL_GetError());
    }
}

std::optional<Rect> Window::GuiToolbarItem(const std::string& name) const { return state->gui->ToolbarItem(name); }
std::optional<Rect> Window::GuiControl(const std::string& path) const { return state->gui->Control(path); }

// Editing keys are queued as key presses without a release; text and composition use SDL's two
// text events.
void Window::PushText(const TextInputEvent& e) {
    SDL_Event event{};
    // Leaves the event unsent; the single push at the end serves all kinds.
    auto key = [&](SDL_Keycode sym) {
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = sym;
    };
    switch (e.kind) {
        case TextInputEvent::Kind::backspace: key(SDLK_BACKSPACE); break;
        case TextInputEvent::Kind::enter: key(SDLK_RETURN); break;
        case TextInputEvent::Kind::escape: key(SDLK_ESCAPE); break;
        case TextInputEvent::Kind::text:
        case TextInputEvent::Kind::composition: {
            // The system's event holds at most 31 bytes of text.
            if (e.text.size() >= sizeof(event.text.text)) throw WindowError("text too long for one event: " + e.text);
            event.type = e.kind == TextInputEvent::Kind::text ? SDL_TEXTINPUT : SDL_TEXTEDITING;
            char* into = e.kind == TextInputEvent::Kind::text ? event.text.text : event.edit.text;
            // No terminator is written: the event was zeroed and the size check leaves at least
            // one zero byte after the text.
            std::copy(e.text.begin(), e.text.end(), into);
            break;
        }
    }
    if (SDL_PushEvent(&event) < 0) throw WindowError(std::string("cannot queue a key event: ") + SDL_GetError());
}

// Frames count from 1; a negative count runs until closing and 0 runs none. A close request is
// noticed at the poll, so one made during a frame still lets that frame be shown.
void Window::Run(int frames, const std::function<void(int)>& afterFrame) {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    for (int n = 1; frames < 0 || n <= frames; ++n) {
        if (!PollEvents()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a dragged window, a debugger) counts as one slow frame.
        float dt = state->fixedStep > 0 ? state->fixedStep : std::min(float(double(now - last) / frequency), 0.1f);
        // Taken from the same reading as the step, so the time spent on this frame is part of the
        // next step and none is lost between the two.
        last = now;
        state->backend->frameBegun = std::chrono::steady_clock::now();
        FrameLoop::RunFrame(dt);
        if (afterFrame) afterFrame(n);
        Present();
        if (state->minimised) {
            // Nothing is visible, so the loop idles at no more than about 20 frames a second.
            SDL_Delay(50);
        } else if (state->paceFrames) {
            // Measured after the present, so time spent waiting for the display counts. A frame
            // that took 5 ms has 11.67 ms left and sleeps 11, since the cast drops the fraction;
            // one that already took a sixtieth of a second doesn't sleep.
            double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
        }
    }
}

// Reads the renderer's current pixels into a surface and writes that as PNG. Run's afterFrame is
// the place for it, because after a present the contents of the back buffer are no longer certain.
void Window::SaveScreenshot(const std::filesystem::path& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state->renderer, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) throw WindowError(file.string() + ": " + SDL_GetError());
    bool ok = SDL_RenderReadPixels(state->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch) == 0;
    // The frame is opaque; the renderer may leave alpha unset.
    if (ok)
        for (int y = 0; y < h; ++y) {
            // Rows are stepped by the pitch, which may be wider than the pixels in them.
            auto* row = static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch);
            for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
        }
    ok = ok && IMG_SavePNG(surface, file.string().c_str()) == 0;
    // Copied before the surface is freed, since later SDL calls may replace the error text.
    std::string reason = ok ? "" : SDL_GetError();
    SDL_FreeSurface(surface);
    if (!ok) throw WindowError(file.string() + ": cannot save the frame: " + reason);
}

}  // namespace Platform
