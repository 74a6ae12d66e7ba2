/*
 * Shows one day of the bonus and plays its reward. Init fixes what does not change, the day, its
 * amounts and the click handler, and then calls ReInit, which derives the look from the day in
 * play and can be repeated when that day changes. GetRewardText serves both the slot and the
 * start-over warning. RewardAnim sends the amounts flying but credits nothing; the popup's command
 * does that.
 */
#include "ui/popups/daily/DailySlot.h"

#include <fmt/format.h>

#include <vector>

#include "common/App.h"
#include "common/Constants.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextSprites.h"
#include "platform/animation/Animator.h"
#include "platform/async/WhenAll.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/screens/fly/CoinImage.h"
#include "ui/screens/fly/FlyGroup.h"
#include "ui/screens/fly/FlyHub.h"

namespace View::Popups::Daily {

void DailySlot::Register(Platform::ComponentRegistry& registry) {
    registry.Add<DailySlot>("DailySlot")
        .Field("animator", &DailySlot::animator)
        .Field("dayTxt", &DailySlot::dayTxt)
        .Field("rewardActiveTxt", &DailySlot::rewardActiveTxt)
        .Field("rewardInactiveTxt", &DailySlot::rewardInactiveTxt)
        .Field("mainBtn", &DailySlot::mainBtn)
        .Field("activeDay", &DailySlot::activeDay)
        .Field("checkIcon", &DailySlot::checkIcon)
        .Field("coinImages", &DailySlot::coinImages)
        .Field("dailyIcon", &DailySlot::dailyIcon);
}

void DailySlot::Init(Core::App& owner, int32_t day, int32_t activeDayNum, bool lastFailed) {
    app = &owner;
    dayNum = day;
    // Days count from 1 and the reward tables from 0, so day 1 reads entry 0. The at calls throw
    // for a day outside the tables, which means there must be an entry for each slot in the popup.
    const auto index = static_cast<std::size_t>(day - 1);
    coinReward = Core::Constants::dailyBonusCoinsRewards.at(index);
    gemReward = Core::Constants::dailyBonusGemsRewards.at(index);
    if (auto* coins = coinImages.Get(); coins && app->shortcuts) coins->SetImage(*app);
    if (auto* button = mainBtn.Get()) {
        Platform::Ref<DailySlot> self(this);
        // Subscribed here and not in ReInit, so repeated refreshes do not stack up handlers.
        // onClick is read at the time of the tap, which lets the popup assign it after Init.
        Platform::ObjectSubscriptions::Bind(gameObject(), button->onClick.Subscribe([self] {
            if (auto* slot = self.Get(); slot && slot->isActiveDay && slot->onClick) slot->onClick();
        }));
    }
    ReInit(activeDayNum, lastFailed);
}

// Compares this slot's day with the day in play. With day 3 in play, slots 1 and 2 show the check,
// slot 3 is marked and can be tapped, and later slots show neither mark.
void DailySlot::ReInit(int32_t activeDayNum, bool lastFailed) {
    isActiveDay = dayNum == activeDayNum;
    if (auto* button = mainBtn.Get()) button->SetInteractable(isActiveDay);
    if (auto* mark = activeDay.Get()) mark->SetActive(isActiveDay);
    if (auto* check = checkIcon.Get()) check->SetActive(dayNum < activeDayNum);
    if (auto* a = animator.Get()) {
        // The reset trigger is raised along with the flag so that a slot refreshed after a
        // start-over leaves its earlier animation state. Of all slots, just the one in play can be
        // broken.
        a->SetTrigger("reset");
        a->SetBool("broken", lastFailed && isActiveDay);
    }
    const std::string reward = GetRewardText();
    Platform::Text* shown = isActiveDay ? rewardActiveTxt.Get() : rewardInactiveTxt.Get();
    Platform::Text* hidden = isActiveDay ? rewardInactiveTxt.Get() : rewardActiveTxt.Get();
    if (shown) {
        shown->gameObject().SetActive(true);
        shown->SetText(reward);
    }
    if (hidden) hidden->gameObject().SetActive(false);
    if (auto* text = dayTxt.Get()) {
        // The last day's label gets a plus sign: with five entries in the table, day 5 is passed
        // as "5+" and day 4 as "4".
        const bool last = dayNum == static_cast<int32_t>(Core::Constants::dailyBonusCoinsRewards.size());
        text->SetText(Core::Nls::TextId::DailyBonusPopup_dayTxt.GetText(last ? std::to_string(dayNum) + "+"
                                                                                : std::to_string(dayNum)));
    }
}

// A gift of 2 gems and 100 coins gives two parts joined by a space; an amount of 0 adds no part,
// and two zeros give an empty text. Without shortcuts, or without a sprite for the hotel's coin,
// the coin1 icon stands in.
std::string DailySlot::GetRewardText() const {
    std::vector<std::string> parts;
    if (gemReward > 0) parts.push_back(fmt::format("{0} {1}", TextSprites::gem, gemReward));
    if (coinReward > 0) {
        const Model::Players::PlayerItemId coin =
            app && app->shortcuts ? app->shortcuts->hotelCoin() : Model::Players::PlayerItemId::coin1;
        parts.push_back(fmt::format("{0} {1}", TextSprites::FromPlayerItemId(coin).value_or(TextSprites::coin1),
                                    coinReward));
    }
    return fmt::format("{}", fmt::join(parts, " "));
}

Platform::Task<void> DailySlot::RewardAnim(const std::string& paneTag) {
    if (auto* check = checkIcon.Get()) check->SetActive(true);
    // The flights leave from the reward text on show: the inactive one by default, the active one
    // if its object is switched on, and the slot itself when there is no inactive text to start
    // from.
    Platform::Transform* source = rewardInactiveTxt ? &rewardInactiveTxt->transform() : &transform();
    if (rewardActiveTxt && rewardActiveTxt->gameObject().activeSelf()) source = &rewardActiveTxt->transform();
    std::vector<Platform::Task<void>> flights;
    // Without an app or fly hub the list stays empty, so the check still appears and there is no
    // flight to wait for.
    if (app && app->flyHub) {
        using Core::Components::Fx::FlyIcons::FlyGroup;
        if (coinReward > 0)
            flights.push_back(app->flyHub->coins.TriggerAnim(
                FlyGroup::Coins(coinReward, *source, nullptr, app->shortcuts->hotelCoinAmount(), paneTag)));
        if (gemReward > 0) {
            FlyGroup group = FlyGroup::Gems(gemReward, *source, nullptr, paneTag);
            // The balance is read here as the number the pane starts counting from, as the coin
            // flight does with its amount argument. This is why the popup calls RewardAnim before
            // it runs the collect command.
            group.numberOverride = app->shortcuts->gemAmount();
            flights.push_back(app->flyHub->gems.TriggerAnim(group));
        }
    }
    co_await Platform::WhenAll(std::move(flights));
}

// Changes the animation alone; the day, amounts and tap state already fit, since the slot in play
// stays the same. The flag is dropped along with the trigger so the animator does not stay in its
// broken state.
void DailySlot::RecoverAnim() {
    if (auto* a = animator.Get()) {
        a->SetBool("broken", false);
        a->SetTrigger("recovery");
    }
}

void DailySlot::CloneDailyIconTo(Platform::Transform& parent) const {
    const Platform::GameObject* icon = dailyIcon.Get();
    if (!icon) return;
    // Builds a fresh object carrying just the icon's name, sprite and colour; its children and
    // other components are not copied. It is created with a rect transform, which the reference
    // cast below depends on, as a failed cast would throw.
    Platform::GameObject& copy = *Platform::GameObject::Create(icon->name(), &parent, Platform::TransformKind::rect);
    auto& to = dynamic_cast<Platform::RectTransform&>(copy.transform());
    // Anchors at opposite corners with no size difference make the copy fill its parent: in a 120
    // by 80 container it is 120 by 80, and preserveAspect keeps the picture from stretching.
    to.SetAnchorMin({0, 0});
    to.SetAnchorMax({1, 1});
    to.SetSizeDelta({0, 0});
    if (const auto* picture = icon->GetComponent<Platform::Image>()) {
        auto* image = copy.AddComponent<Platform::Image>();
        image->sprite = picture->sprite;
        image->color = picture->color;
        image->preserveAspect = true;
        // The copy is decoration, so it must not take taps meant for what lies under it.
        image->raycastTarget = false;
    }
}

}  // namespace View::Popups::Daily
