/*
 * Joins one level of the season pass to its two reward slots and its level button. Init picks the
 * level's rewards from the season's definition, gives both slots a click handler that leads back
 * to the owner's callback, and then applies the state it was handed. Later changes come through
 * UpdateState, which OnEnable also calls with the live state when the column is shown again. That
 * refresh does nothing until Init has run.
 */
#include "ui/popups/seasonpass/road/SeasonPassLevelColumn.h"

#include <string>

#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappeningSeasonPassState.h"
#include "foundation/texts/TextId.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/seasonpass/road/RoadTooltips.h"
#include "ui/popups/seasonpass/road/SeasonPassReward.h"
#include "ui/popups/seasonpass/road/SeasonPassRewardState.h"

namespace View::Popups::SeasonPass::RewardRoad {

void SeasonPassLevelColumn::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassLevelColumn>("SeasonPassLevelColumn")
        .Field("animator", &SeasonPassLevelColumn::animator)
        .Field("freeReward", &SeasonPassLevelColumn::freeReward)
        .Field("goldReward", &SeasonPassLevelColumn::goldReward)
        .Field("levelBtn", &SeasonPassLevelColumn::levelBtn);
}

void SeasonPassLevelColumn::Init(Core::App& owner, SeasonPassRoadSource from, int32_t levelIndex, OnCollect onCollect,
                                 const Model::Players::SubStates::PlayerHappeningSeasonPassState& shown) {
    app = &owner;
    source = std::move(from);
    index = levelIndex;
    const Model::Happenings::SeasonPassLevel* level = nullptr;
    // The level stays null when there is no season definition or the index is out of range; both
    // slots then get an empty list, which SeasonPassReward shows as a gift box. With a MaxLevel of
    // 30, indexes 0 to 29 are used.
    if (source.meta && source.meta->seasonPass && index >= 0 && index < source.meta->seasonPass->MaxLevel())
        level = &source.meta->seasonPass->levels[static_cast<size_t>(index)];
    if (auto* button = levelBtn.Get()) {
        button->SetText(std::to_string(index + 1));
        subscriptions += button->onClick.Subscribe([this] { OnLevelClick(); });
    }
    const auto collect = [this, onCollect](bool isGold) {
        return [this, onCollect, isGold] {
            if (onCollect) onCollect(*this, isGold);
        };
    };
    if (auto* reward = freeReward.Get()) reward->Init(owner, level ? level->freeRewards : std::vector<Model::Rewards::Reward>{}, collect(false));
    if (auto* reward = goldReward.Get()) reward->Init(owner, level ? level->goldRewards : std::vector<Model::Rewards::Reward>{}, collect(true));
    // Has to follow both reward Init calls, since each sets its slot back to locked.
    UpdateState(shown, false);
    inited = true;
}

void SeasonPassLevelColumn::UpdateState(const Model::Players::SubStates::PlayerHappeningSeasonPassState& state,
                                        bool withAnim) {
    const ColumnRewardStates states = RewardStatesOf(index, state);
    if (auto* reward = freeReward.Get()) reward->SetState(states.freeReward, withAnim);
    if (auto* reward = goldReward.Get()) reward->SetState(states.goldReward, withAnim);
}

void SeasonPassLevelColumn::OnEnable() {
    // The first showing is the screen's own, which animates from the last seen state.
    const bool again = shownOnce;
    // Set even before Init has run, so a showing that comes earlier also counts as the first one.
    shownOnce = true;
    if (!inited || !again) return;
    // Without a live state the column keeps what it last showed.
    if (const auto* live = source.Live()) UpdateState(*live, false);
}

// Null when missing or switched off. Animation requests made then are dropped, not kept for later
// as SeasonPassRewardComponent does.
Platform::Animator* SeasonPassLevelColumn::LiveAnimator() const {
    Platform::Animator* live = animator.Get();
    return live && live->isActiveAndEnabled() ? live : nullptr;
}

void SeasonPassLevelColumn::SetNextLevelAnimation(bool isNextLevel) {
    if (auto* live = LiveAnimator()) live->SetBool(nextLevelParam, isNextLevel);
}

void SeasonPassLevelColumn::PlayLevelReachedAnimation() {
    if (auto* live = LiveAnimator()) live->SetTrigger(newLevelReachedParam);
}

void SeasonPassLevelColumn::ShowTooltip(bool isGold, const std::string& title) {
    if (auto* reward = (isGold ? goldReward : freeReward).Get()) reward->ShowTooltip(title);
}

void SeasonPassLevelColumn::OnLevelClick() {
    const auto* live = source.Live();
    // A column that already pays out stays silent. At player level 3, indexes 0 to 2 return here,
    // while index 3, labelled 4, shows the hint.
    if (!live || index < live->level()) return;
    if (auto* button = levelBtn.Get())
        if (auto* rect = dynamic_cast<Platform::RectTransform*>(&button->transform()))
            ShowRoadTextTooltip(*rect, Core::Nls::TextId::SeasonPassScreen_tooltip_earnScore.GetText());
}

}  // namespace View::Popups::SeasonPass::RewardRoad
