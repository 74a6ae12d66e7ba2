#pragma once
// One point of an upgrade's row in the upgrades popup: one tier, filled once the
// player has it (or has it on its way), blinking while it is being delivered.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class Image;
}  // namespace Platform

namespace View::Components::UpgradePopup {

class UpgradePopupProgressPoint : public Platform::Component {
public:
    enum class Look { hidden, empty, reached, delivering };

    static constexpr float deliveryDotFlashPeriod = 0.75f;

    Platform::Ref<Platform::Image> active, activeDelivery;

    // The delivering look blinks: its alpha runs 0 → 1 → 0 over two flash periods.
    void Show(Look look, double engineTime);

    static float DeliveryAlpha(double engineTime);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;
};

}  // namespace View::Components::UpgradePopup
