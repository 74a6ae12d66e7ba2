#pragma once
// A notice's close after its time on screen, in scaled time; it does nothing once the
// popup is gone or already closing, so an earlier close cancels it.

#include <functional>

#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/BasePopup.h"

namespace View::Popups::Notices {

inline Platform::Task<void> AfterSeconds(Core::UI::Pref::BasePopup& popup, float seconds, std::function<void()> action) {
    const Platform::Ref<Core::UI::Pref::BasePopup> self(&popup);
    co_await Platform::Delay(seconds, popup.gameObject().DestroyToken());
    if (self && !self->IsFinishingOrFinished()) action();
}

inline void CloseAfter(Core::UI::Pref::BasePopup& popup, float seconds, std::function<void()> close) {
    AfterSeconds(popup, seconds, std::move(close)).Forget(Platform::CancelReport::ignore);
}

}  // namespace View::Popups::Notices
