#pragma once
// The HUD's reactive switches as the screens read them (App::hudFlags); the shell's
// AppFlags holds and sets them.

#include "platform/reactive/ReactiveProperty.h"

namespace Core::AppModule {

class HudFlags {
public:
    virtual ~HudFlags() = default;

    // True while the routine chain runs: the hotel view takes no taps.
    virtual const Platform::ReadOnlyReactiveProperty<bool>& hotelViewInputBlocked() const = 0;
    // The HUD is on screen (no task hides it and no upgrade animation plays).
    virtual const Platform::ReadOnlyReactiveProperty<bool>& uiVisible() const = 0;
    virtual const Platform::ReadOnlyReactiveProperty<bool>& coinsPaneVisible() const = 0;
    virtual const Platform::ReadOnlyReactiveProperty<bool>& gemsPaneVisible() const = 0;
};

}  // namespace Core::AppModule
