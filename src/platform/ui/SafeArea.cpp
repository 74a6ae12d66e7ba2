/*
 * Turns the safe area into anchors as fractions of the screen, applied on enabling and whenever
 * Apply is called; enabled instances are listed so that callers can reach them.
 */
#include "platform/ui/SafeArea.h"

#include "platform/camera/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace Platform {
namespace {

std::function<Rect()>& Provider() {
    static std::function<Rect()> provider;
    return provider;
}

// Holds plain pointers, so OnDisable must remove what OnEnable added.
std::vector<SafeArea*>& Enabled() {
    static std::vector<SafeArea*> enabled;
    return enabled;
}

}  // namespace

const std::vector<SafeArea*>& SafeArea::All() { return Enabled(); }

void SafeArea::OnEnable() {
    Enabled().push_back(this);
    Apply();
}

void SafeArea::OnDisable() { std::erase(Enabled(), this); }

Rect SafeArea::Current() { return Provider() ? Provider()() : Screen::safeArea(); }

void SafeArea::SetProvider(std::function<Rect()> provider) { Provider() = std::move(provider); }

// On a screen 1000 wide, an area from 50 to 950 gives anchors 0.05 and 0.95. A screen without size
// changes nothing.
void SafeArea::Apply() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) return;
    const float w = float(Screen::width()), h = float(Screen::height());
    if (w <= 0 || h <= 0) return;
    Rect area = Current();
    rect->SetAnchorMin({area.xMin() / w, area.yMin() / h});
    rect->SetAnchorMax({area.xMax() / w, area.yMax() / h});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace Platform
