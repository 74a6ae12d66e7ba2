/*
 * Works out the safe area from the screen or from override pads, and supplies it to the platform's
 * SafeArea components once installed. Mode and pads sit in one shared state; the setters write it
 * first and then raise the signal, so that subscribers read the new values.
 */
#include "foundation/engine/SafeAreaProxy.h"

#include "foundation/core/platform/Platform.h"
#include "platform/camera/Screen.h"
#include "platform/ui/SafeArea.h"

namespace Core::Utils {
namespace {

struct State {
    SafeAreaProxy::Mode mode = SafeAreaProxy::Mode::autoMode;
    std::optional<SafeAreaProxy::Pads> pads;
    ::Platform::Signal<> changed;
    ::Platform::Subscription refit;  // while installed
};

State& S() {
    static State state;
    return state;
}

}  // namespace

::Platform::Rect SafeAreaProxy::safeArea() {
    const float w = float(::Platform::Screen::width()), h = float(::Platform::Screen::height());
    ::Platform::Rect area = ::Platform::Screen::safeArea();
    // The pads are fractions despite their names: 0.1 on a screen 1000 wide is 100.
    if (const auto& pads = S().pads)
        area = {pads->leftPercent * w, pads->bottomPercent * h, (1 - pads->leftPercent - pads->rightPercent) * w,
                (1 - pads->topPercent - pads->bottomPercent) * h};
    const bool reduce = S().mode == Mode::forceIos || (S().mode == Mode::autoMode && Core::Managers::Platform::isIos);
    // Keeps half of each side margin and a fifth of the top and bottom ones. On a 1000 wide
    // screen, an area from 100 to 900 becomes 50 to 950.
    if (reduce) {
        const float x = 0.5f * area.x, y = 0.2f * area.y;
        const float width = w - x - 0.5f * (w - (area.x + area.width));
        const float height = h - y - 0.2f * (h - (area.y + area.height));
        area = {x, y, width, height};
    }
    return area;
}

void SafeAreaProxy::SetMode(Mode newMode) {
    S().mode = newMode;
    S().changed.Invoke();
}

void SafeAreaProxy::SetOverridePads(std::optional<Pads> newPads) {
    S().pads = newPads;
    S().changed.Invoke();
}

SafeAreaProxy::Mode SafeAreaProxy::mode() { return S().mode; }
const std::optional<SafeAreaProxy::Pads>& SafeAreaProxy::overridePads() { return S().pads; }
const ::Platform::Signal<>& SafeAreaProxy::onChanged() { return S().changed; }

void SafeAreaProxy::Install() {
    ::Platform::SafeArea::SetProvider([] { return safeArea(); });
    S().refit = S().changed.Subscribe([] {
        for (::Platform::SafeArea* area : ::Platform::SafeArea::All()) area->Apply();
    });
}

void SafeAreaProxy::Uninstall() {
    ::Platform::SafeArea::SetProvider(nullptr);
    S().refit.Dispose();
}

// Unlike the setters this raises no signal, so areas already fitted are not applied again here.
// The provider and subscription stay installed.
void SafeAreaProxy::Reset() {
    S().mode = Mode::autoMode;
    S().pads.reset();
}

}  // namespace Core::Utils
