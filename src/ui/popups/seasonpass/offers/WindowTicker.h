#pragma once
// The season's window popups (the discount, the double win, the offer) tick once a
// second while they are open: their countdown, then the check that closes them once
// their window is over.

#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace View::Popups::SeasonPass {

// WindowPopup has UpdateTimer() and CheckWindow(); the ticks end with it or its closing.
template <class WindowPopup>
Platform::Task<void> TickWindowEverySecond(WindowPopup& popup) {
    Platform::Ref<WindowPopup> self(&popup);
    auto token = popup.gameObject().DestroyToken();
    while (true) {
        auto* alive = self.Get();
        if (!alive || alive->IsFinishingOrFinished()) co_return;
        alive->UpdateTimer();
        alive->CheckWindow();
        co_await Platform::Delay(1, token);
    }
}

}  // namespace View::Popups::SeasonPass
