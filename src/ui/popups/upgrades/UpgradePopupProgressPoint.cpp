/*
 * Switches one point's two images to match the look it is given. It keeps no clock of its own: the
 * blink moves only when the caller calls Show again with a newer time.
 */
#include "ui/popups/upgrades/UpgradePopupProgressPoint.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace View::Components::UpgradePopup {

void UpgradePopupProgressPoint::Register(Platform::ComponentRegistry& registry) {
    registry.Add<UpgradePopupProgressPoint>("UpgradePopupProgressPoint")
        .Field("active", &UpgradePopupProgressPoint::active)
        .Field("activeDelivery", &UpgradePopupProgressPoint::activeDelivery);
}

void UpgradePopupProgressPoint::Awake() {
    if (auto* image = activeDelivery.Get()) image->gameObject().SetActive(false);
}

// A triangle wave over 1.5 s: time 0.75 gives 1, and time 1.0 gives (1.5 - 1.0) / 0.75, about
// 0.67. Negative times count as 0, as fmod would keep their sign and give a negative alpha.
float UpgradePopupProgressPoint::DeliveryAlpha(double engineTime) {
    const double period = deliveryDotFlashPeriod;
    const double phase = std::fmod(std::max(0.0, engineTime), 2 * period);
    return static_cast<float>((phase <= period ? phase : 2 * period - phase) / period);
}

// An empty point stays active with both images off. A hidden one leaves its images as they were,
// and the next visible look sets them again.
void UpgradePopupProgressPoint::Show(Look look, double engineTime) {
    gameObject().SetActive(look != Look::hidden);
    if (look == Look::hidden) return;
    if (auto* image = activeDelivery.Get()) {
        image->gameObject().SetActive(look == Look::delivering);
        if (look == Look::delivering) image->color = {1, 1, 1, DeliveryAlpha(engineTime)};
    }
    if (auto* image = active.Get()) {
        image->gameObject().SetActive(look == Look::reached);
        if (look == Look::reached) image->color = {1, 1, 1, 1};
    }
}

}  // namespace View::Components::UpgradePopup
