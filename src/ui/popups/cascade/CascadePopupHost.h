#pragma once
// What the cascade's popups reach above them: the routine chain's switch that keeps
// the upgrades popup from opening by itself once. The game fills it in; unset, the
// play button only opens the start-level popup.

#include <functional>

namespace View::Popups::Cascade {

struct CascadePopupHost {
    std::function<void()> skipUpgradesPopupNextTime;
};

}  // namespace View::Popups::Cascade
