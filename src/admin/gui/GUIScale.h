#pragma once
// The scale of the admin drawing: one GUI unit is dpi/160 screen pixels, kept within
// [min, max]; a screen that reports no dpi draws at scale 1.

#include <limits>

#include "platform/gui/Gui.h"

namespace View::Components::ImmediateGUI {

class GUIScale {
public:
    GUIScale(float min, float max) : min(min), max(max) {}

    static const GUIScale Default;

    float GetScale() const;
    // The pane options of a pane at (x, y) of size (width, height) in GUI units from
    // the safe area's corner, at this scale.
    Platform::GuiPaneOptions PaneAt(float x, float y, float width, float height) const;

    float min;
    float max;
};

}  // namespace View::Components::ImmediateGUI
