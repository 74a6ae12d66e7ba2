#pragma once
// A blocking wait while the store or the social login has a window open: a small
// panel with a spinner and nothing to press. The caller closes it when the wait ends.

#include "ui/framework/popups/PopupWrapper.h"

namespace View::Popups {

class LoadingPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/LoadingPopup"};

    // Made, initialised and started.
    static LoadingPopup& CreateAndShow();
    // It has nothing to fill: ready at once.
    void Init();

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Popups
