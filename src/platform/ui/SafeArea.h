#pragma once
// Fits its rectangle to the part of the screen that no notch hides: the anchors of
// its object become the safe area's fractions of the screen (its parent being a
// screen-space canvas that covers the screen). The area comes from the Screen unless
// a provider is installed (the game's own safe-area settings).

#include <functional>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Platform {

class SafeArea : public Component {
public:
    // The safe area in screen pixels, y up.
    static Rect Current();
    static void SetProvider(std::function<Rect()> provider);

    void Apply();
    // The enabled safe areas of active objects.
    static const std::vector<SafeArea*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
