/*
 * Shows one slot of the strip from the state, type, skin and rewards that Init stores. UpdateSlot
 * redraws it all: FillSlot handles the reward and the chest icons, then the backgrounds, tick,
 * particle and lock follow the state. A chest slot also listens for taps, and ShowTooltip lists
 * its rewards.
 */
#include "ui/popups/cascade/CascadeSlot.h"

#include "common/App.h"
#include "foundation/texts/TextId.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tooltips/ItemRewardsTooltip.h"
#include "ui/popups/cascade/CascadeRewardLook.h"

namespace View::Popups::Cascade {
namespace {

using Model::Rewards::GiftSkin;

void SetShown(Platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives null for an unbound reference, so that the result can go straight to SetShown.
template <class T>
Platform::GameObject* ObjectOf(const Platform::Ref<T>& ref) {
    return ref.Get() ? &ref.Get()->gameObject() : nullptr;
}

}  // namespace

void CascadeSlot::Init(Core::App& owner, CascadeSlotState state, CascadeRewardType rewardType, GiftSkin skin,
                       std::vector<Model::Rewards::Reward> slotRewards) {
    app = &owner;
    slotState = state;
    type = rewardType;
    rewardSkin = skin;
    rewards = std::move(slotRewards);
    // Dropped before subscribing again, so that a second Init doesn't add a second handler and a
    // slot that changes from chest to simple stops reacting to taps.
    subscriptions.Clear();
    if (type == CascadeRewardType::chest)
        if (auto* button = mainBtn.Get()) subscriptions += button->onClick.Subscribe([this] { ShowTooltip(); });
    UpdateSlot();
}

void CascadeSlot::ShowTooltip() {
    // A chest without rewards ignores the tap.
    if (!app || rewards.empty()) return;
    const Platform::Transform& anchor = tooltipAnchor.Get() ? *tooltipAnchor.Get() : transform();
    // Without shortcuts the tooltip falls back to coin1 as its coin item.
    const auto coin = app->shortcuts ? app->shortcuts->hotelCoin() : Model::Players::PlayerItemId::coin1;
    View::Components::Tooltips::ItemRewardsTooltip::ShowAndHideAt(
        coin, anchor, rewards, Core::Nls::TextId::CascadeMainPopup_tooltip.GetText(),
        tooltipTemplate, tooltipSeconds);
}

void CascadeSlot::UpdateSlot() {
    // Only the first reward supplies the icon and count of a simple slot; an empty list passes 0
    // and hides both.
    FillSlot(type, rewards.empty() ? 0 : rewards.front().count);
    const bool received = slotState == CascadeSlotState::received;
    const bool current = slotState == CascadeSlotState::current;
    SetShown(bgReceived.Get(), received);
    SetShown(checkMark.Get(), received);
    SetShown(bgActive.Get(), current);
    SetShown(particle.Get(), current);
    SetShown(locker.Get(), slotState == CascadeSlotState::notReceived);
}

void CascadeSlot::FillSlot(CascadeRewardType rewardType, int32_t count) {
    // Computed first because the front() calls that depend on it need a non-empty list.
    const bool simple = rewardType == CascadeRewardType::simple && !rewards.empty();
    SetShown(ObjectOf(rewardIcon), simple);
    SetShown(flag.Get(), simple);
    SetShown(ObjectOf(countTxt), simple);
    if (simple)
        if (auto* icon = rewardIcon.Get()) icon->sprite = ItemSpriteKey(rewards.front().itemId);
    // The chest icons follow the stored skin and not the type, so a simple slot needs a skin that
    // is none of the three chests.
    SwitchRewardSkin(rewardSkin);
    SetShown(tokenIconImage.Get(), simple && IsBoosterToken(rewards.front().itemId));
    // The text is written for a chest too, though its label is hidden. The count comes from the
    // parameter, not from the reward: with 3 passed, a plain item reads "x3" whatever its own
    // count.
    if (auto* text = countTxt.Get(); text && !rewards.empty()) {
        text->key.clear();
        text->SetText(RewardCountText(Model::Rewards::Reward(rewards.front().itemId, count)));
    }
}

void CascadeSlot::SwitchRewardSkin(GiftSkin skin) {
    SetShown(chest1Icon.Get(), skin == GiftSkin::chest1);
    SetShown(chest2Icon.Get(), skin == GiftSkin::chest2);
    SetShown(chest3Icon.Get(), skin == GiftSkin::chest3);
}

void CascadeSlot::Register(Platform::ComponentRegistry& registry) {
    registry.Add<CascadeSlot>("CascadeSlot")
        .Field("mainBtn", &CascadeSlot::mainBtn)
        .Field("bgActive", &CascadeSlot::bgActive)
        .Field("bgReceived", &CascadeSlot::bgReceived)
        .Field("rewardIcon", &CascadeSlot::rewardIcon)
        .Field("chest1Icon", &CascadeSlot::chest1Icon)
        .Field("chest2Icon", &CascadeSlot::chest2Icon)
        .Field("chest3Icon", &CascadeSlot::chest3Icon)
        .Field("countTxt", &CascadeSlot::countTxt)
        .Field("particle", &CascadeSlot::particle)
        .Field("flag", &CascadeSlot::flag)
        .Field("checkMark", &CascadeSlot::checkMark)
        .Field("locker", &CascadeSlot::locker)
        .Field("tokenIconImage", &CascadeSlot::tokenIconImage)
        .Field("tooltipAnchor", &CascadeSlot::tooltipAnchor);
}

}  // namespace View::Popups::Cascade
