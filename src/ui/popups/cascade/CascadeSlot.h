/*
 * Declares the slot component, whose Init stores its data and then draws it. The scene references
 * are bound by name through Register, and the drawing code tolerates unbound ones.
 */
#pragma once
// One slot of the main popup's strip: its reward (an item with its count, or a
// chest whose rewards a tap lists), ticked once received, lit while current and
// locked after.

#include <string_view>
#include <vector>

#include "common/GiftSkin.h"
#include "common/Reward.h"
#include "data/tables/cascade/CascadeReward.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/popups/cascade/CascadeSlotState.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class ComponentRegistry;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Platform

namespace View::Popups::Cascade {

class CascadeSlot : public Platform::Component {
public:
    using CascadeRewardType = Core::AppModule::Happenings::Cascade::CascadeRewardType;
    static constexpr float tooltipSeconds = 5;
    static constexpr std::string_view tooltipTemplate = "Units/Cascade/Components/CascadeTooltip";

    // Only a chest slot subscribes to this button; a simple slot leaves it without a handler.
    Platform::Ref<Core::Components::Basic::Btn> mainBtn;
    Platform::Ref<Platform::GameObject> bgActive, bgReceived;
    Platform::Ref<Platform::Image> rewardIcon;
    Platform::Ref<Platform::GameObject> chest1Icon, chest2Icon, chest3Icon;
    Platform::Ref<Platform::Text> countTxt;
    Platform::Ref<Platform::GameObject> particle, flag, checkMark, locker, tokenIconImage;
    // Optional: the tooltip is placed at the slot's own transform when this is unbound.
    Platform::Ref<Platform::Transform> tooltipAnchor;

    // Takes over the reward list and may be called again to reuse the slot. The app must outlive
    // the slot, as only its address is kept.
    void Init(Core::App& app, CascadeSlotState state, CascadeRewardType type, Model::Rewards::GiftSkin rewardSkin,
              std::vector<Model::Rewards::Reward> rewards);
    void UpdateSlot();
    // Draws the given type and count with the stored rewards and skin, without changing the stored
    // type.
    void FillSlot(CascadeRewardType type, int32_t count);
    void SwitchRewardSkin(Model::Rewards::GiftSkin skin);

    CascadeSlotState state() const { return slotState; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    void ShowTooltip();

    Core::App* app = nullptr;
    CascadeSlotState slotState = CascadeSlotState::notReceived;
    CascadeRewardType type = CascadeRewardType::simple;
    // May be empty, which hides a simple slot's icon, flag and count.
    std::vector<Model::Rewards::Reward> rewards;
    Model::Rewards::GiftSkin rewardSkin = Model::Rewards::GiftSkin::empty;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::Cascade
