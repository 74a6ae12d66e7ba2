/*
 * Turns a slot's target and a reward into the sprite keys and the text that the views display; no
 * function here keeps state.
 */
#include "ui/popups/cascade/CascadeRewardLook.h"

#include <chrono>

#include "data/tables/TextureIdFn.h"
#include "foundation/texts/TimeFormatUtils.h"

namespace View::Popups::Cascade {

using Model::Players::PlayerItemId;

std::string TargetSpriteKey(const Core::AppModule::Happenings::Cascade::CascadeInfo& cascade, int32_t slot) {
    return TextureIdFn::SpriteKeyOf(TextureIdFn::GetCascadeTargetSpritePath(cascade, slot));
}

std::string ItemSpriteKey(PlayerItemId item) { return TextureIdFn::SpriteKeyOf(TextureIdFn::GetItemIdTexturePath(item)); }

std::string RewardCountText(const Model::Rewards::Reward& reward) {
    if (reward.itemId == PlayerItemId::unlimitedLives)
        return Core::Utils::TimeFormatUtils::GetTimerTextShort(std::chrono::minutes(reward.count));
    // There is no lower bound: a count of 0 gives "x0", so a caller that wants no text has to hide
    // the label itself.
    return "x" + std::to_string(reward.count);
}

bool IsBoosterToken(PlayerItemId item) {
    return item == PlayerItemId::timeBoosterToken || item == PlayerItemId::speedBoosterToken ||
           item == PlayerItemId::moneyBoosterToken;
}

}  // namespace View::Popups::Cascade
