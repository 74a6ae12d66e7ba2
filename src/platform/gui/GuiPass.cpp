/*
 * Keeps the list of GUI drawers and runs them once per render phase between the backend's
 * BeginFrame and EndFrame. Gui::SetBackend asks for the registration that makes the frame loop
 * call Run.
 */
#include "platform/gui/GuiPass.h"

#include <exception>
#include <string>

#include "platform/Log.h"
#include "platform/gui/Gui.h"
#include "platform/reactive/Signal.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {

// Built at its first use, so a drawer may be added while other static objects are still being
// built.
Signal<>& Drawers() {
    static Signal<> drawers;
    return drawers;
}

class GuiPassSystem final : public FrameSystem {
public:
    void RunPhase(FramePhase phase) override {
        if (phase == FramePhase::render) GuiPass::Run();
    }
};

}  // namespace

Subscription GuiPass::Add(Drawer drawer) { return Drawers().Subscribe(std::move(drawer)); }

void GuiPass::Run() {
    GuiBackend* backend = Gui::backend();
    if (!backend) return;
    backend->BeginFrame(Time::unscaledDeltaTime());
    // Closes the frame on every way out. It keeps the backend that opened the frame, even if a
    // drawer installs another one meanwhile.
    struct End {
        GuiBackend* backend;
        ~End() { backend->EndFrame(); }
    } end{backend};
    // An error leaves this pass only: it is logged, and the drawers run again next pass.
    try {
        Drawers().Invoke();
    } catch (const std::exception& e) {
        LogWrite(LogLevel::error, "Exception", std::string("GUI pass: ") + e.what());
    } catch (...) {
        LogWrite(LogLevel::error, "Exception", "GUI pass: unknown error");
    }
}

void GuiPass::RegisterWithFrameLoop() {
    // Static, because the frame loop goes on using the system after this call returns.
    static GuiPassSystem system;
    static const bool registered = (FrameLoop::AddSystem(system, 30), true);
    (void)registered;
}

}  // namespace Platform
