#pragma once
// A host of the developer pane (a screen): whether it runs now, and its end.

#include "platform/reactive/Signal.h"

namespace View::Adm {

class AdmPaneParent {
public:
    virtual ~AdmPaneParent() = default;
    virtual bool IsRunning() const = 0;
    // Raised when the host goes away; the pane draws nothing after it.
    Platform::Signal<> onFinish;
};

}  // namespace View::Adm
