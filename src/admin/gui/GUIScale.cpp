#include "admin/gui/GUIScale.h"

#include <algorithm>

#include "platform/camera/Screen.h"

namespace View::Components::ImmediateGUI {

const GUIScale GUIScale::Default{1, std::numeric_limits<float>::infinity()};

float GUIScale::GetScale() const {
    const float dpi = Platform::Screen::dpi();
    const float raw = dpi > 0 ? dpi / 160 : 1;
    return std::min(max, std::max(min, raw));
}

Platform::GuiPaneOptions GUIScale::PaneAt(float x, float y, float width, float height) const {
    const float scale = GetScale();
    // The safe area counts y up from the bottom; the GUI counts it down from the top.
    const auto safe = Platform::Screen::safeArea();
    const float left = safe.width > 0 ? safe.x : 0;
    const float top = safe.height > 0 ? float(Platform::Screen::height()) - safe.yMax() : 0;
    Platform::GuiPaneOptions options;
    options.position = {left + x * scale, top + y * scale};
    options.size = {width * scale, height * scale};
    options.scale = scale;
    return options;
}

}  // namespace View::Components::ImmediateGUI
