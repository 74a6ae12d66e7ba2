#pragma once
// One upgrade in the upgrades popup's list ("Components/UpgradePopupItemBtn"): its
// name, a point per tier from the first that can be bought, and marks for the
// recommended next step, a delivery on its way, the last tier reached and a lock.
// The selected one slides out to the right.

#include <optional>
#include <vector>

#include "data/tables/UpgradeState.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/framework/templates/UseTemplate.h"
#include "ui/popups/upgrades/UpgradePopupProgressPoint.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class ComponentRegistry;
class GameObject;
class RectTransform;
class Text;
}  // namespace Platform

namespace View::Components::UpgradePopup {

class UpgradePopupItemBtn : public Platform::Component {
public:
    using UpgradeId = Model::GameData::UpgradeId;
    static constexpr Core::UI::UseTemplate useTemplate{"Components/UpgradePopupItemBtn"};
    static constexpr float activeShiftX = 20;
    static constexpr float shiftDurationAnim = 0.2f;

    Platform::Ref<Core::Components::Basic::Btn> selfBtn;
    Platform::Ref<Platform::RectTransform> selfBody;
    std::vector<Platform::Ref<Platform::Text>> nameTexts;
    Platform::Ref<Platform::GameObject> activePane, recommendationPane, checkIcon, normalState, lockedState,
        deliveringIcon;
    Platform::Ref<Platform::Text> recommendationTxt;
    std::vector<Platform::Ref<UpgradePopupProgressPoint>> progressPoints;

    Platform::Signal<UpgradeId> onClick;

    // The recommended mark shows unless the running lesson hides it.
    void Init(Core::App& app, UpgradeId upgradeId);
    // From the player's record: called after every change and every second.
    void UpdateState();
    void SetActive(bool active);

    UpgradeId upgradeId() const { return id; }
    bool isActive() const { return selected; }
    const Model::GameData::UpgradeState& state() const { return *us; }

    // The first point shows this tier: the sandwich maker can stand unbought at tier 0.
    static int TierShift(UpgradeId upgradeId);
    static UpgradePopupProgressPoint::Look PointLook(int index, int tierShift, const Model::GameData::UpgradeState& us);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;

private:
    int DeliveringIndex() const;

    Core::App* app = nullptr;
    UpgradeId id{};
    int tierShift = 2;
    bool selected = false;
    std::optional<Model::GameData::UpgradeState> us;
    Platform::Tween shift;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Components::UpgradePopup
