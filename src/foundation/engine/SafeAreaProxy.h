#pragma once
// The effective safe area of the screen: the device's, or one made of override pads,
// with the insets reduced on iOS (left and right halved, top and bottom cut to a
// fifth). Computed again at every read.

#include <optional>

#include "platform/math/Vector.h"
#include "platform/reactive/Signal.h"

namespace Core::Utils {

class SafeAreaProxy {
public:
    enum class Mode { autoMode = 0, forceIos = 1, forceAndroid = 2 };

    // Fractions of the screen (0.05 is five per cent).
    struct Pads {
        float leftPercent = 0, topPercent = 0, rightPercent = 0, bottomPercent = 0;
    };

    static ::Platform::Rect safeArea();
    static void SetMode(Mode newMode);
    static void SetOverridePads(std::optional<Pads> newPads);
    static Mode mode();
    static const std::optional<Pads>& overridePads();
    static const ::Platform::Signal<>& onChanged();
    // Back to auto without pads (tests).
    static void Reset();

    // Makes the interface's SafeArea components fit this area, and fit it again at
    // once whenever the mode or the pads change. Installing twice is harmless.
    static void Install();
    // Back to the screen's own safe area (tests).
    static void Uninstall();
};

}  // namespace Core::Utils
