#pragma once
// The notices' flying icons: as a notice hides, each of its visible source icons flies a
// copy of itself to its place on the in-level screen, which shows once it has landed.
// The restriction notice's icon is also the place the in-level screen's icon flies to.

#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "ui/screens/hotelview/FlyIcon.h"

namespace View::Popups::Notices {

inline void FireFlyIcons(Platform::GameObject& notice) {
    using View::Components::Fx::FlyIcon;
    for (FlyIcon* icon : notice.GetComponentsInChildren<FlyIcon>())
        if (icon->slotType == FlyIcon::SlotType::source)
            icon->Fire(FlyIcon::EffectType::flyAndShowTarget, 1.0f, 0, Platform::Ease::inOutCubic)
                .Forget(Platform::CancelReport::ignore);
}

// Every target under the notice, shown or not yet, is invisible until a copy lands on it.
inline void HideFlyTargets(Platform::GameObject& notice) {
    using View::Components::Fx::FlyIcon;
    for (FlyIcon* icon : notice.GetComponentsInChildren<FlyIcon>(true))
        if (icon->slotType == FlyIcon::SlotType::target) icon->SetVisible(false);
}

// Every active target under the notice shows, landed on or not.
inline void ShowFlyTargets(Platform::GameObject& notice) {
    using View::Components::Fx::FlyIcon;
    for (FlyIcon* icon : notice.GetComponentsInChildren<FlyIcon>())
        if (icon->slotType == FlyIcon::SlotType::target) icon->SetVisible(true);
}

}  // namespace View::Popups::Notices
